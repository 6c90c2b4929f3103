using System;

namespace VornaEngine
{
    // Text fields, text areas and password fields. Text is typed on the on-screen keyboard, which
    // a touch on the field opens; each repaint copies the keyboard's text into the field.
    public partial class GUI
    {
        public static string TextField(Rect position, string text)
        {
            return TextField(position, text, -1, s_Skin.textField);
        }

        public static string TextField(Rect position, string text, int maxLength)
        {
            return TextField(position, text, maxLength, s_Skin.textField);
        }

        public static string TextField(Rect position, string text, GUIStyle style)
        {
            return TextField(position, text, -1, style);
        }

        public static string TextField(Rect position, string text, int maxLength, GUIStyle style)
        {
            return DoTextEntry(position, GUIContent.Temp(text), false, maxLength, style);
        }

        public static string TextField(Rect position, GUIContent content, int maxLength, GUIStyle style)
        {
            return DoTextEntry(position, GUIContent.Temp(content.text, content.image), false, maxLength, style);
        }

        public static string TextArea(Rect position, string text)
        {
            return TextArea(position, text, -1, s_Skin.textArea);
        }

        public static string TextArea(Rect position, string text, int maxLength)
        {
            return TextArea(position, text, maxLength, s_Skin.textArea);
        }

        public static string TextArea(Rect position, string text, GUIStyle style)
        {
            return TextArea(position, text, -1, style);
        }

        public static string TextArea(Rect position, string text, int maxLength, GUIStyle style)
        {
            return DoTextEntry(position, GUIContent.Temp(text), true, maxLength, style);
        }

        static string DoTextEntry(Rect position, GUIContent content, bool multiline, int maxLength, GUIStyle style)
        {
            int id = GUIUtility.GetControlID(FocusType.Keyboard, position);
            DoTextField(position, id, content, multiline, maxLength, style);
            return content.text;
        }

        public static string PasswordField(Rect position, string password, char maskChar)
        {
            return PasswordField(position, password, maskChar, -1, s_Skin.textField);
        }

        public static string PasswordField(Rect position, string password, char maskChar, int maxLength)
        {
            return PasswordField(position, password, maskChar, maxLength, s_Skin.textField);
        }

        public static string PasswordField(Rect position, string password, char maskChar, GUIStyle style)
        {
            return PasswordField(position, password, maskChar, -1, style);
        }

        public static string PasswordField(Rect position, string password, char maskChar, int maxLength, GUIStyle style)
        {
            GUIContent shown = GUIContent.Temp(PasswordDisplayText(password, maskChar));
            bool oldChanged = changed;
            changed = false;
            int id = GUIUtility.GetControlID(FocusType.Keyboard);
            DoTextField(position, id, shown, false, maxLength, style, password, maskChar);
            string result = changed ? shown.text : password;
            changed = changed || oldChanged;
            return result;
        }

        internal static string PasswordDisplayText(string password, char maskChar)
        {
            EventType type = Event.current.type;
            if (type == EventType.Repaint || type == EventType.MouseDown)
                return new string(maskChar, password.Length);
            return password;
        }

        internal static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style)
        {
            DoTextField(position, id, content, multiline, maxLength, style, null, '*');
        }

        internal static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style, string secureText)
        {
            DoTextField(position, id, content, multiline, maxLength, style, secureText, '*');
        }

        // A secure text goes to the keyboard; the field itself only ever draws its mask.
        static void DoTextField(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style, string secureText, char maskChar)
        {
            if (maxLength >= 0 && content.text.Length > maxLength)
                content.text = content.text.Substring(0, maxLength);
            GUIUtility.CheckOnGUI();
            TextEditor editor = (TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), id);
            editor.content.text = content.text;
            editor.SaveBackup();
            editor.ClampPos();
            editor.position = position;
            editor.style = style;
            editor.multiline = multiline;
            editor.controlID = id;
            editor.isPasswordField = secureText != null;

            Event current = Event.current;
            switch (current.type)
            {
                case EventType.MouseDown:
                    if (!position.Contains(current.mousePosition))
                        break;
                    GUIUtility.hotControl = id;
                    if (keyboardFieldID != -1 && keyboardFieldID != id)
                        ((TextEditor)GUIUtility.GetStateObject(typeof(TextEditor), keyboardFieldID)).keyboard = null;
                    keyboardFieldID = id;
                    if (GUIUtility.keyboardControl != id)
                        GUIUtility.keyboardControl = id;
                    editor.keyboard = TouchScreenKeyboard.Open(secureText ?? content.text, TouchScreenKeyboardType.Default, true, multiline, secureText != null);
                    current.Use();
                    break;
                case EventType.Repaint:
                    if (editor.keyboard != null)
                    {
                        content.text = editor.keyboard.text;
                        if (maxLength >= 0 && content.text.Length > maxLength)
                            content.text = content.text.Substring(0, maxLength);
                        if (editor.keyboard.done)
                        {
                            editor.keyboard = null;
                            changed = true;
                        }
                    }
                    GUIContent shown = secureText != null ? GUIContent.Temp(new string(maskChar, content.text.Length), content.image) : content;
                    style.Draw(position, shown, id, false);
                    // The field being typed into shows the keyboard's caret.
                    if (editor.keyboard != null)
                        style.DrawCursor(position, shown, id, Mathf.Min(editor.keyboard.caret, shown.text.Length));
                    break;
            }
        }

        public static void SetNextControlName(string name)
        {
            GUIUtility.NameNextControl(name);
        }

        public static string GetNameOfFocusedControl()
        {
            return GUIUtility.GetFocusedControlName();
        }

        public static void FocusControl(string name)
        {
            GUIUtility.FocusNamedControl(name);
        }
    }
}
