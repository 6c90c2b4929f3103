using System;
using System.Collections.Generic;
using System.Text;

namespace VornaEngine
{
    // A column or a row of entries, measured in a width pass and then a height pass.
    internal class GUILayoutGroup : GUILayoutEntry
    {
        public List<GUILayoutEntry> entries = new List<GUILayoutEntry>();
        private RectOffset m_Margin = new RectOffset();
        public bool isVertical = true;
        public bool resetCoords;
        public float spacing;
        public bool isWindow;
        public int windowID = -1;
        protected int m_Cursor;
        protected int m_StretchableCountX = 100;
        protected int m_StretchableCountY = 100;
        protected bool m_UserSpecifiedWidth;
        protected bool m_UserSpecifiedHeight;
        protected float m_ChildMinWidth = 100f;
        protected float m_ChildMaxWidth = 100f;
        protected float m_ChildMinHeight = 100f;
        protected float m_ChildMaxHeight = 100f;

        public GUILayoutGroup()
            : base(0f, 0f, 0f, 0f, GUIStyle.none)
        {
        }

        public GUILayoutGroup(GUIStyle style, GUILayoutOption[] options)
            : base(0f, 0f, 0f, 0f, style)
        {
            if (options != null)
                ApplyOptions(options);
            RectOffset m = this.style.margin;
            m_Margin.left = m.left;
            m_Margin.right = m.right;
            m_Margin.top = m.top;
            m_Margin.bottom = m.bottom;
        }

        public override RectOffset margin
        {
            get { return m_Margin; }
        }

        protected override void ApplyStyleSettings(GUIStyle style)
        {
            base.ApplyStyleSettings(style);
            RectOffset m = style.margin;
            m_Margin.left = m.left;
            m_Margin.right = m.right;
            m_Margin.top = m.top;
            m_Margin.bottom = m.bottom;
        }

        public override void ApplyOptions(GUILayoutOption[] options)
        {
            if (options == null)
                return;
            base.ApplyOptions(options);
            foreach (GUILayoutOption option in options)
            {
                switch (option.kind)
                {
                    case GUILayoutOptionKind.FixedWidth:
                    case GUILayoutOptionKind.MinWidth:
                    case GUILayoutOptionKind.MaxWidth:
                        m_UserSpecifiedWidth = true;
                        break;
                    case GUILayoutOptionKind.FixedHeight:
                    case GUILayoutOptionKind.MinHeight:
                    case GUILayoutOptionKind.MaxHeight:
                        m_UserSpecifiedHeight = true;
                        break;
                    case GUILayoutOptionKind.Spacing:
                        spacing = (int)option.value;
                        break;
                }
            }
        }

        public void ResetCursor()
        {
            m_Cursor = 0;
        }

        public Rect PeekNext()
        {
            if (m_Cursor < entries.Count)
                return entries[m_Cursor].rect;
            throw PastTheEnd();
        }

        public GUILayoutEntry GetNext()
        {
            if (m_Cursor < entries.Count)
                return entries[m_Cursor++];
            throw PastTheEnd();
        }

        ArgumentException PastTheEnd()
        {
            return new ArgumentException("Getting control " + m_Cursor + "'s position in a group with only " + entries.Count
                                         + " controls when doing " + CurrentTypeName() + "\nAborting");
        }

        static string CurrentTypeName()
        {
            Event current = Event.current;
            return current != null ? current.type.ToString() : "no event";
        }

        public Rect GetLastRect()
        {
            if (m_Cursor == 0)
            {
                Debug.LogError("You cannot call GetLast immediately after beginning a group.");
                return placeholderRect;
            }
            if (m_Cursor <= entries.Count)
                return entries[m_Cursor - 1].rect;
            Debug.LogError("Getting control " + m_Cursor + "'s position in a group with only " + entries.Count
                           + " controls when doing " + CurrentTypeName());
            return placeholderRect;
        }

        public void Add(GUILayoutEntry e)
        {
            entries.Add(e);
        }

        static bool IsSpace(GUILayoutEntry e)
        {
            return e.style == GUILayoutUtility.spaceStyle;
        }

        internal static float Clamp(float v, float min, float max)
        {
            if (v < min)
                return min;
            return v > max ? max : v;
        }

        static float Lerp(float a, float b, float t)
        {
            return (float)(a + ((double)b - a) * Clamp(t, 0f, 1f));
        }

        public override void CalcWidth()
        {
            RectOffset padding = style.padding;
            if (entries.Count == 0)
            {
                maxWidth = minWidth = padding.horizontal;
                return;
            }
            int leftMargin = 0, rightMargin = 0;
            m_ChildMinWidth = 0f;
            m_ChildMaxWidth = 0f;
            m_StretchableCountX = 0;
            bool first = true;
            if (isVertical)
            {
                foreach (GUILayoutEntry e in entries)
                {
                    e.CalcWidth();
                    RectOffset m = e.margin;
                    if (!IsSpace(e))
                    {
                        if (first)
                        {
                            leftMargin = m.left;
                            rightMargin = m.right;
                            first = false;
                        }
                        else
                        {
                            leftMargin = Math.Min(m.left, leftMargin);
                            rightMargin = Math.Min(m.right, rightMargin);
                        }
                        m_ChildMinWidth = Mathf.Max((float)((double)e.minWidth + m.horizontal), m_ChildMinWidth);
                        m_ChildMaxWidth = Mathf.Max((float)((double)e.maxWidth + m.horizontal), m_ChildMaxWidth);
                    }
                    m_StretchableCountX += e.stretchWidth;
                }
                m_ChildMinWidth = (float)((double)m_ChildMinWidth - (leftMargin + rightMargin));
                m_ChildMaxWidth = (float)((double)m_ChildMaxWidth - (leftMargin + rightMargin));
            }
            else
            {
                int lastMargin = 0;
                foreach (GUILayoutEntry e in entries)
                {
                    e.CalcWidth();
                    RectOffset m = e.margin;
                    if (!IsSpace(e))
                    {
                        int gap;
                        if (first)
                        {
                            gap = 0;
                            first = false;
                        }
                        else
                            gap = Math.Max(lastMargin, m.left);
                        m_ChildMinWidth = (float)((double)m_ChildMinWidth + e.minWidth + spacing + gap);
                        m_ChildMaxWidth = (float)((double)m_ChildMaxWidth + e.maxWidth + spacing + gap);
                        lastMargin = m.right;
                    }
                    else
                    {
                        m_ChildMinWidth = (float)((double)m_ChildMinWidth + e.minWidth);
                        m_ChildMaxWidth = (float)((double)m_ChildMaxWidth + e.maxWidth);
                    }
                    m_StretchableCountX += e.stretchWidth;
                }
                m_ChildMinWidth = (float)((double)m_ChildMinWidth - spacing);
                m_ChildMaxWidth = (float)((double)m_ChildMaxWidth - spacing);
                leftMargin = entries[0].margin.left;
                rightMargin = lastMargin;
            }
            float leftPad, rightPad;
            if (style != GUIStyle.none || m_UserSpecifiedHeight)
            {
                leftPad = Math.Max(padding.left, leftMargin);
                rightPad = Math.Max(padding.right, rightMargin);
            }
            else
            {
                m_Margin.left = leftMargin;
                m_Margin.right = rightMargin;
                leftPad = rightPad = 0f;
            }
            minWidth = Mathf.Max(minWidth, (float)((double)m_ChildMinWidth + leftPad + rightPad));
            if (maxWidth == 0f)
            {
                stretchWidth += m_StretchableCountX + (style.stretchWidth ? 1 : 0);
                maxWidth = (float)((double)m_ChildMaxWidth + leftPad + rightPad);
            }
            else
                stretchWidth = 0;
            maxWidth = Mathf.Max(maxWidth, minWidth);
            if (style.fixedWidth != 0f)
            {
                maxWidth = minWidth = style.fixedWidth;
                stretchWidth = 0;
            }
        }

        public override void SetHorizontal(float x, float width)
        {
            base.SetHorizontal(x, width);
            if (resetCoords)
                x = 0f;
            RectOffset padding = style.padding;
            if (isVertical)
            {
                if (style != GUIStyle.none)
                {
                    foreach (GUILayoutEntry e in entries)
                    {
                        float offsetLeft = Math.Max(e.margin.left, padding.left);
                        float childX = x + offsetLeft;
                        float childWidth = (float)((double)width - Math.Max(e.margin.right, padding.right) - offsetLeft);
                        PlaceAcross(e, childX, childWidth, true);
                    }
                }
                else
                {
                    float x0 = x - margin.left;
                    float width0 = (float)((double)width + margin.horizontal);
                    foreach (GUILayoutEntry e in entries)
                        PlaceAcross(e, x0 + e.margin.left, (float)((double)width0 - e.margin.horizontal), true);
                }
                return;
            }
            if (style != GUIStyle.none)
            {
                float padLeft = padding.left, padRight = padding.right;
                if (entries.Count != 0)
                {
                    padLeft = Mathf.Max(padLeft, entries[0].margin.left);
                    padRight = Mathf.Max(padRight, entries[entries.Count - 1].margin.right);
                }
                x += padLeft;
                width = (float)((double)width - ((double)padRight + padLeft));
            }
            float toDistribute = (float)((double)width - (double)spacing * (entries.Count - 1));
            float t = 0f;
            if (m_ChildMinWidth != m_ChildMaxWidth)
                t = Clamp((float)(((double)toDistribute - m_ChildMinWidth) / ((double)m_ChildMaxWidth - m_ChildMinWidth)), 0f, 1f);
            float perStretch = 0f;
            if (toDistribute > m_ChildMaxWidth && m_StretchableCountX > 0)
                perStretch = (float)(((double)toDistribute - m_ChildMaxWidth) / m_StretchableCountX);
            int lastMargin = 0;
            bool first = true;
            foreach (GUILayoutEntry e in entries)
            {
                float size = (float)(Lerp(e.minWidth, e.maxWidth, t) + (double)perStretch * e.stretchWidth);
                if (!IsSpace(e))
                {
                    int leading = first ? 0 : e.margin.left;
                    first = false;
                    x += Math.Max(lastMargin, leading);
                    lastMargin = e.margin.right;
                }
                e.SetHorizontal(Mathf.Round(x), Mathf.Round(size));
                x = (float)((double)x + size + spacing);
            }
        }

        static void PlaceAcross(GUILayoutEntry e, float position, float size, bool horizontal)
        {
            if (horizontal)
            {
                if (e.stretchWidth != 0)
                    e.SetHorizontal(position, size);
                else
                    e.SetHorizontal(position, Clamp(size, e.minWidth, e.maxWidth));
            }
            else
            {
                if (e.stretchHeight != 0)
                    e.SetVertical(position, size);
                else
                    e.SetVertical(position, Clamp(size, e.minHeight, e.maxHeight));
            }
        }

        public override void CalcHeight()
        {
            RectOffset padding = style.padding;
            if (entries.Count == 0)
            {
                maxHeight = minHeight = padding.vertical;
                return;
            }
            int topMargin = 0, bottomMargin = 0;
            m_ChildMinHeight = 0f;
            m_ChildMaxHeight = 0f;
            m_StretchableCountY = 0;
            bool first = true;
            if (isVertical)
            {
                int lastMargin = 0;
                foreach (GUILayoutEntry e in entries)
                {
                    e.CalcHeight();
                    RectOffset m = e.margin;
                    if (!IsSpace(e))
                    {
                        int gap;
                        if (first)
                        {
                            gap = 0;
                            first = false;
                        }
                        else
                            gap = Math.Max(lastMargin, m.top);
                        m_ChildMinHeight = (float)((double)m_ChildMinHeight + e.minHeight + spacing + gap);
                        m_ChildMaxHeight = (float)((double)m_ChildMaxHeight + e.maxHeight + spacing + gap);
                        lastMargin = m.bottom;
                    }
                    else
                    {
                        m_ChildMinHeight = (float)((double)m_ChildMinHeight + e.minHeight);
                        m_ChildMaxHeight = (float)((double)m_ChildMaxHeight + e.maxHeight);
                    }
                    m_StretchableCountY += e.stretchHeight;
                }
                m_ChildMinHeight = (float)((double)m_ChildMinHeight - spacing);
                m_ChildMaxHeight = (float)((double)m_ChildMaxHeight - spacing);
                topMargin = entries[0].margin.top;
                bottomMargin = lastMargin;
            }
            else
            {
                foreach (GUILayoutEntry e in entries)
                {
                    e.CalcHeight();
                    RectOffset m = e.margin;
                    if (!IsSpace(e))
                    {
                        if (first)
                        {
                            topMargin = m.top;
                            bottomMargin = m.bottom;
                            first = false;
                        }
                        else
                        {
                            topMargin = Math.Min(m.top, topMargin);
                            bottomMargin = Math.Min(m.bottom, bottomMargin);
                        }
                        m_ChildMinHeight = Mathf.Max(e.minHeight, m_ChildMinHeight);
                        m_ChildMaxHeight = Mathf.Max(e.maxHeight, m_ChildMaxHeight);
                    }
                    m_StretchableCountY += e.stretchHeight;
                }
            }
            float topPad, bottomPad;
            if (style != GUIStyle.none || m_UserSpecifiedWidth)
            {
                topPad = Math.Max(padding.top, topMargin);
                bottomPad = Math.Max(padding.bottom, bottomMargin);
            }
            else
            {
                m_Margin.top = topMargin;
                m_Margin.bottom = bottomMargin;
                topPad = bottomPad = 0f;
            }
            minHeight = Mathf.Max(minHeight, (float)((double)m_ChildMinHeight + topPad + bottomPad));
            if (maxHeight == 0f)
            {
                stretchHeight += m_StretchableCountY + (style.stretchHeight ? 1 : 0);
                maxHeight = (float)((double)m_ChildMaxHeight + topPad + bottomPad);
            }
            else
                stretchHeight = 0;
            maxHeight = Mathf.Max(maxHeight, minHeight);
            if (style.fixedHeight != 0f)
            {
                maxHeight = minHeight = style.fixedHeight;
                stretchHeight = 0;
            }
        }

        public override void SetVertical(float y, float height)
        {
            base.SetVertical(y, height);
            if (entries.Count == 0)
                return;
            if (resetCoords)
                y = 0f;
            RectOffset padding = style.padding;
            if (!isVertical)
            {
                if (style != GUIStyle.none)
                {
                    foreach (GUILayoutEntry e in entries)
                    {
                        float offsetTop = Math.Max(e.margin.top, padding.top);
                        float childY = y + offsetTop;
                        float childHeight = (float)((double)height - Math.Max(e.margin.bottom, padding.bottom) - offsetTop);
                        PlaceAcross(e, childY, childHeight, false);
                    }
                }
                else
                {
                    float y0 = y - margin.top;
                    float height0 = (float)((double)height + margin.vertical);
                    foreach (GUILayoutEntry e in entries)
                        PlaceAcross(e, y0 + e.margin.top, (float)((double)height0 - e.margin.vertical), false);
                }
                return;
            }
            if (style != GUIStyle.none)
            {
                float padTop = padding.top, padBottom = padding.bottom;
                padTop = Mathf.Max(padTop, entries[0].margin.top);
                padBottom = Mathf.Max(padBottom, entries[entries.Count - 1].margin.bottom);
                y += padTop;
                height = (float)((double)height - ((double)padBottom + padTop));
            }
            float toDistribute = (float)((double)height - (double)spacing * (entries.Count - 1));
            float t = 0f;
            if (m_ChildMinHeight != m_ChildMaxHeight)
                t = Clamp((float)(((double)toDistribute - m_ChildMinHeight) / ((double)m_ChildMaxHeight - m_ChildMinHeight)), 0f, 1f);
            float perStretch = 0f;
            if (toDistribute > m_ChildMaxHeight && m_StretchableCountY > 0)
                perStretch = (float)(((double)toDistribute - m_ChildMaxHeight) / m_StretchableCountY);
            int lastMargin = 0;
            bool first = true;
            foreach (GUILayoutEntry e in entries)
            {
                float size = (float)(Lerp(e.minHeight, e.maxHeight, t) + (double)perStretch * e.stretchHeight);
                if (!IsSpace(e))
                {
                    int leading = first ? 0 : e.margin.top;
                    first = false;
                    y += Math.Max(lastMargin, leading);
                    lastMargin = e.margin.bottom;
                }
                e.SetVertical(Mathf.Round(y), Mathf.Round(size));
                y = (float)((double)y + size + spacing);
            }
        }

        public override string ToString()
        {
            string indent = Indent();
            StringBuilder text = new StringBuilder();
            text.Append(base.ToString()).Append(" [").Append(m_ChildMinHeight).Append("]{\n");
            indentLevel += 4;
            foreach (GUILayoutEntry e in entries)
                text.Append(e.ToString()).Append(", \n");
            text.Append(indent).Append("}");
            indentLevel -= 4;
            return text.ToString();
        }
    }
}
