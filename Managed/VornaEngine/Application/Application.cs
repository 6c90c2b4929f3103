using System;
using System.Collections;
using System.Globalization;
using System.Runtime.CompilerServices;
using System.Text;

namespace VornaEngine
{
    /// <summary>The running player: its levels, platform, paths and log.</summary>
    public sealed partial class Application
    {
        private static LogCallback s_LogCallback;

        // Called by the engine's script log hook.
        private static void CallLogCallback(string logString, string stackTrace, LogType type)
        {
            if (s_LogCallback != null)
                s_LogCallback(logString, stackTrace, type);
        }

        /// <summary>Loads the level of the given build index, replacing the loaded scene at the end of the frame.</summary>
        /// <param name="index">the level's index</param>
        public static void LoadLevel(int index)
        {
            LoadLevelAsync(null, index, false, true);
        }

        /// <summary>Loads the level of the given name, replacing the loaded scene at the end of the frame.</summary>
        /// <param name="name">the level's name</param>
        public static void LoadLevel(string name)
        {
            LoadLevelAsync(name, -1, false, true);
        }

        /// <summary>Loads the level of the given index in the background.</summary>
        /// <param name="index">the level's index</param>
        /// <returns>the load, for a coroutine to yield</returns>
        public static AsyncOperation LoadLevelAsync(int index)
        {
            return LoadLevelAsync(null, index, false, false);
        }

        /// <summary>Loads the level of the given name in the background.</summary>
        /// <param name="levelName">the level's name</param>
        /// <returns>the load, for a coroutine to yield</returns>
        public static AsyncOperation LoadLevelAsync(string levelName)
        {
            return LoadLevelAsync(levelName, -1, false, false);
        }

        /// <summary>Loads the level of the given index on top of the loaded scene.</summary>
        /// <param name="index">the level's index</param>
        public static void LoadLevelAdditive(int index)
        {
            LoadLevelAsync(null, index, true, true);
        }

        /// <summary>Loads the level of the given name on top of the loaded scene.</summary>
        /// <param name="levelName">the level's name</param>
        public static void LoadLevelAdditive(string levelName)
        {
            LoadLevelAsync(levelName, -1, true, true);
        }

        /// <summary>Loads the level of the given index on top of the loaded scene, in the background.</summary>
        /// <param name="index">the level's index</param>
        /// <returns>the load, for a coroutine to yield</returns>
        public static AsyncOperation LoadLevelAdditiveAsync(int index)
        {
            return LoadLevelAsync(null, index, true, false);
        }

        /// <summary>Loads the level of the given name on top of the loaded scene, in the background.</summary>
        /// <param name="levelName">the level's name</param>
        /// <returns>the load, for a coroutine to yield</returns>
        public static AsyncOperation LoadLevelAdditiveAsync(string levelName)
        {
            return LoadLevelAsync(levelName, -1, true, false);
        }

        /// <summary>How much of a streamed level has arrived, from 0 to 1.</summary>
        /// <param name="levelName">the level's name</param>
        public static float GetStreamProgressForLevel(string levelName)
        {
            return GetStreamProgressForLevelByName(levelName);
        }

        /// <summary>Whether a streamed level has arrived and can be loaded.</summary>
        /// <param name="levelName">the level's name</param>
        public static bool CanStreamedLevelBeLoaded(string levelName)
        {
            return CanStreamedLevelBeLoadedByName(levelName);
        }

        /// <summary>Whether the player runs outside the editor; always true here.</summary>
        public static bool isOutsideEditor
        {
            get { return !isEditor; }
        }

        /// <summary>The same as absoluteURL.</summary>
        public static string absoluteURLAlias
        {
            get { return absoluteURL; }
        }

        /// <summary>Saves a picture of the screen as a PNG file.</summary>
        /// <param name="filename">the file's path</param>
        public static void CaptureScreenshot(string filename)
        {
            CaptureScreenshot(filename, 0);
        }

        /// <summary>Answers the pending request for the user's permission.</summary>
        /// <param name="reply">whether the user allowed it</param>
        public static void ReplyToUserAuthorizationRequest(bool reply)
        {
            ReplyToUserAuthorizationRequest(reply, false);
        }

        /// <summary>What the pending permission request asks for.</summary>
        public static UserAuthorization userAuthorizationRequestMode
        {
            get { return (UserAuthorization)GetUserAuthorizationRequestMode_Internal(); }
        }

        /// <summary>Calls a function of the page that hosts the player.</summary>
        /// <param name="functionName">the function's name</param>
        /// <param name="args">its arguments, passed as script literals</param>
        public static void ExternalCall(string functionName, params object[] args)
        {
            Internal_ExternalCall(BuildInvocationForArguments(functionName, args));
        }

        /// <summary>Evaluates script in the page that hosts the player.</summary>
        /// <param name="script">the code</param>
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

        /// <summary>Sets the one handler of log messages from the main thread; null removes it.</summary>
        /// <param name="handler">the handler, or null</param>
        public static void RegisterLogCallback(LogCallback handler)
        {
            s_LogCallback = handler;
            SetLogCallbackDefined(handler != null, false);
        }

        /// <summary>Sets the one handler of log messages from any thread; null removes it.</summary>
        /// <param name="handler">the handler, or null</param>
        public static void RegisterLogCallbackThreaded(LogCallback handler)
        {
            s_LogCallback = handler;
            SetLogCallbackDefined(handler != null, true);
        }
    }
}
