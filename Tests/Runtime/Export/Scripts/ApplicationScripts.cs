using System;
using System.Collections.Generic;
using System.Reflection;
using System.Threading;
using VornaEngine;

namespace ExportScripts
{
    // Calls of the engine API's application, debug and log-writer classes, as scripts make them.
    public static class ApplicationCalls
    {
        const BindingFlags kPrivate = BindingFlags.Static | BindingFlags.NonPublic | BindingFlags.Public;

        static object Private(Type type, string name, params object[] arguments)
        {
            try
            {
                return type.GetMethod(name, kPrivate).Invoke(null, arguments);
            }
            catch (TargetInvocationException e)
            {
                throw e.InnerException;
            }
        }

        public static void Log(int level, string message, VornaEngine.Object context) { Private(typeof(Debug), "Internal_Log", level, message, context); }
        public static void LogHere(string message)
        {
            Debug.Log(message); // LOG-HERE
        }
        public static void WriteToLog(string text) { Private(typeof(VornaEngine.Object).Assembly.GetType("VornaEngine.VornaLogWriter"), "WriteStringToVornaLog", text); }
        public static void ExternalCall(string script) { Private(typeof(Application), "Internal_ExternalCall", script); }
        public static float ProgressByName(string name) { return (float)Private(typeof(Application), "GetStreamProgressForLevelByName", name); }
        public static int NumericVersion(string version) { return (int)Private(typeof(Application), "GetNumericVornaVersion", version); }
        public static int BuildVersion() { return (int)Private(typeof(Application), "GetBuildVornaVersion"); }
        public static int RequestMode() { return (int)Private(typeof(Application), "GetUserAuthorizationRequestMode_Internal"); }
        public static void Reply(bool reply) { Private(typeof(Application), "ReplyToUserAuthorizationRequest", reply, false); }

        public static bool CanLoad(int index) { return Application.CanStreamedLevelBeLoaded(index); }
        public static float Progress(int index) { return Application.GetStreamProgressForLevel(index); }
        public static void Capture(string name, int factor) { Application.CaptureScreenshot(name, factor); }
        public static bool Authorized(int mode) { return Application.HasUserAuthorization((UserAuthorization)mode); }
        public static AsyncOperation Request(int mode) { return Application.RequestUserAuthorization((UserAuthorization)mode); }
        public static int FrameRate(int rate) { Application.targetFrameRate = rate; return Application.targetFrameRate; }
        public static int Priority(int priority) { Application.backgroundLoadingPriority = (VornaEngine.ThreadPriority)priority; return (int)Application.backgroundLoadingPriority; }

        // The fixed and stored answers, by name.
        public static string Fact(string name)
        {
            switch (name)
            {
                case "platform": return ((int)Application.platform).ToString();
                case "isEditor": return Application.isEditor.ToString();
                case "isWebPlayer": return Application.isWebPlayer.ToString();
                case "isPlaying": return Application.isPlaying.ToString();
                case "webSecurityEnabled": return Application.webSecurityEnabled.ToString();
                case "webSecurityHostUrl": return "[" + Application.webSecurityHostUrl + "]";
                case "streamedBytes": return Application.streamedBytes.ToString();
                case "vornaVersion": return Application.vornaVersion;
                case "dataPath": return Application.dataPath;
                case "streamingAssetsPath": return Application.streamingAssetsPath;
                case "persistentDataPath": return Application.persistentDataPath;
                case "temporaryCachePath": return Application.temporaryCachePath;
                case "srcValue": return Application.srcValue;
                case "absoluteURL": return Application.absoluteURL;
                case "systemLanguage": return ((int)Application.systemLanguage).ToString();
                case "internetReachability": return ((int)Application.internetReachability).ToString();
                case "isDebugBuild": return Debug.isDebugBuild.ToString();
            }
            return "unknown fact " + name;
        }

        // What the log callback received, one "type|message" line each, with the thread's kind.
        static readonly List<string> s_Received = new List<string>();

        static void Received(string condition, string stackTrace, LogType type)
        {
            lock (s_Received)
                s_Received.Add((int)type + "|" + condition + (Thread.CurrentThread.ManagedThreadId == s_MainThread ? "" : "|other thread"));
        }

        static int s_MainThread;

        public static void ListenToLog(bool threaded)
        {
            s_MainThread = Thread.CurrentThread.ManagedThreadId;
            lock (s_Received)
                s_Received.Clear();
            typeof(Application).GetField("s_LogCallback", kPrivate).SetValue(null, new LogCallback(Received));
            Private(typeof(Application), "SetLogCallbackDefined", true, threaded);
        }

        public static void StopListening()
        {
            Private(typeof(Application), "SetLogCallbackDefined", false, false);
            typeof(Application).GetField("s_LogCallback", kPrivate).SetValue(null, null);
        }

        public static string ReceivedLines()
        {
            lock (s_Received)
                return string.Join("\n", s_Received.ToArray());
        }
    }
}
