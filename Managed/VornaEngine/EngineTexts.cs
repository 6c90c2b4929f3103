namespace VornaEngine
{
    // The fixed texts of the managed API's own messages.
    internal static class EngineTexts
    {
        public const string InstantiateNullWithPlacement = "The thing you want to instantiate is null.";
        public const string InstantiateNull = "The prefab you want to instantiate is null.";
    }
}
