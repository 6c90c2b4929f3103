namespace VornaEngine
{
    public delegate void LogCallback(string condition, string stackTrace, LogType type);
}
