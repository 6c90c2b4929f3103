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
    }
}
