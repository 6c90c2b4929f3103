using System;
using System.IO;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    [TestFixture]
    public class LoggingTests
    {
        delegate void Log(int level, IntPtr message, IntPtr context);
        delegate void Line(ref Vector3 start, ref Vector3 end, ref Color color, float duration, [MarshalAs(UnmanagedType.U1)] bool depthTest);
        delegate void Text(IntPtr text);
        delegate void Defined([MarshalAs(UnmanagedType.U1)] bool defined, [MarshalAs(UnmanagedType.U1)] bool threaded);

        [RecordedCall("VornaEngine.Debug::Internal_Log")]
        static readonly Log InternalLog = (level, message, context) =>
            World.Record("Internal_Log", level, RecordedCalls.StringAt(message), RecordedCalls.ObjectAt(context));

        [RecordedCall("VornaEngine.Debug::INTERNAL_CALL_DrawLine")]
        static readonly Line DrawLine = (ref Vector3 start, ref Vector3 end, ref Color color, float duration, bool depthTest) =>
            World.Record("DrawLine", start, end, color, duration, depthTest);

        [RecordedCall("VornaEngine.Application::Internal_ExternalCall")]
        static readonly Text ExternalCall = text => World.Record("Internal_ExternalCall", RecordedCalls.StringAt(text));

        [RecordedCall("VornaEngine.Application::SetLogCallbackDefined")]
        static readonly Defined SetLogCallbackDefined = (defined, threaded) => World.Record("SetLogCallbackDefined", defined, threaded);

        [RecordedCall("VornaEngine.VornaLogWriter::WriteStringToVornaLog")]
        static readonly Text WriteStringToVornaLog = text => World.Record("WriteStringToVornaLog", RecordedCalls.StringAt(text));

        public LoggingTests()
        {
            World.Reset();
        }

        [Test]
        public void TheLogLevelsAndTheNullMessage()
        {
            Transform context = World.Make<Transform>(true);
            Debug.Log("x");
            Debug.Log(null);
            Debug.Log(12, context);
            Debug.LogWarning("w");
            Debug.LogError("e", context);
            MonoBehaviour.Print("p");
            Assert.Throws<NullReferenceException>(() => Debug.LogWarning(null));
            Assert.Throws<NullReferenceException>(() => Debug.LogError(null));
            string id = "#" + context.GetInstanceID();
            Assert.AreEqual(new[] { "Internal_Log(0, x, null)", "Internal_Log(0, Null, null)", "Internal_Log(0, 12, " + id + ")",
                                    "Internal_Log(1, w, null)", "Internal_Log(2, e, " + id + ")", "Internal_Log(0, p, null)" },
                            World.Calls.ToArray());
        }

        [Test]
        public void TheShortDrawFormsPassWhiteNoDurationAndTheDepthTest()
        {
            Vector3 a = new Vector3(1, 2, 3), d = new Vector3(0, 1, 0);
            Debug.DrawRay(a, d);
            Debug.DrawLine(a, d, Color.red, 2);
            string white = Color.white.ToString();
            Assert.AreEqual(new[] { "DrawLine(" + a + ", " + (a + d) + ", " + white + ", 0, True)",
                                    "DrawLine(" + a + ", " + d + ", " + Color.red + ", 2, True)" }, World.Calls.ToArray());
        }

        [Test]
        public void ExternalCallsBuildTheirScriptText()
        {
            Application.ExternalCall("f");
            Application.ExternalCall("g", 1, "a\"b\\c\nd", null, 2.5f, 0.25, '"', 'q', new object[] { 1, "x" }, (short)-3, 5000000000L);
            Application.ExternalEval("f()");
            Application.ExternalEval("f();");
            Application.ExternalEval("");
            Assert.AreEqual(new[] {
                "Internal_ExternalCall(f();)",
                "Internal_ExternalCall(g(1,\"a\\\"b\\\\c\\nd\",null,2.5,0.25,\"\\\"\",\"q\",[1,\"x\"],-3,\"5000000000\");)",
                "Internal_ExternalCall(f();)", "Internal_ExternalCall(f();)", "Internal_ExternalCall()" }, World.Calls.ToArray());
        }

        [Test]
        public void RegisteringAHandlerTellsTheEngineWhetherOneIsThreaded()
        {
            LogCallback handler = (condition, trace, type) => { };
            Application.RegisterLogCallback(handler);
            Application.RegisterLogCallbackThreaded(handler);
            Application.RegisterLogCallbackThreaded(null);
            Application.RegisterLogCallback(null);
            Assert.AreEqual(new[] { "SetLogCallbackDefined(True, False)", "SetLogCallbackDefined(True, True)",
                                    "SetLogCallbackDefined(False, True)", "SetLogCallbackDefined(False, False)" }, World.Calls.ToArray());
        }

        [Test]
        public void TheConsoleWriterPassesWholeStrings()
        {
            TextWriter original = Console.Out;
            try
            {
                typeof(Debug).Assembly.GetType("VornaEngine.ClassLibraryInitializer")
                    .GetMethod("InstallConsoleWriter", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Static)
                    .Invoke(null, null);
                Assert.AreEqual("System.Text.UTF8Encoding", Console.Out.Encoding.GetType().FullName);
                Console.Write(new[] { '\u00f6', '\uD83D', '\uDE00', 'x' });
                Console.Write('c');
                Console.WriteLine("line");
            }
            finally
            {
                Console.SetOut(original);
            }
            Assert.AreEqual(new[] { "WriteStringToVornaLog(\u00f6\uD83D\uDE00x)", "WriteStringToVornaLog(c)",
                                    "WriteStringToVornaLog(line)", "WriteStringToVornaLog(" + Environment.NewLine + ")" },
                            World.Calls.ToArray());
        }
    }
}
