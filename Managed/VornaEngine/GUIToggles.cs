using System;

namespace VornaEngine
{
    // Toggles, toolbars and selection grids.
    public partial class GUI
    {
        public static bool Toggle(Rect position, bool value, string text)
        {
            return Toggle(position, value, GUIContent.Temp(text), s_Skin.toggle);
        }

        public static bool Toggle(Rect position, bool value, Texture image)
        {
            return Toggle(position, value, GUIContent.Temp(image), s_Skin.toggle);
        }

        public static bool Toggle(Rect position, bool value, GUIContent content)
        {
            return Toggle(position, value, content, s_Skin.toggle);
        }

        public static bool Toggle(Rect position, bool value, string text, GUIStyle style)
        {
            return Toggle(position, value, GUIContent.Temp(text), style);
        }

        public static bool Toggle(Rect position, bool value, Texture image, GUIStyle style)
        {
            return Toggle(position, value, GUIContent.Temp(image), style);
        }

        public static bool Toggle(Rect position, bool value, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            int id = GUIUtility.GetControlID(toggleHint, FocusType.Native, position);
            return ToggleCore(position, id, value, content, style);
        }

        internal static bool ToggleCore(Rect position, int id, bool value, GUIContent content, GUIStyle style)
        {
            GUIUtility.CheckOnGUI();
            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        GUIUtility.hotControl = id;
                        current.Use();
                    }
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl == id)
                    {
                        GUIUtility.hotControl = 0;
                        current.Use();
                        if (position.Contains(current.mousePosition))
                        {
                            changed = true;
                            return !value;
                        }
                    }
                    break;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                        current.Use();
                    break;
                case EventType.Repaint:
                    style.Draw(position, content, id, value);
                    break;
            }
            return value;
        }

        public static int Toolbar(Rect position, int selected, string[] texts)
        {
            return Toolbar(position, selected, GUIContent.Temp(texts), s_Skin.button);
        }

        public static int Toolbar(Rect position, int selected, Texture[] images)
        {
            return Toolbar(position, selected, GUIContent.Temp(images), s_Skin.button);
        }

        public static int Toolbar(Rect position, int selected, GUIContent[] content)
        {
            return Toolbar(position, selected, content, s_Skin.button);
        }

        public static int Toolbar(Rect position, int selected, string[] texts, GUIStyle style)
        {
            return Toolbar(position, selected, GUIContent.Temp(texts), style);
        }

        public static int Toolbar(Rect position, int selected, Texture[] images, GUIStyle style)
        {
            return Toolbar(position, selected, GUIContent.Temp(images), style);
        }

        public static int Toolbar(Rect position, int selected, GUIContent[] contents, GUIStyle style)
        {
            GUIStyle first, middle, last;
            FindButtonGridStyles(ref style, out first, out middle, out last, "left", "mid", "right");
            return ButtonGridCore(position, selected, contents, contents.Length, style, first, middle, last);
        }

        public static int SelectionGrid(Rect position, int selected, string[] texts, int xCount)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(texts), xCount, null);
        }

        public static int SelectionGrid(Rect position, int selected, Texture[] images, int xCount)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(images), xCount, null);
        }

        public static int SelectionGrid(Rect position, int selected, GUIContent[] content, int xCount)
        {
            return SelectionGrid(position, selected, content, xCount, null);
        }

        public static int SelectionGrid(Rect position, int selected, string[] texts, int xCount, GUIStyle style)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(texts), xCount, style);
        }

        public static int SelectionGrid(Rect position, int selected, Texture[] images, int xCount, GUIStyle style)
        {
            return SelectionGrid(position, selected, GUIContent.Temp(images), xCount, style);
        }

        public static int SelectionGrid(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style)
        {
            if (style == null)
                style = s_Skin.button;
            return ButtonGridCore(position, selected, contents, xCount, style, style, style, style);
        }

        internal static void FindButtonGridStyles(ref GUIStyle style, out GUIStyle firstStyle, out GUIStyle midStyle, out GUIStyle lastStyle,
                                                  string first, string mid, string last)
        {
            if (style == null)
                style = s_Skin.button;
            string name = style.name;
            midStyle = s_Skin.FindStyle(name + mid) ?? style;
            firstStyle = s_Skin.FindStyle(name + first) ?? midStyle;
            lastStyle = s_Skin.FindStyle(name + last) ?? midStyle;
        }

        internal static int CalcTotalHorizontalSpacing(int xCount, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            if (xCount < 2)
                return 0;
            if (xCount == 2)
                return Math.Max(firstStyle.margin.right, lastStyle.margin.left);
            int inner = Math.Max(midStyle.margin.right, midStyle.margin.left);
            return Math.Max(firstStyle.margin.right, midStyle.margin.left) + Math.Max(midStyle.margin.right, lastStyle.margin.left)
                   + inner * (xCount - 3);
        }

        internal static int ButtonGridCore(Rect position, int selected, GUIContent[] contents, int xCount, GUIStyle style,
                                           GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            GUIUtility.CheckOnGUI();
            int count = contents.Length;
            if (count == 0)
                return selected;
            int id = GUIUtility.GetControlID(buttonGridHint, FocusType.Native, position);
            int rows = count / xCount;
            if (count % xCount != 0)
                rows++;
            float horizontalSpacing = CalcTotalHorizontalSpacing(xCount, style, firstStyle, midStyle, lastStyle);
            float verticalSpacing = Math.Max(style.margin.top, style.margin.bottom) * (rows - 1);
            float buttonWidth = (float)(((double)position.width - horizontalSpacing) / xCount);
            float buttonHeight = (float)(((double)position.height - verticalSpacing) / rows);
            if (style.fixedWidth != 0f)
                buttonWidth = style.fixedWidth;
            if (style.fixedHeight != 0f)
                buttonHeight = style.fixedHeight;

            Event current = Event.current;
            switch (current.GetTypeForControl(id))
            {
                case EventType.MouseDown:
                    if (position.Contains(current.mousePosition))
                    {
                        Rect[] rects = CalcButtonRects(position, count, xCount, buttonWidth, buttonHeight, style, firstStyle, midStyle, lastStyle, false);
                        if (ButtonIndexAtPoint(rects, current.mousePosition, true) != -1)
                        {
                            GUIUtility.hotControl = id;
                            current.Use();
                        }
                    }
                    break;
                case EventType.MouseDrag:
                    if (GUIUtility.hotControl == id)
                        current.Use();
                    break;
                case EventType.MouseUp:
                    if (GUIUtility.hotControl == id)
                    {
                        GUIUtility.hotControl = 0;
                        current.Use();
                        changed = true;
                        Rect[] rects = CalcButtonRects(position, count, xCount, buttonWidth, buttonHeight, style, firstStyle, midStyle, lastStyle, false);
                        return ButtonIndexAtPoint(rects, current.mousePosition, true);
                    }
                    break;
                case EventType.Repaint:
                    DrawButtonGrid(position, id, selected, contents, count, xCount, buttonWidth, buttonHeight, style, firstStyle, midStyle, lastStyle);
                    break;
            }
            return selected;
        }

        static void DrawButtonGrid(Rect position, int id, int selected, GUIContent[] contents, int count, int xCount, float buttonWidth, float buttonHeight,
                                   GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            Event current = Event.current;
            GUIClip.Push(position);
            try
            {
                Rect[] rects = CalcButtonRects(new Rect(0, 0, position.width, position.height), count, xCount, buttonWidth, buttonHeight,
                                               style, firstStyle, midStyle, lastStyle, false);
                bool hot = GUIUtility.hotControl == id;
                int over = ButtonIndexAtPoint(rects, current.mousePosition, hot);
                if (GUIUtility.mouseUsed || position.Contains(current.mousePosition))
                    GUIUtility.mouseUsed = true;
                bool hoverAllowed = (GUIClip.enabled || hot) && (hot || GUIUtility.hotControl == 0);
                for (int i = 0; i < count; i++)
                {
                    if (i == selected)
                        continue;
                    GUIStyle buttonStyle = GridButtonStyle(i, count, style, firstStyle, midStyle, lastStyle);
                    buttonStyle.Draw(rects[i], contents[i], i == over && hoverAllowed, hot && enabled, false, false);
                }
                if (selected >= 0 && selected < count)
                {
                    GUIStyle buttonStyle = GridButtonStyle(selected, count, style, firstStyle, midStyle, lastStyle);
                    bool active = hot || (selected == over && GUIUtility.hotControl == 0);
                    buttonStyle.Draw(rects[selected], contents[selected], selected == over && hoverAllowed, active, true, false);
                }
            }
            finally
            {
                GUIClip.Pop();
            }
        }

        static GUIStyle GridButtonStyle(int i, int count, GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle)
        {
            if (count == 1)
                return style;
            if (i == 0)
                return firstStyle;
            if (i == count - 1)
                return lastStyle;
            return midStyle;
        }

        internal static Rect[] CalcButtonRects(Rect position, int count, int xCount, float buttonWidth, float buttonHeight,
                                               GUIStyle style, GUIStyle firstStyle, GUIStyle midStyle, GUIStyle lastStyle, bool addBorders)
        {
            Rect[] result = new Rect[count];
            float x = position.x;
            float y = position.y;
            int column = 0;
            GUIStyle currentStyle = count > 1 ? firstStyle : style;
            for (int i = 0; i < count; i++)
            {
                Rect r = new Rect(x, y, buttonWidth, buttonHeight);
                if (addBorders)
                    r = currentStyle.margin.Add(r);
                float left = Mathf.Round(r.x);
                r.width = Mathf.Round((float)((double)r.x + r.width)) - left;
                r.x = left;
                result[i] = r;
                GUIStyle nextStyle = i == count - 2 ? lastStyle : midStyle;
                x = (float)((double)x + buttonWidth + Math.Max(currentStyle.margin.right, nextStyle.margin.left));
                column++;
                if (column >= xCount)
                {
                    column = 0;
                    y = (float)((double)y + buttonHeight + Math.Max(style.margin.top, style.margin.bottom));
                    x = position.x;
                }
                currentStyle = nextStyle;
            }
            return result;
        }

        internal static int ButtonIndexAtPoint(Rect[] rects, Vector2 mousePosition, bool findNearest)
        {
            for (int i = 0; i < rects.Length; i++)
                if (rects[i].Contains(mousePosition))
                    return i;
            if (!findNearest)
                return -1;
            float best = 10000000f;
            int index = -1;
            for (int i = 0; i < rects.Length; i++)
            {
                Rect r = rects[i];
                Vector2 p = new Vector2(Mathf.Clamp(mousePosition.x, r.xMin, r.xMax), Mathf.Clamp(mousePosition.y, r.yMin, r.yMax));
                float d = (mousePosition - p).sqrMagnitude;
                if (d < best)
                {
                    best = d;
                    index = i;
                }
            }
            return index;
        }
    }
}
