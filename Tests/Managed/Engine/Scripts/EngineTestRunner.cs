using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

// The test level's script: runs the [Test] cases of this assembly one after another across
// frames (a case returning an IEnumerator waits one frame per element, and while an element is a
// WWW or an AsyncOperation, until it is done, as a coroutine would), prints the lines of the
// managed test runner, then quits; with a failure it ends the player with status 1.
// VORNA_TEST_FILTER holds words, one of which a case's "Fixture.Test" name must contain.
public class EngineTestRunner : MonoBehaviour
{
    // Every OnApplicationPause the level's script hears, in order.
    public static readonly List<bool> pauses = new List<bool>();

    readonly Queue<MethodInfo> cases = new Queue<MethodInfo>();
    MethodInfo current;
    IEnumerator steps;
    int passed, failed;
    bool finished;
    int waitingSinceFrame;
    float waitingSince;

    void OnApplicationPause(bool paused)
    {
        pauses.Add(paused);
    }

    // The player's frame limit (--frames) can end the run before the cases do: say where.
    void OnApplicationQuit()
    {
        if (finished)
            return;
        string waiting = "";
        if (steps != null && Waiting(steps.Current))
            waiting = ", waiting for " + Awaited(steps.Current) + " since frame " + waitingSinceFrame + " (" +
                      (Time.realtimeSinceStartup - waitingSince).ToString("0.0", System.Globalization.CultureInfo.InvariantCulture) + " s)";
        Console.WriteLine("the player quit at frame " + Time.frameCount + " with " + (cases.Count + (steps != null ? 1 : 0)) +
                          " cases unfinished" + (steps != null ? ", in " + CaseName(current) : "") + waiting);
        Console.Out.Flush();
    }

    void Start()
    {
        string filter = Environment.GetEnvironmentVariable("VORNA_TEST_FILTER");
        string[] words = string.IsNullOrEmpty(filter) ? new string[0] : filter.Split(' ');
        Type[] types = typeof(EngineTestRunner).Assembly.GetTypes();
        Array.Sort(types, (a, b) => string.CompareOrdinal(a.FullName, b.FullName));
        foreach (Type type in types)
        {
            if (!type.IsDefined(typeof(TestFixtureAttribute), false))
                continue;
            MethodInfo[] methods = type.GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly);
            Array.Sort(methods, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
            foreach (MethodInfo method in methods)
            {
                if (!method.IsDefined(typeof(TestAttribute), false))
                    continue;
                string name = CaseName(method);
                if (words.Length == 0 || Array.Exists(words, w => w.Length > 0 && name.Contains(w)))
                    cases.Enqueue(method);
            }
        }
    }

    void Update()
    {
        if (finished)
            return;
        if (steps != null)
        {
            Step();
            return;
        }
        if (cases.Count == 0)
        {
            Finish();
            return;
        }
        current = cases.Dequeue();
        try
        {
            object fixture = Activator.CreateInstance(current.DeclaringType);
            steps = current.Invoke(fixture, null) as IEnumerator;
            if (steps == null)
                passed++;
        }
        catch (TargetInvocationException e)
        {
            Fail(e.InnerException ?? e);
        }
        catch (Exception e)
        {
            Fail(e);
        }
    }

    void Step()
    {
        try
        {
            if (Waiting(steps.Current))
                return;
            if (!steps.MoveNext())
            {
                steps = null;
                passed++;
            }
            else if (Waiting(steps.Current))
            {
                waitingSinceFrame = Time.frameCount;
                waitingSince = Time.realtimeSinceStartup;
            }
        }
        catch (Exception e)
        {
            steps = null;
            Fail(e);
        }
    }

    static string Awaited(object yielded)
    {
        WWW download = yielded as WWW;
        return download != null ? "the download of " + download.url : "an asynchronous operation";
    }

    static bool Waiting(object yielded)
    {
        WWW download = yielded as WWW;
        if (download != null)
            return !download.isDone;
        AsyncOperation operation = yielded as AsyncOperation;
        return operation != null && !operation.isDone;
    }

    static string CaseName(MethodInfo method)
    {
        return method.DeclaringType.Name + "." + method.Name;
    }

    void Fail(Exception failure)
    {
        failed++;
        Console.WriteLine("FAIL " + CaseName(current));
        if (failure is AssertionException)
            Console.WriteLine("    " + failure.Message);
        else
            Console.WriteLine("    " + failure.GetType().FullName + ": " + failure.Message);
        if (failure.StackTrace == null)
            return;
        foreach (string line in failure.StackTrace.Split('\n'))
        {
            string trimmed = line.Trim();
            if (trimmed.Length > 0 && !trimmed.Contains("VornaTest.Assert"))
                Console.WriteLine("    " + trimmed);
        }
    }

    // The player's own exit, as when it terminates, with the failure status.
    [DllImport("libc", EntryPoint = "exit")]
    static extern void ExitProcess(int status);

    void Finish()
    {
        finished = true;
        Console.WriteLine("the cases ended at frame " + Time.frameCount);
        Console.WriteLine(passed + " passed, " + failed + " failed");
        if (failed > 0 || passed == 0)
        {
            Console.Out.Flush();
            ExitProcess(1);
        }
        Application.Quit();
    }
}
