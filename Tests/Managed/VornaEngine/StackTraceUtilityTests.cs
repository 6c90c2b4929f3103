using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.CompilerServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineTests
{
    [TestFixture]
    public class StackTraceUtilityTests
    {
        static string FirstLine(string text)
        {
            return text.Split('\n')[0];
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        static string TraceWithoutFiles()
        {
            return StackTraceUtility.FormatStackTrace(new StackTrace(0, false));
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        static string TraceWithTwoParameters(int count, string name)
        {
            return StackTraceUtility.FormatStackTrace(new StackTrace(0, true));
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        static Exception Thrown(Func<Exception> make)
        {
            try
            {
                throw make();
            }
            catch (Exception e)
            {
                return e;
            }
        }

        static string SourceFile()
        {
            return new StackTrace(0, true).GetFrame(0).GetFileName();
        }

        [Test]
        public void AFrameWithoutFileShowsTheMethodOnly()
        {
            Assert.AreEqual("VornaEngineTests.StackTraceUtilityTests:TraceWithoutFiles()", FirstLine(TraceWithoutFiles()));
        }

        [Test]
        public void ParametersAndFilesRelativeToTheProjectFolder()
        {
            string file = SourceFile();
            Assert.IsTrue(file != null && file.EndsWith("StackTraceUtilityTests.cs"), "debug information: " + file);
            string line = FirstLine(TraceWithTwoParameters(1, "x"));
            Assert.IsTrue(line.StartsWith("VornaEngineTests.StackTraceUtilityTests:TraceWithTwoParameters(Int32, String) (at " + file + ":"), line);
            Assert.IsTrue(line.EndsWith(")"), line);

            StackTraceUtility.SetProjectFolder(Path.GetDirectoryName(file) + "/");
            try
            {
                line = FirstLine(TraceWithTwoParameters(1, "x"));
                Assert.IsTrue(line.StartsWith("VornaEngineTests.StackTraceUtilityTests:TraceWithTwoParameters(Int32, String) (at StackTraceUtilityTests.cs:"), line);
            }
            finally
            {
                StackTraceUtility.SetProjectFolder("");
            }
            // ExtractStackTrace leaves out its own frame.
            Assert.IsTrue(StackTraceUtility.ExtractStackTrace().StartsWith("VornaEngineTests.StackTraceUtilityTests:ParametersAndFilesRelativeToTheProjectFolder()"));
        }

        [Test]
        public void AMessageOfWhiteSpaceGivesTheBareTypeName()
        {
            string message, trace;
            StackTraceUtility.ExtractStringFromExceptionInternal(Thrown(() => new ArgumentException("  \t")), out message, out trace);
            Assert.AreEqual("ArgumentException", message);
            StackTraceUtility.ExtractStringFromExceptionInternal(Thrown(() => new InvalidOperationException("boom")), out message, out trace);
            Assert.AreEqual("InvalidOperationException: boom", message);
            Assert.IsTrue(trace.Contains("Thrown"), trace);
        }

        [Test]
        public void AnInnerExceptionsTraceComesFirst()
        {
            Exception inner = Thrown(() => new FormatException("inner problem"));
            Exception outer = Thrown(() => new InvalidOperationException("outer problem", inner));
            string message, trace;
            StackTraceUtility.ExtractStringFromExceptionInternal(outer, out message, out trace);
            Assert.AreEqual("FormatException: inner problem", message);
            Assert.IsTrue(trace.StartsWith(inner.StackTrace + "\nRethrow as InvalidOperationException: outer problem\n" + outer.StackTrace + "\n"), trace);
        }

        [Test]
        public void ExtractingFromSomethingElseThrows()
        {
            string message, trace;
            Assert.Throws<ArgumentException>(() => StackTraceUtility.ExtractStringFromExceptionInternal(null, out message, out trace));
            Assert.Throws<ArgumentException>(() => StackTraceUtility.ExtractStringFromExceptionInternal("text", out message, out trace));
            Assert.IsTrue(StackTraceUtility.ExtractStringFromException(new FormatException("x")).StartsWith("FormatException: x\n"));
        }

        [Test]
        public void PostprocessingTurnsRuntimeFramesIntoFileParts()
        {
            string trace = "  at Game.Player.Update () [0x00013] in /src/Game/Player.cs:42 \n" +
                           "  at (wrapper managed-to-native) Game.Native:Call ()\n" +
                           "\n" +
                           "  at Game.Win.Run () [0x00001] in C:\\src\\Win.cs:7 \n";
            Assert.AreEqual("Game.Player.Update () (at /src/Game/Player.cs:42)\nGame.Win.Run () (at C:/src/Win.cs:7)\n",
                            StackTraceUtility.PostprocessStacktrace(trace, true));
            Assert.AreEqual("", StackTraceUtility.PostprocessStacktrace(null, true));
        }

        [Test]
        public void TheStopLineEndsOnlyAStrippedTrace()
        {
            string trace = "Game.A:Run() (at A.cs:1)\nVornaEngine.Application:CallLogCallback(String, String, LogType)\nGame.B:Run() (at B.cs:2)\n";
            Assert.AreEqual("Game.A:Run() (at A.cs:1)\n", StackTraceUtility.PostprocessStacktrace(trace, true));
            Assert.AreEqual(trace, StackTraceUtility.PostprocessStacktrace(trace, false));
        }

        [Test]
        public void SystemFramesFollowedBySystemFramesAreDropped()
        {
            string trace = "System.Collections.X:A() (at /mono/x.cs:1)\nSystem.Collections.X:B() (at /mono/x.cs:2)\nGame.C:D() (at C.cs:3)\nGame.E:F()\n";
            Assert.AreEqual("System.Collections.X:B()\nGame.C:D() (at C.cs:3)\nGame.E:F()\n", StackTraceUtility.PostprocessStacktrace(trace, true));
            Assert.IsTrue(StackTraceUtility.IsSystemFrameLine("VornaEngine.Object:Foo()"));
            Assert.IsFalse(StackTraceUtility.IsSystemFrameLine("Game.Object:Foo()"));
            Assert.Throws<InvalidCastException>(() => StackTraceUtility.IsSystemFrameLine(3));
        }

        [Test]
        public void TheEngineExceptionCarriesItsErrorCode()
        {
            VornaException plain = new VornaException();
            Assert.AreEqual("A Vorna Runtime error occurred!", plain.Message);
            Assert.AreEqual(unchecked((int)0x80004003), plain.HResult);
            Assert.AreEqual(unchecked((int)0x80004003), new VornaException("text").HResult);
            VornaException wrapped = new VornaException("outer", new FormatException());
            Assert.AreEqual(unchecked((int)0x80004003), wrapped.HResult);
            Assert.IsTrue(wrapped.InnerException is FormatException);
        }
    }

    [TestFixture]
    public class EngineExceptionFamilyTests
    {
        [Test]
        public void TheSiblingsHaveTheEngineExceptionsForm()
        {
            Func<Exception>[] plain = {
                () => new MissingComponentException(), () => new UnassignedReferenceException(),
                () => new MissingReferenceException(), () => new VornaException() };
            foreach (Func<Exception> make in plain)
            {
                Exception e = make();
                Assert.AreEqual(new VornaException().Message, e.Message, e.GetType().Name);
                Assert.AreEqual(unchecked((int)0x80004003), e.HResult, e.GetType().Name);
            }
            MissingReferenceException wrapped = new MissingReferenceException("gone", new FormatException());
            Assert.AreEqual("gone", wrapped.Message);
            Assert.IsTrue(wrapped.InnerException is FormatException);
            Assert.AreEqual(unchecked((int)0x80004003), new UnassignedReferenceException("x").HResult);
        }
    }
}
