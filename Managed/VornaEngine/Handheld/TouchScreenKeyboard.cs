using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Every keyboard object drives the platform's one on-screen keyboard.
    /// <summary>The on-screen keyboard; every keyboard object drives the platform's one keyboard.</summary>
    public sealed partial class TouchScreenKeyboard
    {
        private IntPtr keyboardWrapper;

        /// <summary>Opens the keyboard.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <param name="autocorrection">whether it corrects words</param>
        /// <param name="multiline">whether it takes several lines</param>
        /// <param name="secure">whether it hides the text</param>
        /// <param name="alert">whether it is styled for an alert</param>
        /// <param name="textPlaceholder">the text shown while it is empty</param>
        public TouchScreenKeyboard(string text, TouchScreenKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string textPlaceholder)
        {
            TouchScreenKeyboard_InternalConstructorHelperArguments arguments = new TouchScreenKeyboard_InternalConstructorHelperArguments();
            arguments.text = text;
            arguments.textPlaceholder = textPlaceholder;
            arguments.keyboardType = Convert.ToUInt32(keyboardType);
            arguments.autocorrection = Convert.ToUInt32(autocorrection);
            arguments.multiline = Convert.ToUInt32(multiline);
            arguments.secure = Convert.ToUInt32(secure);
            arguments.alert = Convert.ToUInt32(alert);
            TouchScreenKeyboard_InternalConstructorHelper(arguments);
        }

        /// <summary>Frees the native keyboard.</summary>
        ~TouchScreenKeyboard()
        {
            if (keyboardWrapper != IntPtr.Zero)
                Destroy();
        }

        /// <summary>Opens the keyboard.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <param name="autocorrection">whether it corrects words</param>
        /// <param name="multiline">whether it takes several lines</param>
        /// <param name="secure">whether it hides the text</param>
        /// <param name="alert">whether it is styled for an alert</param>
        /// <param name="textPlaceholder">the text shown while it is empty</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text, TouchScreenKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string textPlaceholder)
        {
            return new TouchScreenKeyboard(text, keyboardType, autocorrection, multiline, secure, alert, textPlaceholder);
        }

        /// <summary>Opens the keyboard without a placeholder.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <param name="autocorrection">whether it corrects words</param>
        /// <param name="multiline">whether it takes several lines</param>
        /// <param name="secure">whether it hides the text</param>
        /// <param name="alert">whether it is styled for an alert</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text, TouchScreenKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure, bool alert)
        {
            return Open(text, keyboardType, autocorrection, multiline, secure, alert, string.Empty);
        }

        /// <summary>Opens a keyboard that is not an alert's.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <param name="autocorrection">whether it corrects words</param>
        /// <param name="multiline">whether it takes several lines</param>
        /// <param name="secure">whether it hides the text</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text, TouchScreenKeyboardType keyboardType, bool autocorrection, bool multiline, bool secure)
        {
            return Open(text, keyboardType, autocorrection, multiline, secure, false, string.Empty);
        }

        /// <summary>Opens a keyboard that shows its text.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <param name="autocorrection">whether it corrects words</param>
        /// <param name="multiline">whether it takes several lines</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text, TouchScreenKeyboardType keyboardType, bool autocorrection, bool multiline)
        {
            return Open(text, keyboardType, autocorrection, multiline, false, false, string.Empty);
        }

        /// <summary>Opens a one-line keyboard.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <param name="autocorrection">whether it corrects words</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text, TouchScreenKeyboardType keyboardType, bool autocorrection)
        {
            return Open(text, keyboardType, autocorrection, false, false, false, string.Empty);
        }

        /// <summary>Opens a one-line keyboard that corrects words.</summary>
        /// <param name="text">the text it starts with</param>
        /// <param name="keyboardType">the keys it shows</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text, TouchScreenKeyboardType keyboardType)
        {
            return Open(text, keyboardType, true, false, false, false, string.Empty);
        }

        /// <summary>Opens the default one-line keyboard that corrects words.</summary>
        /// <param name="text">the text it starts with</param>
        /// <returns>the keyboard</returns>
        public static TouchScreenKeyboard Open(string text)
        {
            return Open(text, (TouchScreenKeyboardType)0, true, false, false, false, string.Empty);
        }

        /// <summary>The screen area the keyboard covers, in pixels.</summary>
        public static Rect area
        {
            get { Rect result; get_area(out result); return result; }
        }
    }
}
