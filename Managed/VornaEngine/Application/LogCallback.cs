namespace VornaEngine
{
    /// <summary>Receives a log message.</summary>
    /// <param name="condition">the message</param>
    /// <param name="stackTrace">where it was logged</param>
    /// <param name="type">its kind</param>
    public delegate void LogCallback(string condition, string stackTrace, LogType type);
}
