namespace VornaEngine
{
    public enum NetworkLogLevel
    {
        Off = 0,
        Informational = 1,
        Full = 3,
    }
}
