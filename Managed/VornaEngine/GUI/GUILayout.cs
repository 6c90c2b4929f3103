using System;

namespace VornaEngine
{
    // The layout forms of the GUI controls, the groups, spaces and the option factories.
    public partial class GUILayout
    {
        public static void Label(Texture image, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(image), GUI.skin.label, options);
        }
        public static void Label(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(image), style, options);
        }
        public static void Label(string text, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(text), GUI.skin.label, options);
        }
        public static void Label(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            DoLabel(GUIContent.Temp(text), style, options);
        }
        public static void Label(GUIContent content, params GUILayoutOption[] options)
        {
            DoLabel(content, GUI.skin.label, options);
        }
        public static void Label(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            DoLabel(content, style, options);
        }
        public static void Box(Texture image, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(image), GUI.skin.box, options);
        }
        public static void Box(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(image), style, options);
        }
        public static void Box(string text, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(text), GUI.skin.box, options);
        }
        public static void Box(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            DoBox(GUIContent.Temp(text), style, options);
        }
        public static void Box(GUIContent content, params GUILayoutOption[] options)
        {
            DoBox(content, GUI.skin.box, options);
        }
        public static void Box(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            DoBox(content, style, options);
        }
        public static bool Button(Texture image, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(image), GUI.skin.button, options);
        }
        public static bool Button(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(image), style, options);
        }
        public static bool Button(string text, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(text), GUI.skin.button, options);
        }
        public static bool Button(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoButton(GUIContent.Temp(text), style, options);
        }
        public static bool Button(GUIContent content, params GUILayoutOption[] options)
        {
            return DoButton(content, GUI.skin.button, options);
        }
        public static bool Button(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoButton(content, style, options);
        }
        public static bool RepeatButton(Texture image, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(image), GUI.skin.button, options);
        }
        public static bool RepeatButton(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(image), style, options);
        }
        public static bool RepeatButton(string text, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(text), GUI.skin.button, options);
        }
        public static bool RepeatButton(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoRepeatButton(GUIContent.Temp(text), style, options);
        }
        public static bool RepeatButton(GUIContent content, params GUILayoutOption[] options)
        {
            return DoRepeatButton(content, GUI.skin.button, options);
        }
        public static bool RepeatButton(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoRepeatButton(content, style, options);
        }
        public static bool Toggle(bool value, Texture image, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(image), GUI.skin.toggle, options);
        }
        public static bool Toggle(bool value, Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(image), style, options);
        }
        public static bool Toggle(bool value, string text, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(text), GUI.skin.toggle, options);
        }
        public static bool Toggle(bool value, string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToggle(value, GUIContent.Temp(text), style, options);
        }
        public static bool Toggle(bool value, GUIContent content, params GUILayoutOption[] options)
        {
            return DoToggle(value, content, GUI.skin.toggle, options);
        }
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

        public static string TextField(string text, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, false, GUI.skin.textField, options);
        }

        public static string TextField(string text, int maxLength, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, false, GUI.skin.textField, options);
        }

        public static string TextField(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, false, style, options);
        }

        // With a maximum length and a style the field edits as a multi-line one.
        public static string TextField(string text, int maxLength, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, true, style, options);
        }

        public static string TextArea(string text, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, true, GUI.skin.textArea, options);
        }

        public static string TextArea(string text, int maxLength, params GUILayoutOption[] options)
        {
            return DoTextField(text, maxLength, true, GUI.skin.textArea, options);
        }

        public static string TextArea(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoTextField(text, -1, true, style, options);
        }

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

        public static string PasswordField(string password, char maskChar, params GUILayoutOption[] options)
        {
            return PasswordField(password, maskChar, -1, GUI.skin.textField, options);
        }

        public static string PasswordField(string password, char maskChar, int maxLength, params GUILayoutOption[] options)
        {
            return PasswordField(password, maskChar, maxLength, GUI.skin.textField, options);
        }

        public static string PasswordField(string password, char maskChar, GUIStyle style, params GUILayoutOption[] options)
        {
            return PasswordField(password, maskChar, -1, style, options);
        }

        // Measured with the skin's text-field style whatever style draws it.
        public static string PasswordField(string password, char maskChar, int maxLength, GUIStyle style, params GUILayoutOption[] options)
        {
            GUIContent shown = GUIContent.Temp(GUI.PasswordDisplayText(password, maskChar));
            Rect position = GUILayoutUtility.GetRect(shown, GUI.skin.textField, options);
            return GUI.PasswordField(position, password, maskChar, maxLength, style);
        }

        public static int Toolbar(int selected, string[] texts, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(texts), GUI.skin.button, options);
        }

        public static int Toolbar(int selected, Texture[] images, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(images), GUI.skin.button, options);
        }

        public static int Toolbar(int selected, GUIContent[] content, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, content, GUI.skin.button, options);
        }

        public static int Toolbar(int selected, string[] texts, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(texts), style, options);
        }

        public static int Toolbar(int selected, Texture[] images, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoToolbar(selected, GUIContent.Temp(images), style, options);
        }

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

        public static int SelectionGrid(int selected, string[] texts, int xCount, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(texts), xCount, GUI.skin.button, options);
        }

        public static int SelectionGrid(int selected, Texture[] images, int xCount, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(images), xCount, GUI.skin.button, options);
        }

        public static int SelectionGrid(int selected, GUIContent[] content, int xCount, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, content, xCount, GUI.skin.button, options);
        }

        public static int SelectionGrid(int selected, string[] texts, int xCount, GUIStyle style, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(texts), xCount, style, options);
        }

        public static int SelectionGrid(int selected, Texture[] images, int xCount, GUIStyle style, params GUILayoutOption[] options)
        {
            return SelectionGrid(selected, GUIContent.Temp(images), xCount, style, options);
        }

        public static int SelectionGrid(int selected, GUIContent[] contents, int xCount, GUIStyle style, params GUILayoutOption[] options)
        {
            return GUI.SelectionGrid(GUIGridEntry.GetGridRect(contents, xCount, style, options), selected, contents, xCount, style);
        }

        // Measured placeholders for sliders and scrollbars.
        const string kSliderPlaceholder = "mmmm";
        const string kVerticalSliderPlaceholder = "\n\n\n\n\n";
        const string kVerticalScrollbarPlaceholder = "\n\n\n\n";

        public static float HorizontalSlider(float value, float leftValue, float rightValue, params GUILayoutOption[] options)
        {
            return HorizontalSlider(value, leftValue, rightValue, GUI.skin.horizontalSlider, GUI.skin.horizontalSliderThumb, options);
        }

        public static float HorizontalSlider(float value, float leftValue, float rightValue, GUIStyle slider, GUIStyle thumb, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kSliderPlaceholder), slider, options);
            return GUI.HorizontalSlider(position, value, leftValue, rightValue, slider, thumb);
        }

        public static float VerticalSlider(float value, float topValue, float bottomValue, params GUILayoutOption[] options)
        {
            return VerticalSlider(value, topValue, bottomValue, GUI.skin.verticalSlider, GUI.skin.verticalSliderThumb, options);
        }

        public static float VerticalSlider(float value, float topValue, float bottomValue, GUIStyle slider, GUIStyle thumb, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kVerticalSliderPlaceholder), slider, options);
            return GUI.VerticalSlider(position, value, topValue, bottomValue, slider, thumb);
        }

        public static float HorizontalScrollbar(float value, float size, float leftValue, float rightValue, params GUILayoutOption[] options)
        {
            return HorizontalScrollbar(value, size, leftValue, rightValue, GUI.skin.horizontalScrollbar, options);
        }

        public static float HorizontalScrollbar(float value, float size, float leftValue, float rightValue, GUIStyle style, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kSliderPlaceholder), style, options);
            return GUI.HorizontalScrollbar(position, value, size, leftValue, rightValue, style);
        }

        public static float VerticalScrollbar(float value, float size, float topValue, float bottomValue, params GUILayoutOption[] options)
        {
            return VerticalScrollbar(value, size, topValue, bottomValue, GUI.skin.verticalScrollbar, options);
        }

        public static float VerticalScrollbar(float value, float size, float topValue, float bottomValue, GUIStyle style, params GUILayoutOption[] options)
        {
            Rect position = GUILayoutUtility.GetRect(GUIContent.Temp(kVerticalScrollbarPlaceholder), style, options);
            return GUI.VerticalScrollbar(position, value, size, topValue, bottomValue, style);
        }

        public static void Space(float pixels)
        {
            GUIUtility.CheckOnGUI();
            if (GUILayoutUtility.current.topLevel.isVertical)
                GUILayoutUtility.GetRect(0, pixels, GUILayoutUtility.spaceStyle, Height(pixels));
            else
                GUILayoutUtility.GetRect(pixels, 0, GUILayoutUtility.spaceStyle, Width(pixels));
        }

        public static void FlexibleSpace()
        {
            GUIUtility.CheckOnGUI();
            GUILayoutOption option = GUILayoutUtility.current.topLevel.isVertical ? ExpandHeight(true) : ExpandWidth(true);
            option.value = 10000;
            GUILayoutUtility.GetRect(0, 0, GUILayoutUtility.spaceStyle, option);
        }

        public static void BeginHorizontal(params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.none, GUIStyle.none, options);
        }

        public static void BeginHorizontal(GUIStyle style, params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.none, style, options);
        }

        public static void BeginHorizontal(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.Temp(text), style, options);
        }

        public static void BeginHorizontal(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginHorizontal(GUIContent.Temp(image), style, options);
        }

        public static void BeginHorizontal(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            GUILayoutGroup g = GUILayoutUtility.BeginLayoutGroup(style, options, typeof(GUILayoutGroup));
            g.isVertical = false;
            if (!ReferenceEquals(style, GUIStyle.none))
                GUI.Box(g.rect, content, style);
        }

        public static void EndHorizontal()
        {
            GUILayoutUtility.EndLayoutGroup();
        }

        public static void BeginVertical(params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.none, GUIStyle.none, options);
        }

        public static void BeginVertical(GUIStyle style, params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.none, style, options);
        }

        public static void BeginVertical(string text, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.Temp(text), style, options);
        }

        public static void BeginVertical(Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            BeginVertical(GUIContent.Temp(image), style, options);
        }

        public static void BeginVertical(GUIContent content, GUIStyle style, params GUILayoutOption[] options)
        {
            GUILayoutGroup g = GUILayoutUtility.BeginLayoutGroup(style, options, typeof(GUILayoutGroup));
            g.isVertical = true;
            if (!ReferenceEquals(style, GUIStyle.none))
                GUI.Box(g.rect, content, style);
        }

        public static void EndVertical()
        {
            GUILayoutUtility.EndLayoutGroup();
        }

        public static void BeginArea(Rect screenRect)
        {
            BeginArea(screenRect, GUIContent.none, GUIStyle.none);
        }

        public static void BeginArea(Rect screenRect, string text)
        {
            BeginArea(screenRect, GUIContent.Temp(text), GUIStyle.none);
        }

        public static void BeginArea(Rect screenRect, Texture image)
        {
            BeginArea(screenRect, GUIContent.Temp(image), GUIStyle.none);
        }

        public static void BeginArea(Rect screenRect, GUIContent content)
        {
            BeginArea(screenRect, content, GUIStyle.none);
        }

        public static void BeginArea(Rect screenRect, GUIStyle style)
        {
            BeginArea(screenRect, GUIContent.none, style);
        }

        public static void BeginArea(Rect screenRect, string text, GUIStyle style)
        {
            BeginArea(screenRect, GUIContent.Temp(text), style);
        }

        public static void BeginArea(Rect screenRect, Texture image, GUIStyle style)
        {
            BeginArea(screenRect, GUIContent.Temp(image), style);
        }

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

        public static void EndArea()
        {
            GUIUtility.CheckOnGUI();
            if (Event.current.type == EventType.Used)
                return;
            GUILayoutUtility.EndLayoutGroup();
            GUI.EndGroup();
        }

        public static Vector2 BeginScrollView(Vector2 scrollPosition, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, false, false, GUI.skin.horizontalScrollbar, GUI.skin.verticalScrollbar, GUI.skin.scrollView, options);
        }

        public static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, alwaysShowHorizontal, alwaysShowVertical, GUI.skin.horizontalScrollbar, GUI.skin.verticalScrollbar, GUI.skin.scrollView, options);
        }

        public static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, false, false, horizontalScrollbar, verticalScrollbar, GUI.skin.scrollView, options);
        }

        public static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle style)
        {
            return BeginScrollView(scrollPosition, style, null);
        }

        public static Vector2 BeginScrollView(Vector2 scrollPosition, GUIStyle style, params GUILayoutOption[] options)
        {
            string name = style.name;
            GUIStyle vertical = GUI.skin.FindStyle(name + "VerticalScrollbar") ?? GUI.skin.verticalScrollbar;
            GUIStyle horizontal = GUI.skin.FindStyle(name + "HorizontalScrollbar") ?? GUI.skin.horizontalScrollbar;
            return BeginScrollView(scrollPosition, false, false, horizontal, vertical, style, options);
        }

        public static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                              GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, params GUILayoutOption[] options)
        {
            return BeginScrollView(scrollPosition, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar, verticalScrollbar, GUI.skin.scrollView, options);
        }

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

        public static void EndScrollView()
        {
            EndScrollView(true);
        }

        internal static void EndScrollView(bool handleScrollWheel)
        {
            GUILayoutUtility.EndLayoutGroup();
            GUI.EndScrollView(handleScrollWheel);
        }

        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, string text, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(text), GUI.skin.window, options);
        }

        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, Texture image, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(image), GUI.skin.window, options);
        }

        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, GUIContent content, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, content, GUI.skin.window, options);
        }

        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, string text, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(text), style, options);
        }

        public static Rect Window(int id, Rect screenRect, GUI.WindowCallback func, Texture image, GUIStyle style, params GUILayoutOption[] options)
        {
            return DoWindow(id, screenRect, func, GUIContent.Temp(image), style, options);
        }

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

        public static GUILayoutOption Width(float width)
        {
            return new GUILayoutOption(GUILayoutOptionKind.FixedWidth, width);
        }

        public static GUILayoutOption MinWidth(float minWidth)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MinWidth, minWidth);
        }

        public static GUILayoutOption MaxWidth(float maxWidth)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MaxWidth, maxWidth);
        }

        public static GUILayoutOption Height(float height)
        {
            return new GUILayoutOption(GUILayoutOptionKind.FixedHeight, height);
        }

        public static GUILayoutOption MinHeight(float minHeight)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MinHeight, minHeight);
        }

        public static GUILayoutOption MaxHeight(float maxHeight)
        {
            return new GUILayoutOption(GUILayoutOptionKind.MaxHeight, maxHeight);
        }

        public static GUILayoutOption ExpandWidth(bool expand)
        {
            return new GUILayoutOption(GUILayoutOptionKind.StretchWidth, expand ? 1 : 0);
        }

        public static GUILayoutOption ExpandHeight(bool expand)
        {
            return new GUILayoutOption(GUILayoutOptionKind.StretchHeight, expand ? 1 : 0);
        }
    }
}
