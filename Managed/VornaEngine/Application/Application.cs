using System;
using System.Collections;
using System.Globalization;
using System.Runtime.CompilerServices;
using System.Text;

namespace VornaEngine
{
    public sealed partial class Application
    {
        private static LogCallback s_LogCallback;

        // Called by the engine's script log hook.
        private static void CallLogCallback(string logString, string stackTrace, LogType type)
        {
            if (s_LogCallback != null)
                s_LogCallback(logString, stackTrace, type);
        }

        public static void LoadLevel(int index)
        {
            LoadLevelAsync(null, index, false, true);
        }

        public static void LoadLevel(string name)
        {
            LoadLevelAsync(name, -1, false, true);
        }

        public static AsyncOperation LoadLevelAsync(int index)
        {
            return LoadLevelAsync(null, index, false, false);
        }

        public static AsyncOperation LoadLevelAsync(string levelName)
        {
            return LoadLevelAsync(levelName, -1, false, false);
        }

        public static void LoadLevelAdditive(int index)
        {
            LoadLevelAsync(null, index, true, true);
        }

        public static void LoadLevelAdditive(string levelName)
        {
            LoadLevelAsync(levelName, -1, true, true);
        }

        public static AsyncOperation LoadLevelAdditiveAsync(int index)
        {
            return LoadLevelAsync(null, index, true, false);
        }

        public static AsyncOperation LoadLevelAdditiveAsync(string levelName)
        {
            return LoadLevelAsync(levelName, -1, true, false);
        }

        public static float GetStreamProgressForLevel(string levelName)
        {
            return GetStreamProgressForLevelByName(levelName);
        }

        public static bool CanStreamedLevelBeLoaded(string levelName)
        {
            return CanStreamedLevelBeLoadedByName(levelName);
        }

        public static bool isOutsideEditor
        {
            get { return !isEditor; }
        }

        public static string absoluteURLAlias
        {
            get { return absoluteURL; }
        }

        public static void CaptureScreenshot(string filename)
        {
            CaptureScreenshot(filename, 0);
        }

        public static void ReplyToUserAuthorizationRequest(bool reply)
        {
            ReplyToUserAuthorizationRequest(reply, false);
        }

        public static UserAuthorization userAuthorizationRequestMode
        {
            get { return (UserAuthorization)GetUserAuthorizationRequestMode_Internal(); }
        }

        public static void ExternalCall(string functionName, params object[] args)
        {
            Internal_ExternalCall(BuildInvocationForArguments(functionName, args));
        }

        public static void ExternalEval(string script)
        {
            if (script.Length > 0 && script[script.Length - 1] != ';')
                script += ';';
            Internal_ExternalCall(script);
        }

        static string BuildInvocationForArguments(string functionName, params object[] args)
        {
            StringBuilder text = new StringBuilder();
            text.Append(functionName);
            text.Append('(');
            int count = args.Length;
            for (int i = 0; i < count; i++)
            {
                text.Append(ObjectToJSString(args[i]));
                if (i < count - 1)
                    text.Append(EngineTexts.ScriptSeparator);
            }
            text.Append(')');
            text.Append(';');
            return text.ToString();
        }

        static string ObjectToJSString(object o)
        {
            if (o == null)
                return EngineTexts.ScriptNull;
            if (o is string)
            {
                string s = (string)o;
                string[] escapes = EngineTexts.ScriptStringEscapes;
                for (int i = 0; i < escapes.Length; i += 2)
                    s = s.Replace(escapes[i], escapes[i + 1]);
                return "\"" + s + "\"";
            }
            if (o is int || o is short || o is uint || o is ushort || o is byte)
                return o.ToString();
            if (o is float)
                return ((float)o).ToString(NumberFormatInfo.InvariantInfo);
            if (o is double)
                return ((double)o).ToString(NumberFormatInfo.InvariantInfo);
            if (o is char)
            {
                if ((char)o == '"')
                    return EngineTexts.ScriptQuoteCharacter;
                return "\"" + o + "\"";
            }
            if (o is IList)
            {
                IList list = (IList)o;
                StringBuilder text = new StringBuilder();
                text.Append(EngineTexts.ScriptListOpen);
                int count = list.Count;
                for (int i = 0; i < count; i++)
                {
                    if (i != 0)
                        text.Append(EngineTexts.ScriptSeparator);
                    text.Append(ObjectToJSString(list[i]));
                }
                text.Append(EngineTexts.ScriptListClose);
                return text.ToString();
            }
            return ObjectToJSString(o.ToString());
        }

        public static void RegisterLogCallback(LogCallback handler)
        {
            s_LogCallback = handler;
            SetLogCallbackDefined(handler != null, false);
        }

        public static void RegisterLogCallbackThreaded(LogCallback handler)
        {
            s_LogCallback = handler;
            SetLogCallbackDefined(handler != null, true);
        }
    }
}
