using System;

namespace VornaEngine
{
    // The group of a scroll view: it may be smaller than its content and then needs scrollbars.
    internal sealed class GUIScrollGroup : GUILayoutGroup
    {
        public GUIStyle horizontalScrollbar;
        public GUIStyle verticalScrollbar;
        public float calcMinWidth;
        public float calcMaxWidth;
        public float calcMinHeight;
        public float calcMaxHeight;
        public float clientWidth;
        public float clientHeight;
        public bool allowHorizontalScroll = true;
        public bool allowVerticalScroll = true;
        public bool needsHorizontalScrollbar;
        public bool needsVerticalScrollbar;

        public override void CalcWidth()
        {
            float keptMin = minWidth, keptMax = maxWidth;
            if (allowHorizontalScroll)
            {
                minWidth = 0f;
                maxWidth = 0f;
            }
            base.CalcWidth();
            calcMinWidth = minWidth;
            calcMaxWidth = maxWidth;
            if (allowHorizontalScroll)
            {
                if (minWidth > 32f)
                    minWidth = 32f;
                if (keptMin != 0f)
                    minWidth = keptMin;
                if (keptMax != 0f)
                {
                    maxWidth = keptMax;
                    stretchWidth = 0;
                }
            }
        }

        public override void SetHorizontal(float x, float width)
        {
            float available = width;
            if (needsVerticalScrollbar)
                available = (float)((double)available - verticalScrollbar.fixedWidth - verticalScrollbar.margin.left);
            if (allowHorizontalScroll && available < calcMinWidth)
            {
                needsHorizontalScrollbar = true;
                minWidth = calcMinWidth;
                maxWidth = calcMaxWidth;
                base.SetHorizontal(x, calcMinWidth);
                rect.width = width;
                clientWidth = calcMinWidth;
            }
            else
            {
                needsHorizontalScrollbar = false;
                if (allowHorizontalScroll)
                {
                    minWidth = calcMinWidth;
                    maxWidth = calcMaxWidth;
                }
                base.SetHorizontal(x, available);
                rect.width = width;
                clientWidth = available;
            }
        }

        public override void CalcHeight()
        {
            float keptMin = minHeight, keptMax = maxHeight;
            if (allowVerticalScroll)
            {
                minHeight = 0f;
                maxHeight = 0f;
            }
            base.CalcHeight();
            calcMinHeight = minHeight;
            calcMaxHeight = maxHeight;
            if (needsHorizontalScrollbar)
            {
                float bar = (float)((double)horizontalScrollbar.fixedHeight + horizontalScrollbar.margin.top);
                minHeight += bar;
                maxHeight += bar;
            }
            if (allowVerticalScroll)
            {
                if (minHeight > 32f)
                    minHeight = 32f;
                if (keptMin != 0f)
                    minHeight = keptMin;
                if (keptMax != 0f)
                {
                    maxHeight = keptMax;
                    stretchHeight = 0;
                }
            }
        }

        public override void SetVertical(float y, float height)
        {
            float available = height;
            if (needsHorizontalScrollbar)
                available = (float)((double)available - horizontalScrollbar.fixedHeight - horizontalScrollbar.margin.top);
            if (allowVerticalScroll && available < calcMinHeight)
            {
                if (!needsHorizontalScrollbar && !needsVerticalScrollbar)
                {
                    clientWidth = (float)((double)rect.width - verticalScrollbar.fixedWidth - verticalScrollbar.margin.left);
                    if (clientWidth < calcMinWidth)
                        clientWidth = calcMinWidth;
                    float keptWidth = rect.width;
                    SetHorizontal(rect.x, clientWidth);
                    CalcHeight();
                    rect.width = keptWidth;
                }
                float keptMin = minHeight, keptMax = maxHeight;
                minHeight = calcMinHeight;
                maxHeight = calcMaxHeight;
                base.SetVertical(y, calcMinHeight);
                minHeight = keptMin;
                maxHeight = keptMax;
                rect.height = height;
                clientHeight = calcMinHeight;
            }
            else
            {
                if (allowVerticalScroll)
                {
                    minHeight = calcMinHeight;
                    maxHeight = calcMaxHeight;
                }
                base.SetVertical(y, available);
                rect.height = height;
                clientHeight = available;
            }
        }
    }

    // A text whose height follows the width it gets.
    internal sealed class GUIWordWrapEntry : GUILayoutEntry
    {
        public GUIContent content;
        public float forcedMinHeight;
        public float forcedMaxHeight;

        public GUIWordWrapEntry(GUIStyle style, GUIContent content, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, style)
        {
            this.content = new GUIContent(content);
            ApplyOptions(options);
            forcedMinHeight = minHeight;
            forcedMaxHeight = maxHeight;
        }

        public override void CalcWidth()
        {
            if (minWidth != 0f && maxWidth != 0f)
                return;
            float min, max;
            style.CalcMinMaxWidth(content, out min, out max);
            if (minWidth == 0f)
                minWidth = min;
            if (maxWidth == 0f)
                maxWidth = max;
        }

        public override void CalcHeight()
        {
            if (forcedMinHeight != 0f && forcedMaxHeight != 0f)
                return;
            float h = style.CalcHeight(content, rect.width);
            minHeight = forcedMinHeight == 0f ? h : forcedMinHeight;
            maxHeight = forcedMaxHeight == 0f ? h : forcedMaxHeight;
        }
    }

    // An entry of a fixed width-to-height ratio.
    internal sealed class GUIAspectEntry : GUILayoutEntry
    {
        public float aspect;

        public GUIAspectEntry(float aspect, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
            this.aspect = aspect;
            ApplyOptions(options);
        }

        public override void CalcHeight()
        {
            minHeight = maxHeight = (float)(rect.width / (double)aspect);
        }
    }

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

    public partial class GUILayoutUtility
    {
        static partial void CreateWordWrapEntry(GUIStyle style, GUIContent content, GUILayoutOption[] options, ref GUILayoutEntry entry)
        {
            entry = new GUIWordWrapEntry(style, content, options);
        }

        static partial void CreateAspectEntry(float aspect, GUILayoutOption[] options, ref GUILayoutEntry entry)
        {
            entry = new GUIAspectEntry(aspect, options);
        }
    }
}
