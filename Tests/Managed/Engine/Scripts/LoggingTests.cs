using System;
using System.Collections.Generic;
using System.Reflection;
using System.Threading;
using VornaEngine;
using VornaTest;

[TestFixture]
public class LoggingTests
{
    readonly List<string> received = new List<string>();

    void Handler(string condition, string stackTrace, LogType type)
    {
        lock (received)
            received.Add(condition + "|" + stackTrace + "|" + (int)type);
    }

    static void LogFromAWorker(string message)
    {
        Thread worker = new Thread(() => Debug.Log(message));
        worker.Start();
        worker.Join();
    }

    [Test]
    public void MessagesReachTheHandlerWithTheirTypes()
    {
        Application.RegisterLogCallback(Handler);
        try
        {
            Debug.Log("x");
            Debug.LogWarning("w");
            Debug.LogError("e");
            Application.ExternalEval("f()");
            Application.ExternalCall("f");
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Debug.Log("after the handler left");
        Assert.AreEqual(new[] { "x||3", "w||2", "e||0", "External Call: f();||3", "External Call: f();||3" }, received.ToArray());
    }

    // The inner message's text is checked absent from the player's output by the CTest test.
    [Test]
    public void AMessageLoggedInsideTheHandlerIsDropped()
    {
        int calls = 0;
        Application.RegisterLogCallback((condition, stackTrace, type) =>
        {
            calls++;
            Debug.Log("dropped inside the log handler");
        });
        try
        {
            Debug.Log("outer");
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.AreEqual(1, calls);
    }

    [Test]
    public void OnlyTheThreadedHandlerHearsWorkerThreads()
    {
        Application.RegisterLogCallback(Handler);
        try
        {
            LogFromAWorker("unheard");
            Application.RegisterLogCallbackThreaded(Handler);
            LogFromAWorker("heard");
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.AreEqual(new[] { "heard||3" }, received.ToArray());
    }

    // Everything the runner prints afterwards goes through the engine's console log too.
    [Test]
    public void TheConsoleWriterKeepsSurrogatePairsWhole()
    {
        typeof(Debug).Assembly.GetType("VornaEngine.ClassLibraryInitializer")
            .GetMethod("InstallConsoleWriter", BindingFlags.NonPublic | BindingFlags.Static).Invoke(null, null);
        Console.Write("console: ");
        Console.Write(new[] { '\u00f6', '\uD83D', '\uDE00', 'x' });
        Console.WriteLine();
    }
}
