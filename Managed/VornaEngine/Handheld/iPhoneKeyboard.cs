using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Every keyboard object drives the platform's one on-screen keyboard.
    public sealed partial class iPhoneKeyboard
    {
        private IntPtr keyboardWrapper;

        public iPhoneKeyboard(string text, iPhoneKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string textPlaceholder)
        {
            iPhoneKeyboard_InternalConstructorHelperArguments arguments = new iPhoneKeyboard_InternalConstructorHelperArguments();
            arguments.text = text;
            arguments.textPlaceholder = textPlaceholder;
            arguments.keyboardType = Convert.ToUInt32(keyboardType);
            arguments.autocorrection = Convert.ToUInt32(autocorrection);
            arguments.multiline = Convert.ToUInt32(multiline);
            arguments.secure = Convert.ToUInt32(secure);
            arguments.alert = Convert.ToUInt32(alert);
            iPhoneKeyboard_InternalConstructorHelper(arguments);
        }

        ~iPhoneKeyboard()
        {
            if (keyboardWrapper != IntPtr.Zero)
                Destroy();
        }

        public static iPhoneKeyboard Open(string text, iPhoneKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string textPlaceholder)
        {
            return new iPhoneKeyboard(text, keyboardType, autocorrection, multiline, secure, alert, textPlaceholder);
        }

        public static iPhoneKeyboard Open(string text, iPhoneKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert)
        {
            return Open(text, keyboardType, autocorrection, multiline, secure, alert, string.Empty);
        }

        public static iPhoneKeyboard Open(string text, iPhoneKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure)
        {
            return Open(text, keyboardType, autocorrection, multiline, secure, false, string.Empty);
        }

        public static iPhoneKeyboard Open(string text, iPhoneKeyboardType keyboardType, bool autocorrection, bool multiline)
        {
            return Open(text, keyboardType, autocorrection, multiline, false, false, string.Empty);
        }

        public static iPhoneKeyboard Open(string text, iPhoneKeyboardType keyboardType, bool autocorrection)
        {
            return Open(text, keyboardType, autocorrection, false, false, false, string.Empty);
        }

        public static iPhoneKeyboard Open(string text, iPhoneKeyboardType keyboardType)
        {
            return Open(text, keyboardType, true, false, false, false, string.Empty);
        }

        public static iPhoneKeyboard Open(string text)
        {
            return Open(text, (iPhoneKeyboardType)0, true, false, false, false, string.Empty);
        }

        // Without a native keyboard the engine answers "" and false and drops writes.

        public static Rect area
        {
            get { Rect result; get_area(out result); return result; }
        }
    }
}
