using System;

namespace VornaEngine
{
    // The entry of a selection grid, sized from its buttons.
    internal sealed class GUIGridEntry : GUILayoutEntry
    {
        public int count;
        public int xCount;
        public float minButtonWidth = -1f;
        public float maxButtonWidth = -1f;
        public float minButtonHeight = -1f;
        public float maxButtonHeight = -1f;

        public int rows
        {
            get
            {
                int r = count / xCount;
                return count % xCount != 0 ? r + 1 : r;
            }
        }

        public GUIGridEntry(GUIContent[] contents, int xCount, GUIStyle buttonStyle, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
            count = contents.Length;
            this.xCount = xCount;
            ApplyStyleSettings(buttonStyle);
            ApplyOptions(options);
            if (xCount == 0 || count == 0)
                return;
            GUIStyle s = style;
            int horizontalSpacing = Math.Max(s.margin.left, s.margin.right) * (xCount - 1);
            int verticalSpacing = Math.Max(s.margin.top, s.margin.bottom) * (rows - 1);
            if (s.fixedWidth != 0f)
                minButtonWidth = maxButtonWidth = s.fixedWidth;
            if (s.fixedHeight != 0f)
                minButtonHeight = maxButtonHeight = s.fixedHeight;
            if (minButtonWidth == -1f)
            {
                if (minWidth != 0f)
                    minButtonWidth = (float)(((double)minWidth - horizontalSpacing) / xCount);
                if (maxWidth != 0f)
                    maxButtonWidth = (float)(((double)maxWidth - horizontalSpacing) / xCount);
            }
            if (minButtonHeight == -1f)
            {
                if (minHeight != 0f)
                    minButtonHeight = (float)(((double)minHeight - verticalSpacing) / rows);
                if (maxHeight != 0f)
                    maxButtonHeight = (float)(((double)maxHeight - verticalSpacing) / rows);
            }
            if (minButtonWidth == -1f || maxButtonWidth == -1f || minButtonHeight == -1f || maxButtonHeight == -1f)
            {
                float calcWidth = 0f, calcHeight = 0f;
                foreach (GUIContent content in contents)
                {
                    Vector2 size = s.CalcSize(content);
                    calcWidth = Math.Max(calcWidth, size.x);
                    calcHeight = Math.Max(calcHeight, size.y);
                }
                if (minButtonWidth == -1f)
                    minButtonWidth = maxButtonWidth != -1f ? Math.Min(calcWidth, maxButtonWidth) : calcWidth;
                if (maxButtonWidth == -1f)
                    maxButtonWidth = minButtonWidth != -1f ? Math.Max(calcWidth, minButtonWidth) : calcWidth;
                if (minButtonHeight == -1f)
                    minButtonHeight = maxButtonHeight != -1f ? Math.Min(calcHeight, maxButtonHeight) : calcHeight;
                if (maxButtonHeight == -1f)
                    maxButtonHeight = minButtonHeight != -1f ? Math.Max(calcHeight, minButtonHeight) : calcHeight;
            }
            minWidth = (float)((double)minButtonWidth * xCount + horizontalSpacing);
            maxWidth = (float)((double)maxButtonWidth * xCount + horizontalSpacing);
            minHeight = (float)((double)minButtonHeight * rows + verticalSpacing);
            maxHeight = (float)((double)maxButtonHeight * rows + verticalSpacing);
        }

        public static Rect GetGridRect(GUIContent[] contents, int xCount, GUIStyle style, GUILayoutOption[] options)
        {
            switch (Event.current.type)
            {
                case EventType.Layout:
                    GUILayoutUtility.current.topLevel.Add(new GUIGridEntry(contents, xCount, style, options));
                    return new Rect(0, 0, 0, 0);
                case EventType.Used:
                    return placeholderRect;
                default:
                    return GUILayoutUtility.current.topLevel.GetNext().rect;
            }
        }
    }
}
