namespace VornaEngine
{
    // The fixed texts of the managed API's own messages.
    internal static class EngineTexts
    {
        public const string InstantiateNullWithPlacement = "The thing you want to instantiate is null.";
        public const string InstantiateNull = "The prefab you want to instantiate is null.";

        public const string LogNull = "Null";

        public const string ScriptSeparator = ",";
        public const string ScriptNull = "null";
        public const string ScriptQuoteCharacter = "\"\\\"\"";
        // Applied to a string argument in this order: pairs of the text and its replacement.
        public static readonly string[] ScriptStringEscapes = { "\\", "\\\\", "\"", "\\\"", "\n", "\\n" };
        public const string ScriptListOpen = "[";
        public const string ScriptListClose = "]";

        public const string TextureSizeReadOnly = "Texture width and height can only be set on render textures.";

        // The combined mesh of a static batch is named MeshName + root name + MeshNameEnd, and
        // from the second batch of one call on the separator and the batch's number follow.
        public const string BatchMeshName = "Combined Mesh";
        public const string BatchMeshRoot = " (root: ";
        public const string BatchMeshNoRoot = "scene";
        public const string BatchMeshNameEnd = ")";
        public const string BatchNumberSeparator = " ";
        public const string BatchTooManyMaterials = "Static batching: a renderer has ";
        public const string BatchTooManyMaterialsMiddle = " materials but its mesh only ";
        public const string BatchTooManyMaterialsEnd = " sub-meshes; the materials beyond the sub-meshes are not drawn in the batch.";
        public const string BatchMissingLightmapUV = "Static batching: a mesh has neither a second nor a first UV set for its lightmap coordinates.";
    }
}
