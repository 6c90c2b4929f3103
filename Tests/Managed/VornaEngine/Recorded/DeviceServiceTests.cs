using System;
using System.Globalization;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    // The keyboard's constructor record as the engine receives it: strings as references.
    [StructLayout(LayoutKind.Sequential)]
    struct KeyboardArguments
    {
        public IntPtr text;
        public IntPtr textPlaceholder;
        public uint keyboardType;
        public uint autocorrection;
        public uint multiline;
        public uint secure;
        public uint alert;
    }

    [TestFixture]
    public class DeviceServiceTests
    {
        delegate void KeyboardConstructor(IntPtr self, KeyboardArguments arguments);
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool FullScreenMovie(IntPtr path, ref Color color, int controlMode, int scalingMode);
        delegate void Movie(IntPtr path, ref Color color, int controlMode, int scalingMode);
        delegate void TwoFloats(float a, float b);
        delegate void Line(ref Vector3 from, ref Vector3 to);

        static string Flags(KeyboardArguments a)
        {
            return "\"" + RecordedCalls.StringAt(a.text) + "\" \"" + RecordedCalls.StringAt(a.textPlaceholder) + "\" " +
                   a.keyboardType + " " + a.autocorrection + " " + a.multiline + " " + a.secure + " " + a.alert;
        }

        static string Colour(Color c)
        {
            return "(" + c.r + ", " + c.g + ", " + c.b + ", " + c.a + ")";
        }

        [RecordedCall("VornaEngine.TouchScreenKeyboard::TouchScreenKeyboard_InternalConstructorHelper")]
        static readonly KeyboardConstructor TouchScreenKeyboardConstructor = (self, arguments) => World.Record("TouchScreenKeyboard " + Flags(arguments));

        [RecordedCall("VornaEngine.iPhoneKeyboard::iPhoneKeyboard_InternalConstructorHelper")]
        static readonly KeyboardConstructor PhoneKeyboardConstructor = (self, arguments) => World.Record("iPhoneKeyboard " + Flags(arguments));

        [RecordedCall("VornaEngine.Handheld::INTERNAL_CALL_PlayFullScreenMovie")]
        static readonly FullScreenMovie PlayFullScreenMovie = (IntPtr path, ref Color color, int controlMode, int scalingMode) =>
        {
            World.Record("PlayFullScreenMovie " + RecordedCalls.StringAt(path) + " " + Colour(color) + " " + controlMode + " " + scalingMode);
            return true;
        };

        [RecordedCall("VornaEngine.iPhoneUtils::INTERNAL_CALL_PlayMovie")]
        static readonly Movie PlayMovie = (IntPtr path, ref Color color, int controlMode, int scalingMode) =>
            World.Record("PlayMovie " + RecordedCalls.StringAt(path) + " " + Colour(color) + " " + controlMode + " " + scalingMode);

        [RecordedCall("VornaEngine.iPhoneUtils::INTERNAL_CALL_PlayMovieURL")]
        static readonly Movie PlayMovieURL = (IntPtr path, ref Color color, int controlMode, int scalingMode) =>
            World.Record("PlayMovieURL " + RecordedCalls.StringAt(path) + " " + Colour(color) + " " + controlMode + " " + scalingMode);

        [RecordedCall("VornaEngine.iPhoneSettings::StartLocationServiceUpdates")]
        static readonly TwoFloats StartLocationServiceUpdates = (accuracy, distance) => World.Record("StartLocationServiceUpdates " + accuracy + " " + distance);

        [RecordedCall("VornaEngine.Gizmos::INTERNAL_CALL_DrawLine")]
        static readonly Line DrawLine = (ref Vector3 from, ref Vector3 to) =>
            World.Record(string.Format(CultureInfo.InvariantCulture, "DrawLine ({0:F1}, {1:F1}, {2:F1}) ({3:F1}, {4:F1}, {5:F1})",
                                       from.x, from.y, from.z, to.x, to.y, to.z));

        public DeviceServiceTests()
        {
            World.Reset();
        }

        [Test]
        public void EveryShorterKeyboardOpenFillsTheRestOfTheRecord()
        {
            TouchScreenKeyboard.Open("x");
            TouchScreenKeyboard.Open("x", TouchScreenKeyboardType.NumberPad);
            TouchScreenKeyboard.Open("x", TouchScreenKeyboardType.URL, false);
            TouchScreenKeyboard.Open("x", TouchScreenKeyboardType.Default, true, true);
            TouchScreenKeyboard.Open("x", TouchScreenKeyboardType.Default, true, false, true);
            TouchScreenKeyboard.Open("x", TouchScreenKeyboardType.Default, true, false, false, true);
            TouchScreenKeyboard.Open("x", TouchScreenKeyboardType.EmailAddress, false, true, true, true, "mail");
            iPhoneKeyboard.Open("y");
            iPhoneKeyboard.Open("y", iPhoneKeyboardType.PhonePad, false, true, false, true, "p");
            Assert.AreEqual(new[] {
                "TouchScreenKeyboard \"x\" \"\" 0 1 0 0 0",
                "TouchScreenKeyboard \"x\" \"\" 4 1 0 0 0",
                "TouchScreenKeyboard \"x\" \"\" 3 0 0 0 0",
                "TouchScreenKeyboard \"x\" \"\" 0 1 1 0 0",
                "TouchScreenKeyboard \"x\" \"\" 0 1 0 1 0",
                "TouchScreenKeyboard \"x\" \"\" 0 1 0 0 1",
                "TouchScreenKeyboard \"x\" \"mail\" 7 0 1 1 1",
                "iPhoneKeyboard \"y\" \"\" 0 1 0 0 0",
                "iPhoneKeyboard \"y\" \"p\" 5 0 1 0 1",
            }, World.Calls.ToArray());
        }

        [Test]
        public void MovieFormsPassBlackControlModeZeroAndScalingModeOne()
        {
            Color red = new Color(1, 0, 0, 1);
            Assert.IsTrue(Handheld.PlayFullScreenMovie("p"));
            Handheld.PlayFullScreenMovie("p", red);
            Handheld.PlayFullScreenMovie("p", red, FullScreenMovieControlMode.Hidden);
            Handheld.PlayFullScreenMovie("p", red, FullScreenMovieControlMode.Minimal, FullScreenMovieScalingMode.Fill);
            iPhoneUtils.PlayMovie("m", red);
            iPhoneUtils.PlayMovie("m", red, FullScreenMovieControlMode.CancelOnInput, FullScreenMovieScalingMode.None);
            iPhoneUtils.PlayMovieURL("u", red, iPhoneMovieControlMode.Hidden);
            Assert.AreEqual(new[] {
                "PlayFullScreenMovie p (0, 0, 0, 1) 0 1",
                "PlayFullScreenMovie p (1, 0, 0, 1) 0 1",
                "PlayFullScreenMovie p (1, 0, 0, 1) 3 1",
                "PlayFullScreenMovie p (1, 0, 0, 1) 1 3",
                "PlayMovie m (1, 0, 0, 1) 0 1",
                "PlayMovie m (1, 0, 0, 1) 2 0",
                "PlayMovieURL u (1, 0, 0, 1) 3 1",
            }, World.Calls.ToArray());
        }

        [Test]
        public void LocationUpdatesDefaultToTenMetres()
        {
            iPhoneSettings.StartLocationServiceUpdates(5);
            iPhoneSettings.StartLocationServiceUpdates();
            iPhoneSettings.StartLocationServiceUpdates(2, 3);
            Assert.AreEqual(new[] { "StartLocationServiceUpdates 5 10", "StartLocationServiceUpdates 10 10", "StartLocationServiceUpdates 2 3" },
                            World.Calls.ToArray());
        }

        [Test]
        public void RaysAreDrawnAsLinesFromTheOriginAlongTheDirection()
        {
            Gizmos.DrawRay(new Vector3(1, 2, 3), new Vector3(0, 0, 1));
            Gizmos.DrawRay(new Ray(new Vector3(1, 0, 0), new Vector3(0, 2, 0)));
            Assert.AreEqual(new[] { "DrawLine (1.0, 2.0, 3.0) (1.0, 2.0, 4.0)", "DrawLine (1.0, 0.0, 0.0) (1.0, 1.0, 0.0)" }, World.Calls.ToArray());
        }
    }
}
