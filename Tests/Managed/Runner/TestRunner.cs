using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using VornaTest;

// Runs every [Test] method of the [TestFixture] classes of one assembly.
// Usage: mono VornaTestRunner.exe [-v] [-L DIR]... TESTS.dll [FILTER ...]
// -L adds a folder where the test assembly's references are looked for; -v lists passing tests.
// A test runs when its "Fixture.Method" name contains one of the filters (all run without one).
public static class TestRunner
{
    const string Usage = "usage: VornaTestRunner.exe [-v] [-L DIR]... TESTS.dll [FILTER ...]";

    static readonly List<string> searchFolders = new List<string>();

    public static int Main(string[] args)
    {
        string path = null;
        bool verbose = false;
        List<string> filters = new List<string>();
        for (int i = 0; i < args.Length; i++)
        {
            if (args[i] == "-v")
            {
                verbose = true;
            }
            else if (args[i] == "-L")
            {
                if (++i == args.Length)
                {
                    Console.Error.WriteLine(Usage);
                    return 2;
                }
                searchFolders.Add(args[i]);
            }
            else if (path == null)
            {
                path = args[i];
            }
            else
            {
                filters.Add(args[i]);
            }
        }
        if (path == null)
        {
            Console.Error.WriteLine(Usage);
            return 2;
        }
        AppDomain.CurrentDomain.AssemblyResolve += FindInSearchFolders;

        Type[] types;
        try
        {
            types = Assembly.LoadFrom(path).GetTypes();
        }
        catch (ReflectionTypeLoadException e)
        {
            Console.Error.WriteLine("cannot load the types of " + path + ":");
            foreach (Exception inner in e.LoaderExceptions)
                Console.Error.WriteLine("  " + inner.Message);
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("cannot load " + path + ": " + e.Message);
            return 2;
        }
        Array.Sort(types, (a, b) => string.CompareOrdinal(a.FullName, b.FullName));
        string bindError = BindRecorders(types);
        if (bindError != null)
        {
            Console.Error.WriteLine(bindError);
            return 2;
        }

        int passed = 0, failed = 0;
        foreach (Type type in types)
        {
            if (!type.IsDefined(typeof(TestFixtureAttribute), false))
                continue;
            MethodInfo[] methods = type.GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static | BindingFlags.DeclaredOnly);
            Array.Sort(methods, (a, b) => a.MetadataToken.CompareTo(b.MetadataToken));
            foreach (MethodInfo method in methods)
            {
                if (!method.IsDefined(typeof(TestAttribute), false))
                    continue;
                string name = type.Name + "." + method.Name;
                if (filters.Count > 0 && !filters.Exists(f => name.Contains(f)))
                    continue;
                Stopwatch clock = Stopwatch.StartNew();
                Exception failure = RunOne(type, method);
                if (failure == null)
                {
                    passed++;
                    if (verbose)
                        Console.WriteLine("ok   " + name + " (" + clock.ElapsedMilliseconds + " ms)");
                }
                else
                {
                    failed++;
                    Report(name, failure);
                }
            }
        }

        if (passed + failed == 0)
            Console.WriteLine("no tests found in " + path);
        Console.WriteLine(passed + " passed, " + failed + " failed");
        return failed == 0 && passed > 0 ? 0 : 1;
    }

    static readonly List<Delegate> boundRecorders = new List<Delegate>();

    // Binds every [RecordedCall] delegate before the first test can reach its internal call.
    static string BindRecorders(Type[] types)
    {
        Dictionary<string, string> holders = new Dictionary<string, string>();
        foreach (Type type in types)
        {
            foreach (FieldInfo field in type.GetFields(BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static | BindingFlags.DeclaredOnly))
            {
                RecordedCallAttribute call = (RecordedCallAttribute)Attribute.GetCustomAttribute(field, typeof(RecordedCallAttribute));
                if (call == null)
                    continue;
                Delegate recorder = field.GetValue(null) as Delegate;
                if (recorder == null)
                    return "recorded call " + call.Name + ": " + type.Name + "." + field.Name + " holds no delegate";
                string holder = type.Name + "." + field.Name;
                if (holders.ContainsKey(call.Name))
                    return "recorded call " + call.Name + ": held by both " + holders[call.Name] + " and " + holder;
                holders.Add(call.Name, holder);
                boundRecorders.Add(recorder);
                try
                {
                    RecordedCalls.Bind(call.Name, Marshal.GetFunctionPointerForDelegate(recorder));
                }
                catch (MissingMethodException)
                {
                    return "recorded call " + call.Name + ": the test host binds no recorders";
                }
            }
        }
        return null;
    }

    static Assembly FindInSearchFolders(object sender, ResolveEventArgs args)
    {
        string file = new AssemblyName(args.Name).Name + ".dll";
        foreach (string folder in searchFolders)
        {
            string candidate = Path.Combine(folder, file);
            if (File.Exists(candidate))
                return Assembly.LoadFrom(candidate);
        }
        return null;
    }

    static Exception RunOne(Type type, MethodInfo method)
    {
        if (method.GetParameters().Length != 0 || method.ContainsGenericParameters)
            return new InvalidOperationException("a test method takes no parameters");
        try
        {
            object fixture = method.IsStatic ? null : Activator.CreateInstance(type);
            method.Invoke(fixture, null);
            return null;
        }
        catch (TargetInvocationException e)
        {
            return e.InnerException ?? e;
        }
        catch (Exception e)
        {
            return e;
        }
    }

    static void Report(string name, Exception failure)
    {
        Console.WriteLine("FAIL " + name);
        if (failure is AssertionException)
            Console.WriteLine("    " + failure.Message);
        else
            Console.WriteLine("    " + failure.GetType().FullName + ": " + failure.Message);
        if (failure.StackTrace != null)
        {
            foreach (string line in failure.StackTrace.Split('\n'))
            {
                string trimmed = line.Trim();
                if (trimmed.Length > 0 && !trimmed.Contains("VornaTest.Assert"))
                    Console.WriteLine("    " + trimmed);
            }
        }
    }
}
