using System;
using System.Diagnostics;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;

namespace VornaEngine
{
    /// <summary>Turns stack traces and exceptions into the text of the engine's log (called by name).</summary>
    public class StackTraceUtility
    {
        // Shared with the engine, which reads file and line after the file-part opener.
        const string FilePartOpener = " (at ";
        const string ClosingText = ")";
        const string MemberSeparator = ":";
        const string NativeFileMarker = "  in ";

        static string projectFolder = "";

        static readonly string[] SystemFramePrefixes =
        {
            "VornaEditor.",
            "VornaEngine.",
            "System.",
            "Mono.",
            "Microsoft.",
            "VornaEngine.SetupCoroutine",
        };

        internal static void SetProjectFolder(string folder)
        {
            projectFolder = folder;
        }

        /// <summary>The stack trace of the caller, as the log shows it.</summary>
        public static string ExtractStackTrace()
        {
            return FormatStackTrace(new StackTrace(1, true));
        }

        internal static string FormatStackTrace(StackTrace trace)
        {
            StringBuilder text = new StringBuilder(255);
            for (int i = 0; i < trace.FrameCount; i++)
            {
                StackFrame frame = trace.GetFrame(i);
                MethodBase method = frame.GetMethod();
                if (method == null)
                    continue;
                Type klass = method.DeclaringType;
                if (klass == null)
                    continue;
                string ns = klass.Namespace;
                if (ns != null && ns.Length != 0)
                {
                    text.Append(ns);
                    text.Append(".");
                }
                text.Append(klass.Name);
                text.Append(MemberSeparator);
                text.Append(method.Name);
                text.Append("(");
                ParameterInfo[] parameters = method.GetParameters();
                for (int p = 0; p < parameters.Length; p++)
                {
                    if (p != 0)
                        text.Append(", ");
                    text.Append(parameters[p].ParameterType.Name);
                }
                text.Append(ClosingText);
                string file = frame.GetFileName();
                if (file != null && !(klass.Name == "Debug" && klass.Namespace == "VornaEngine"))
                {
                    text.Append(FilePartOpener);
                    if (projectFolder.Length != 0 && file.StartsWith(projectFolder))
                        file = file.Substring(projectFolder.Length);
                    text.Append(file);
                    text.Append(MemberSeparator);
                    text.Append(frame.GetFileLineNumber().ToString());
                    text.Append(ClosingText);
                }
                text.Append("\n");
            }
            return text.ToString();
        }

        internal static bool IsSystemFrameLine(object line)
        {
            string text = (string)line;
            foreach (string prefix in SystemFramePrefixes)
            {
                if (text.StartsWith(prefix))
                    return true;
            }
            return false;
        }

        internal static void ExtractStringFromExceptionInternal(object exceptionObject, out string message, out string stackTrace)
        {
            if (exceptionObject == null)
                throw new ArgumentException("ExtractStringFromExceptionInternal called with null exception");
            Exception exception = exceptionObject as Exception;
            if (exception == null)
                throw new ArgumentException("ExtractStringFromExceptionInternal called with an exception that was not of type System.Exception");

            StringBuilder text = new StringBuilder(exception.StackTrace == null ? 512 : exception.StackTrace.Length * 2);
            message = "";
            string trace = "";
            while (exception != null)
            {
                if (trace.Length == 0)
                    trace = exception.StackTrace;
                else
                    trace = exception.StackTrace + "\n" + trace;

                string name = exception.GetType().Name;
                if (exception.Message != null && exception.Message.Trim().Length != 0)
                    name = name + ": " + exception.Message;
                message = name;

                if (exception.InnerException != null)
                    trace = "Rethrow as " + name + "\n" + trace;
                exception = exception.InnerException;
            }
            text.Append(trace + "\n");
            text.Append(FormatStackTrace(new StackTrace(1, true)));
            stackTrace = text.ToString();
        }

        /// <summary>The message and stack trace of an exception, its inner exceptions too.</summary>
        /// <param name="exception">the exception</param>
        public static string ExtractStringFromException(object exception)
        {
            string message, stackTrace;
            ExtractStringFromExceptionInternal(exception, out message, out stackTrace);
            return message + "\n" + stackTrace;
        }

        internal static string PostprocessStacktrace(string oldString, bool stripEngineInternalInformation)
        {
            if (oldString == null)
                return String.Empty;

            string[] lines = oldString.Split('\n');
            StringBuilder text = new StringBuilder(oldString.Length);
            for (int i = 0; i < lines.Length; i++)
                lines[i] = lines[i].Trim();

            for (int i = 0; i < lines.Length; i++)
            {
                string line = lines[i];
                if (line.Length == 0 || line[0] == '\n')
                    continue;
                if (line.StartsWith("VornaEngine.Debug:Internal_Log"))
                    continue;
                if (stripEngineInternalInformation && line.StartsWith("VornaEngine.Application:CallLogCallback"))
                    break;
                if (stripEngineInternalInformation && i < lines.Length - 1 && IsSystemFrameLine(line))
                {
                    if (IsSystemFrameLine(lines[i + 1]))
                        continue;
                    int cut = line.IndexOf(" (at");
                    if (cut != -1)
                        line = line.Substring(0, cut);
                }
                if (line.IndexOf("(wrapper managed-to-native)") != -1)
                    continue;
                if (line.IndexOf("(wrapper delegate-invoke)") != -1)
                    continue;
                if (line.IndexOf("at <0x00000> <unknown method>") != -1)
                    continue;
                if (stripEngineInternalInformation && line.StartsWith("[") && line.EndsWith("]"))
                    continue;
                if (line.StartsWith("at "))
                    line = line.Remove(0, 3);

                int open = line.IndexOf("[0x");
                if (open != -1)
                {
                    int close = line.IndexOf("]", open);
                    if (close != -1)
                        line = line.Remove(open, close - open + 1);
                }

                line = line.Replace("in <filename unknown>:0", "");
                if (projectFolder.Length != 0)
                    line = line.Replace(projectFolder, "");
                line = line.Replace('\\', '/');

                int marker = line.LastIndexOf(NativeFileMarker);
                if (marker != -1)
                {
                    line = line.Remove(marker, NativeFileMarker.Length);
                    line = line.Insert(marker, FilePartOpener);
                    line = line.Insert(line.Length, ClosingText);
                }

                text.Append(line + "\n");
            }
            return text.ToString();
        }
    }
}
