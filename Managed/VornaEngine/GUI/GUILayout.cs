using System;

namespace VornaEngine
{
    /// <summary>The layout forms of the GUI controls, the groups, spaces and the option factories.</summary>
    public partial class GUILayout
    {
        /// <summary>Shows a label of an image, sized by the layout and the options.</summary>
        public static void Label(Texture image, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(image), GUI.skin.label, options);
        }
        /// <summary>Shows a label of an image, drawn in the given style and sized by the layout and the options.</summary>
        public static void Label(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(image), style, options);
        }
        /// <summary>Shows a label of a text, sized by the layout and the options.</summary>
        public static void Label(string text, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(text), GUI.skin.label, options);
        }
        /// <summary>Shows a label of a text, drawn in the given style and sized by the layout and the options.</summary>
        public static void Label(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(text), style, options);
        }
        /// <summary>Shows a label of content, sized by the layout and the options.</summary>
        public static void Label(GUIContent content, params GUILayoutOption[] options)
        {
            DoLabel(content, GUI.skin.label, options);
        }
        /// <summary>Shows a label of content, drawn in the given style and sized by the layout and the options.</summary>
        public static void Label(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            DoLabel(content, style, options);
        }
        /// <summary>Shows a box of an image, sized by the layout and the options.</summary>
        public static void Box(Texture image, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(image), GUI.skin.box, options);
        }
        /// <summary>Shows a box of an image, drawn in the given style and sized by the layout and the options.</summary>
        public static void Box(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(image), style, options);
        }
        /// <summary>Shows a box of a text, sized by the layout and the options.</summary>
        public static void Box(string text, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(text), GUI.skin.box, options);
        }
        /// <summary>Shows a box of a text, drawn in the given style and sized by the layout and the options.</summary>
        public static void Box(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(text), style, options);
        }
        /// <summary>Shows a box of content, sized by the layout and the options.</summary>
        public static void Box(GUIContent content, params GUILayoutOption[] options)
        {
            DoBox(content, GUI.skin.box, options);
        }
        /// <summary>Shows a box of content, drawn in the given style and sized by the layout and the options.</summary>
        public static void Box(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            DoBox(content, style, options);
        }
        /// <summary>A button of an image, sized by the layout and the options; true on the frame it is clicked.</summary>
        public static bool Button(Texture image, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(image), GUI.skin.button, options);
        }
        /// <summary>A button of an image, drawn in the given style and sized by the layout and the options; true on the frame it is clicked.</summary>
        public static bool Button(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(image), style, options);
        }
        /// <summary>A button of a text, sized by the layout and the options; true on the frame it is clicked.</summary>
        public static bool Button(string text, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(text), GUI.skin.button, options);
        }
        /// <summary>A button of a text, drawn in the given style and sized by the layout and the options; true on the frame it is clicked.</summary>
        public static bool Button(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(text), style, options);
        }
        /// <summary>A button of content, sized by the layout and the options; true on the frame it is clicked.</summary>
        public static bool Button(GUIContent content, params GUILayoutOption[] options)
        {
            return DoButton(content, GUI.skin.button, options);
        }
        /// <summary>A button of content, drawn in the given style and sized by the layout and the options; true on the frame it is clicked.</summary>
        public static bool Button(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoButton(content, style, options);
        }
        /// <summary>A button of an image, sized by the layout and the options; true on every frame it is held down.</summary>
        public static bool RepeatButton(Texture image, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(image), GUI.skin.button, options);
        }
        /// <summary>A button of an image, drawn in the given style and sized by the layout and the options; true on every frame it is held down.</summary>
        public static bool RepeatButton(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(image), style, options);
        }
        /// <summary>A button of a text, sized by the layout and the options; true on every frame it is held down.</summary>
        public static bool RepeatButton(string text, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(text), GUI.skin.button, options);
        }
        /// <summary>A button of a text, drawn in the given style and sized by the layout and the options; true on every frame it is held down.</summary>
        public static bool RepeatButton(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(text), style, options);
        }
        /// <summary>A button of content, sized by the layout and the options; true on every frame it is held down.</summary>
        public static bool RepeatButton(GUIContent content, params GUILayoutOption[] options)
        {
            return DoRepeatButton(content, GUI.skin.button, options);
        }
        /// <summary>A button of content, drawn in the given style and sized by the layout and the options; true on every frame it is held down.</summary>
        public static bool RepeatButton(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoRepeatButton(content, style, options);
        }
        /// <summary>A toggle of an image, sized by the layout and the options; returns its new state.</summary>
        public static bool Toggle(bool value, Texture image, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(image), GUI.skin.toggle, options);
        }
        /// <summary>A toggle of an image, drawn in the given style and sized by the layout and the options; returns its new state.</summary>
        public static bool Toggle(bool value, Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(image), style, options);
        }
        /// <summary>A toggle of a text, sized by the layout and the options; returns its new state.</summary>
        public static bool Toggle(bool value, string text, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(text), GUI.skin.toggle, options);
        }
        /// <summary>A toggle of a text, drawn in the given style and sized by the layout and the options; returns its new state.</summary>
        public static bool Toggle(bool value, string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(text), style, options);
        }
        /// <summary>A toggle of content, sized by the layout and the options; returns its new state.</summary>
        public static bool Toggle(bool value, GUIContent content, params GUILayoutOption[] options)
        {
            return DoToggle(value, content, GUI.skin.toggle, options);
        }
        /// <summary>A toggle of content, drawn in the given style and sized by the layout and the options; returns its new state.</summary>
        public static bool Toggle(bool value, GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToggle(value, content, style, options);
        }

        static void DoLabel(GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            GUI.Label(GUILayoutUtility.GetRect(content, style, options), content, style);
        }

        static void DoBox(GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            GUI.Box(GUILayoutUtility.GetRect(content, style, options), content, style);
        }

        static bool DoButton(GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            return GUI.Button(GUILayoutUtility.GetRect(content, style, options), content, style);
        }

        static bool DoRepeatButton(GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            return GUI.RepeatButton(GUILayoutUtility.GetRect(content, style, options), content, style);
        }

        static bool DoToggle(bool value, GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            return GUI.Toggle(GUILayoutUtility.GetRect(content, style, options), value, content, style);
        }

        /// <summary>A one-line text field, sized by the layout and the options; returns the text after this event's edits.</summary>
        public static string TextField(string text, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, false, GUI.skin.textField, options);
        }

        /// <summary>A one-line text field, sized by the layout and the options; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextField(string text, int maxLength, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, false, GUI.skin.textField, options);
        }

        /// <summary>A one-line text field, drawn in the given style and sized by the layout and the options; returns the text after this event's edits.</summary>
        public static string TextField(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, false, style, options);
        }

        // With a maximum length and a style the field edits as a multi-line one.
        /// <summary>A one-line text field, drawn in the given style and sized by the layout and the options; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextField(string text, int maxLength, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, true, style, options);
        }

        /// <summary>A multi-line text field, sized by the layout and the options; returns the text after this event's edits.</summary>
        public static string TextArea(string text, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, true, GUI.skin.textArea, options);
        }

        /// <summary>A multi-line text field, sized by the layout and the options; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextArea(string text, int maxLength, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, true, GUI.skin.textArea, options);
        }

        /// <summary>A multi-line text field, drawn in the given style and sized by the layout and the options; returns the text after this event's edits.</summary>
        public static string TextArea(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, true, style, options);
        }

        /// <summary>A multi-line text field, drawn in the given style and sized by the layout and the options; returns the text after this event's edits, at most maxLength characters.</summary>
        public static string TextArea(string text, int maxLength, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, true, style, options);
        }

        static string DoTextField(string text, int maxLength, bool multiline, GUIStyle style, GUILayoutOption[] options)
        {
            int id = GUIUtility.GetControlID(FocusType.Keyboard);
            GUIContent content = GUIContent.Temp(text);
            bool focused = GUIUtility.keyboardControl == id;
            if (focused)
                content = GUIContent.Temp(text + Input.compositionString);
            Rect position = GUILayoutUtility.GetRect(content, style, options);
            if (focused)
                content = GUIContent.Temp(text);
            GUI.DoTextField(position, id, content, multiline, maxLength, style);
            return content.text;
        }

        /// <summary>A text field that shows every character as maskChar, sized by the layout and the options; returns the password after this event's edits.</summary>
        public static string PasswordField(string password, char maskChar, params GUILayoutOption[] options)
        {
            return PasswordField(password, maskChar, -1, GUI.skin.textField, options);
        }

        /// <summary>A text field that shows every character as maskChar, sized by the layout and the options; returns the password after this event's edits, at most maxLength characters.</summary>
        public static string PasswordField(string password, char maskChar, int maxLength, params GUILayoutOption[] options)
        {
            return PasswordField(password, maskChar, maxLength, GUI.skin.textField, options);
        }

        /// <summary>A text field that shows every character as maskChar, drawn in the given style and sized by the layout and the options; returns the password after this event's edits.</summary>
        public static string PasswordField(string password, char maskChar, GUIStyle style, params GUILayoutOption[] options)
        {
            return PasswordField(password, maskChar, -1, style, options);
        }

        // Measured with the skin's text-field style whatever style draws it.
        /// <summary>A text field that shows every character as maskChar, drawn in the given style and sized by the layout and the options; returns the password after this event's edits, at most maxLength characters.</summary>
        public static string PasswordField(string password, char maskChar, int maxLength, GUIStyle style, params GUILayoutOption[] options)
        {
            GUIContent shown = GUIContent.Temp(GUI.PasswordDisplayText(password, maskChar));
            Rect position = GUILayoutUtility.GetRect(shown, GUI.skin.textField, options);
            return GUI.PasswordField(position, password, maskChar, maxLength, style);
        }

        /// <summary>A row of buttons of texts of which one is selected, sized by the layout and the options; returns the selected index.</summary>
        public static int Toolbar(int selected, string[] texts, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(texts), GUI.skin.button, options);
        }

        /// <summary>A row of buttons of images of which one is selected, sized by the layout and the options; returns the selected index.</summary>
        public static int Toolbar(int selected, Texture[] images, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(images), GUI.skin.button, options);
        }

        /// <summary>A row of buttons of contents of which one is selected, sized by the layout and the options; returns the selected index.</summary>
        public static int Toolbar(int selected, GUIContent[] content, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, content, GUI.skin.button, options);
        }

        /// <summary>A row of buttons of texts of which one is selected, drawn in the given style and sized by the layout and the options; returns the selected index.</summary>
        public static int Toolbar(int selected, string[] texts, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(texts), style, options);
        }

        /// <summary>A row of buttons of images of which one is selected, drawn in the given style and sized by the layout and the options; returns the selected index.</summary>
        public static int Toolbar(int selected, Texture[] images, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(images), style, options);
        }

        /// <summary>A row of buttons of contents of which one is selected, drawn in the given style and sized by the layout and the options; returns the selected index.</summary>
        public static int Toolbar(int selected, GUIContent[] contents, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, contents, style, options);
        }

        static int DoToolbar(int selected, GUIContent[] contents, GUIStyle style, GUILayoutOption[] options)
        {
            GUIStyle first, middle, last;
            GUI.FindButtonGridStyles(ref style, out first, out middle, out last, "left", "mid", "right");
            int count = contents.Length;
            GUIStyle current = count > 1 ? first : style;
            GUIStyle next = count > 1 ? middle : style;
            GUIStyle end = count > 1 ? last : style;
            int margins = current.margin.left;
            float width = 0f, height = 0f;
            for (int i = 0; i < count; i++)
            {
                if (i == count - 2)
                {
                    current = next;
                    next = end;
                }
                if (i == count - 1)
                    current = end;
                Vector2 size = current.CalcSize(contents[i]);
                width = Math.Max(width, size.x);
                height = Math.Max(height, size.y);
                margins += i == count - 1 ? current.margin.right : Math.Max(current.margin.right, next.margin.left);
            }
            Rect position = GUILayoutUtility.GetRect((float)((double)width * count + margins), height, style, options);
            return GUI.Toolbar(position, selected, contents, style);
        }

        /// <summary>A grid of buttons of texts, xCount to a row, of which one is selected, sized by the layout and the options; returns the selected index.</summary>
        public static int SelectionGrid(int selected, string[] texts, int xCount, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(texts), xCount, GUI.skin.button, options);
        }

        /// <summary>A grid of buttons of images, xCount to a row, of which one is selected, sized by the layout and the options; returns the selected index.</summary>
        public static int SelectionGrid(int selected, Texture[] images, int xCount, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(images), xCount, GUI.skin.button, options);
        }

        /// <summary>A grid of buttons of contents, xCount to a row, of which one is selected, sized by the layout and the options; returns the selected index.</summary>
        public static int SelectionGrid(int selected, GUIContent[] content, int xCount, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, content, xCount, GUI.skin.button, options);
        }

        /// <summary>A grid of buttons of texts, xCount to a row, of which one is selected, drawn in the given style and sized by the layout and the options; returns the selected index.</summary>
        public static int SelectionGrid(int selected, string[] texts, int xCount, GUIStyle style, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(texts), xCount, style, options);
        }

        /// <summary>A grid of buttons of images, xCount to a row, of which one is selected, drawn in the given style and sized by the layout and the options; returns the selected index.</summary>
        public static int SelectionGrid(int selected, Texture[] images, int xCount, GUIStyle style, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(images), xCount, style, options);
        }

        /// <summary>A grid of buttons of contents, xCount to a row, of which one is selected, drawn in the given style and sized by the layout and the options; returns the selected index.</summary>
        public static int SelectionGrid(int selected, GUIContent[] contents, int xCount, GUIStyle style, params GUILayoutOption[] options)
        {
            return GUI.SelectionGrid(GUIGridEntry.GetGridRect(contents, xCount, style, options), selected, contents, xCount, style);
        }

        // Measured placeholders for sliders and scrollbars.
        const string kSliderPlaceholder = "mmmm";
        const string kVerticalSliderPlaceholder = "\n\n\n\n\n";
        const string kVerticalScrollbarPlaceholder = "\n\n\n\n";

        /// <summary>A horizontal slider from leftValue to rightValue, sized by the layout and the options; returns its new value.</summary>
        public static float HorizontalSlider(float value, float leftValue, float rightValue, params GUILayoutOption[] options)
        {
            return HorizontalSlider(value, leftValue, rightValue, GUI.skin.horizontalSlider, GUI.skin.horizontalSliderThumb, options);
        }

        /// <summary>A horizontal slider from leftValue to rightValue, sized by the layout and the options; returns its new value.</summary>
        public static float HorizontalSlider(float value, float leftValue, float rightValue, GUIStyle slider, GUIStyle thumb, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kSliderPlaceholder), slider, options);
            return GUI.HorizontalSlider(position, value, leftValue, rightValue, slider, thumb);
        }

        /// <summary>A vertical slider from topValue to bottomValue, sized by the layout and the options; returns its new value.</summary>
        public static float VerticalSlider(float value, float topValue, float bottomValue, params GUILayoutOption[] options)
        {
            return VerticalSlider(value, topValue, bottomValue, GUI.skin.verticalSlider, GUI.skin.verticalSliderThumb, options);
        }

        /// <summary>A vertical slider from topValue to bottomValue, sized by the layout and the options; returns its new value.</summary>
        public static float VerticalSlider(float value, float topValue, float bottomValue, GUIStyle slider, GUIStyle thumb, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kVerticalSliderPlaceholder), slider, options);
            return GUI.VerticalSlider(position, value, topValue, bottomValue, slider, thumb);
        }

        /// <summary>A horizontal scrollbar whose thumb covers size of leftValue to rightValue, sized by the layout and the options; returns its new value.</summary>
        public static float HorizontalScrollbar(float value, float size, float leftValue, float rightValue, params GUILayoutOption[] options)
        {
            return HorizontalScrollbar(value, size, leftValue, rightValue, GUI.skin.horizontalScrollbar, options);
        }

        /// <summary>A horizontal scrollbar whose thumb covers size of leftValue to rightValue, drawn in the given style and sized by the layout and the options; returns its new value.</summary>
        public static float HorizontalScrollbar(float value, float size, float leftValue, float rightValue, GUIStyle style, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kSliderPlaceholder), style, options);
            return GUI.HorizontalScrollbar(position, value, size, leftValue, rightValue, style);
        }

        /// <summary>A vertical scrollbar whose thumb covers size of topValue to bottomValue, sized by the layout and the options; returns its new value.</summary>
        public static float VerticalScrollbar(float value, float size, float topValue, float bottomValue, params GUILayoutOption[] options)
        {
            return VerticalScrollbar(value, size, topValue, bottomValue, GUI.skin.verticalScrollbar, options);
        }

        /// <summary>A vertical scrollbar whose thumb covers size of topValue to bottomValue, drawn in the given style and sized by the layout and the options; returns its new value.</summary>
        public static float VerticalScrollbar(float value, float size, float topValue, float bottomValue, GUIStyle style, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kVerticalScrollbarPlaceholder), style, options);
            return GUI.VerticalScrollbar(position, value, size, topValue, bottomValue, style);
        }

        /// <summary>Leaves a gap of pixels in the current layout group.</summary>
        public static void Space(float pixels)
        {
            GUIUtility.CheckOnGUI();
            if (GUILayoutUtility.current.topLevel.isVertical)
                GUILayoutUtility.GetRect(0, pixels, GUILayoutUtility.spaceStyle, Height(pixels));
            else
                GUILayoutUtility.GetRect(pixels, 0, GUILayoutUtility.spaceStyle, Width(pixels));
        }

        /// <summary>Leaves a gap that takes the room left in the current layout group.</summary>
        public static void FlexibleSpace()
        {
            GUIUtility.CheckOnGUI();
            GUILayoutOption option = GUILayoutUtility.current.topLevel.isVertical ? ExpandHeight(true) : ExpandWidth(true);
            option.value = 10000;
            GUILayoutUtility.GetRect(0, 0, GUILayoutUtility.spaceStyle, option);
        }

        /// <summary>Starts a group that lays its controls out in a row, sized by the layout and the options; EndHorizontal closes it.</summary>
        public static void BeginHorizontal(params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.none, GUIStyle.none, options);
        }

        /// <summary>Starts a group that lays its controls out in a row, drawn in the given style and sized by the layout and the options; EndHorizontal closes it.</summary>
        public static void BeginHorizontal(GUIStyle style, params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.none, style, options);
        }

        /// <summary>Starts a group that lays its controls out in a row, drawn in the given style and sized by the layout and the options; EndHorizontal closes it.</summary>
        public static void BeginHorizontal(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.Temp(text), style, options);
        }

        /// <summary>Starts a group that lays its controls out in a row, drawn in the given style and sized by the layout and the options; EndHorizontal closes it.</summary>
        public static void BeginHorizontal(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.Temp(image), style, options);
        }

        /// <summary>Starts a group that lays its controls out in a row, drawn in the given style and sized by the layout and the options; EndHorizontal closes it.</summary>
        public static void BeginHorizontal(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            GUILayoutGroup g = GUILayoutUtility.BeginLayoutGroup(style, options, typeof(GUILayoutGroup));
            g.isVertical = false;
            if (!ReferenceEquals(style, GUIStyle.none))
                GUI.Box(g.rect, content, style);
        }

        /// <summary>Closes the row BeginHorizontal started.</summary>
        public static void EndHorizontal()
        {
            GUILayoutUtility.EndLayoutGroup();
        }

        /// <summary>Starts a group that lays its controls out in a column, sized by the layout and the options; EndVertical closes it.</summary>
        public static void BeginVertical(params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.none, GUIStyle.none, options);
        }

        /// <summary>Starts a group that lays its controls out in a column, drawn in the given style and sized by the layout and the options; EndVertical closes it.</summary>
        public static void BeginVertical(GUIStyle style, params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.none, style, options);
        }

        /// <summary>Starts a group that lays its controls out in a column, drawn in the given style and sized by the layout and the options; EndVertical closes it.</summary>
        public static void BeginVertical(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.Temp(text), style, options);
        }

        /// <summary>Starts a group that lays its controls out in a column, drawn in the given style and sized by the layout and the options; EndVertical closes it.</summary>
        public static void BeginVertical(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.Temp(image), style, options);
        }

        /// <summary>Starts a group that lays its controls out in a column, drawn in the given style and sized by the layout and the options; EndVertical closes it.</summary>
        public static void BeginVertical(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            GUILayoutGroup g = GUILayoutUtility.BeginLayoutGroup(style, options, typeof(GUILayoutGroup));
            g.isVertical = true;
            if (!ReferenceEquals(style, GUIStyle.none))
                GUI.Box(g.rect, content, style);
        }

        /// <summary>Closes the column BeginVertical started.</summary>
        public static void EndVertical()
        {
            GUILayoutUtility.EndLayoutGroup();
        }

        /// <summary>Starts an area of the screen laid out on its own; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect)
        {
            BeginArea(screenRect, GUIContent.none, GUIStyle.none);
        }

        /// <summary>Starts an area of the screen laid out on its own; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, string text)
        {
            BeginArea(screenRect, GUIContent.Temp(text), GUIStyle.none);
        }

        /// <summary>Starts an area of the screen laid out on its own; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, Texture image)
        {
            BeginArea(screenRect, GUIContent.Temp(image), GUIStyle.none);
        }

        /// <summary>Starts an area of the screen laid out on its own; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, GUIContent content)
        {
            BeginArea(screenRect, content, GUIStyle.none);
        }

        /// <summary>Starts an area of the screen laid out on its own, drawn in the given style; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, GUIStyle style)
        {
            BeginArea(screenRect, GUIContent.none, style);
        }

        /// <summary>Starts an area of the screen laid out on its own, drawn in the given style; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, string text, GUIStyle style)
        {
            BeginArea(screenRect, GUIContent.Temp(text), style);
        }

        /// <summary>Starts an area of the screen laid out on its own, drawn in the given style; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, Texture image, GUIStyle style)
        {
            BeginArea(screenRect, GUIContent.Temp(image), style);
        }

        /// <summary>Starts an area of the screen laid out on its own, drawn in the given style; EndArea closes it.</summary>
        public static void BeginArea(Rect screenRect, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            GUILayoutGroup g = GUILayoutUtility.BeginLayoutArea(style, typeof(GUILayoutGroup));
            if (Event.current.type == EventType.Layout)
            {
                g.resetCoords = true;
                g.minWidth = g.maxWidth = screenRect.width;
                g.minHeight = g.maxHeight = screenRect.height;
                g.rect = Rect.MinMaxRect(screenRect.xMin, screenRect.yMin, g.rect.xMax, g.rect.yMax);
            }
            GUI.BeginGroup(g.rect, content, style);
        }

        /// <summary>Closes the area BeginArea started.</summary>
        public static void EndArea()
        {
            GUIUtility.CheckOnGUI();
            if (Event.current.type == EventType.Used)
                return;
            GUILayoutUtility.EndLayoutGroup();
            GUI.EndGroup();
        }

        /// <summary>Starts a scroll view laid out automatically, sized by the layout and the options; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, false, false, GUI.skin.horizontalScrollbar, GUI.skin.verticalScrollbar, GUI.skin.scrollView, options);
        }

        /// <summary>Starts a scroll view laid out automatically, sized by the layout and the options; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, alwaysShowHorizontal, alwaysShowVertical, GUI.skin.horizontalScrollbar, GUI.skin.verticalScrollbar, GUI.skin.scrollView, options);
        }

        /// <summary>Starts a scroll view laid out automatically, sized by the layout and the options; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, false, false, horizontalScrollbar, verticalScrollbar, GUI.skin.scrollView, options);
        }

        /// <summary>Starts a scroll view laid out automatically, drawn in the given style; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle style)
        {
            return BeginScrollView(scrollPosition, style, null);
        }

        /// <summary>Starts a scroll view laid out automatically, drawn in the given style and sized by the layout and the options; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle style, params GUILayoutOption[] options)
        {
            string name = style.name;
            GUIStyle vertical = GUI.skin.FindStyle(name + "VerticalScrollbar") ?? GUI.skin.verticalScrollbar;
            GUIStyle horizontal = GUI.skin.FindStyle(name + "HorizontalScrollbar") ?? GUI.skin.horizontalScrollbar;
            return BeginScrollView(scrollPosition, false, false, horizontal, vertical, style, options);
        }

        /// <summary>Starts a scroll view laid out automatically; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                              GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar, verticalScrollbar, GUI.skin.scrollView, options);
        }

        /// <summary>Starts a scroll view laid out automatically; returns the new scroll position; EndScrollView closes it.</summary>
        public static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                              GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, GUIStyle background, params GUILayoutOption[] options)
        {
            GUIUtility.CheckOnGUI();
            GUIScrollGroup g = (GUIScrollGroup)GUILayoutUtility.BeginLayoutGroup(background, null, typeof(GUIScrollGroup));
            if (Event.current.type == EventType.Layout)
            {
                g.resetCoords = true;
                g.isVertical = true;
                g.stretchWidth = 1;
                g.stretchHeight = 1;
                g.verticalScrollbar = verticalScrollbar;
                g.horizontalScrollbar = horizontalScrollbar;
                g.needsVerticalScrollbar = alwaysShowVertical;
                g.needsHorizontalScrollbar = alwaysShowHorizontal;
                g.ApplyOptions(options);
            }
            return GUI.BeginScrollView(g.rect, scrollPosition, new Rect(0, 0, g.clientWidth, g.clientHeight), alwaysShowHorizontal, alwaysShowVertical,
                                       horizontalScrollbar, verticalScrollbar, background);
        }

        /// <summary>Closes the scroll view BeginScrollView started.</summary>
        public static void EndScrollView()
        {
            EndScrollView(true);
        }

        internal static void EndScrollView(bool handleScrollWheel)
        {
            GUILayoutUtility.EndLayoutGroup();
            GUI.EndScrollView(handleScrollWheel);
        }

        /// <summary>A window laid out automatically, titled with the text, whose controls func draws, sized by the layout and the options; returns its rectangle.</summary>
        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, string text, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(text), GUI.skin.window, options);
        }

        /// <summary>A window laid out automatically, titled with the image, whose controls func draws, sized by the layout and the options; returns its rectangle.</summary>
        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, Texture image, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(image), GUI.skin.window, options);
        }

        /// <summary>A window laid out automatically, titled with the content, whose controls func draws, sized by the layout and the options; returns its rectangle.</summary>
        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, GUIContent content, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, content, GUI.skin.window, options);
        }

        /// <summary>A window laid out automatically, titled with the text, whose controls func draws, drawn in the given style and sized by the layout and the options; returns its rectangle.</summary>
        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(text), style, options);
        }

        /// <summary>A window laid out automatically, titled with the image, whose controls func draws, drawn in the given style and sized by the layout and the options; returns its rectangle.</summary>
        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(image), style, options);
        }

        /// <summary>A window laid out automatically, titled with the content, whose controls func draws, drawn in the given style and sized by the layout and the options; returns its rectangle.</summary>
        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, content, style, options);
        }

        static Rect DoWindow(int id, Rect screenRect, GUI.WindowCallback func, GUIContent content, GUIStyle style, GUILayoutOption[] options)
        {
            GUIUtility.CheckOnGUI();
            WindowLayoutAdapter adapter = new WindowLayoutAdapter(func, screenRect, content, options, style);
            return GUI.Window(id, screenRect, adapter.CallWindowFunction, content, style);
        }

        internal sealed class WindowLayoutAdapter
        {
            internal GUI.WindowCallback func;
            internal GUILayoutOption[] options;
            internal Rect rect;

            public WindowLayoutAdapter(GUI.WindowCallback func, Rect rect, GUIContent content, GUILayoutOption[] options, GUIStyle style)
            {
                this.func = func;
                this.rect = rect;
                this.options = options;
            }

            public void CallWindowFunction(int id)
            {
                GUILayoutGroup root = GUILayoutUtility.current.topLevel;
                GUI.WindowRecord record = GUI.WindowList.current.Get(id);
                if (Event.current.type == EventType.Layout)
                {
                    root.resetCoords = true;
                    root.rect = rect;
                    if (options != null)
                        root.ApplyOptions(options);
                    root.isWindow = true;
                    root.windowID = id;
                    if (record != null)
                        root.style = record.style;
                }
                else
                {
                    root.ResetCursor();
                }
                func(id);
            }
        }

        /// <summary>An option of a fixed width.</summary>
        public static GUILayoutOption Width(float width)
        {
            return new GUILayoutOption(GUILayoutOptionKind.FixedWidth, width);
        }

        /// <summary>An option of a least width.</summary>
        public static GUILayoutOption MinWidth(float minWidth)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MinWidth, minWidth);
        }

        /// <summary>An option of a most width.</summary>
        public static GUILayoutOption MaxWidth(float maxWidth)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MaxWidth, maxWidth);
        }

        /// <summary>An option of a fixed height.</summary>
        public static GUILayoutOption Height(float height)
        {
            return new GUILayoutOption(GUILayoutOptionKind.FixedHeight, height);
        }

        /// <summary>An option of a least height.</summary>
        public static GUILayoutOption MinHeight(float minHeight)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MinHeight, minHeight);
        }

        /// <summary>An option of a most height.</summary>
        public static GUILayoutOption MaxHeight(float maxHeight)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MaxHeight, maxHeight);
        }

        /// <summary>An option that lets the control stretch across, or not.</summary>
        public static GUILayoutOption ExpandWidth(bool expand)
        {
            return new GUILayoutOption(GUILayoutOptionKind.StretchWidth, expand ? 1 : 0);
        }

        /// <summary>An option that lets the control stretch down, or not.</summary>
        public static GUILayoutOption ExpandHeight(bool expand)
        {
            return new GUILayoutOption(GUILayoutOptionKind.StretchHeight, expand ? 1 : 0);
        }
    }
}
