using System;
using System.Collections.Generic;
using VornaEngine;

// Collects the engine log's messages of one type while it is open.
public sealed class LogCapture : IDisposable
{
    readonly LogType type;
    public readonly List<string> Messages = new List<string>();

    public LogCapture(LogType type)
    {
        this.type = type;
        Application.RegisterLogCallback(Handler);
    }

    void Handler(string condition, string stackTrace, LogType logged)
    {
        if (logged == type)
            Messages.Add(condition);
    }

    public void Dispose()
    {
        Application.RegisterLogCallback(null);
    }
}
