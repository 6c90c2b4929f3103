namespace VornaEngine
{
    public enum LogType
    {
        Error = 0,
        Assert = 1,
        Warning = 2,
        Log = 3,
        Exception = 4,
    }

    public delegate void LogCallback(string condition, string stackTrace, LogType type);

    public sealed class Application
    {
        private static LogCallback s_LogCallback;

        // Called by the engine's script log hook.
        private static void CallLogCallback(string logString, string stackTrace, LogType type)
        {
            if (s_LogCallback != null)
                s_LogCallback(logString, stackTrace, type);
        }
    }
}
