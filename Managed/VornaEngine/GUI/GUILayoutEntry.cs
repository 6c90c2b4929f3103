using System.Text;

namespace VornaEngine
{
    // One rectangle request of the layout: its bounds, stretch weights and the rectangle it got.
    internal class GUILayoutEntry
    {
        private GUIStyle m_Style;
        public float minWidth;
        public float maxWidth;
        public float minHeight;
        public float maxHeight;
        public Rect rect = new Rect(0, 0, 0, 0);
        public int stretchWidth;
        public int stretchHeight;

        internal static readonly Rect placeholderRect = new Rect(0, 0, 1, 1);
        protected static int indentLevel;

        public GUILayoutEntry(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style)
        {
            this.minWidth = minWidth;
            this.maxWidth = maxWidth;
            this.minHeight = minHeight;
            this.maxHeight = maxHeight;
            if (style == null)
                style = GUIStyle.none;
            this.style = style;
        }

        // A missing style is taken as the empty one here too, so its settings can be read.
        public GUILayoutEntry(float minWidth, float maxWidth, float minHeight, float maxHeight, GUIStyle style, GUILayoutOption[] options)
            : this(minWidth, maxWidth, minHeight, maxHeight, style)
        {
            ApplyOptions(options);
        }

        public GUIStyle style
        {
            get { return m_Style; }
            set
            {
                m_Style = value;
                ApplyStyleSettings(value);
            }
        }

        public virtual RectOffset margin
        {
            get { return m_Style.margin; }
        }

        public virtual void CalcWidth()
        {
        }

        public virtual void CalcHeight()
        {
        }

        public virtual void SetHorizontal(float x, float width)
        {
            rect.x = x;
            rect.width = width;
        }

        public virtual void SetVertical(float y, float height)
        {
            rect.y = y;
            rect.height = height;
        }

        protected virtual void ApplyStyleSettings(GUIStyle style)
        {
            stretchWidth = style.fixedWidth == 0f && style.stretchWidth ? 1 : 0;
            stretchHeight = style.fixedHeight == 0f && style.stretchHeight ? 1 : 0;
            m_Style = style;
        }

        public virtual void ApplyOptions(GUILayoutOption[] options)
        {
            if (options == null)
                return;
            foreach (GUILayoutOption option in options)
            {
                switch (option.kind)
                {
                    case GUILayoutOptionKind.FixedWidth:
                        minWidth = maxWidth = (float)option.value;
                        stretchWidth = 0;
                        break;
                    case GUILayoutOptionKind.FixedHeight:
                        minHeight = maxHeight = (float)option.value;
                        stretchHeight = 0;
                        break;
                    case GUILayoutOptionKind.MinWidth:
                        minWidth = (float)option.value;
                        if (maxWidth < minWidth)
                            maxWidth = minWidth;
                        break;
                    case GUILayoutOptionKind.MaxWidth:
                        maxWidth = (float)option.value;
                        if (minWidth > maxWidth)
                            minWidth = maxWidth;
                        stretchWidth = 0;
                        break;
                    case GUILayoutOptionKind.MinHeight:
                        minHeight = (float)option.value;
                        if (maxHeight < minHeight)
                            maxHeight = minHeight;
                        break;
                    case GUILayoutOptionKind.MaxHeight:
                        maxHeight = (float)option.value;
                        if (minHeight > maxHeight)
                            minHeight = maxHeight;
                        stretchHeight = 0;
                        break;
                    case GUILayoutOptionKind.StretchWidth:
                        stretchWidth = (int)option.value;
                        break;
                    case GUILayoutOptionKind.StretchHeight:
                        stretchHeight = (int)option.value;
                        break;
                }
            }
            if (maxWidth != 0f && maxWidth < minWidth)
                maxWidth = minWidth;
            if (maxHeight != 0f && maxHeight < minHeight)
                maxHeight = minHeight;
        }

        protected static string Indent()
        {
            return new string(' ', indentLevel);
        }

        public override string ToString()
        {
            return Indent() + string.Format("{1}-{0} (x:{2}-{3}, y:{4}-{5})", m_Style != null ? m_Style.name : "NULL style", GetType(),
                                            rect.x, rect.xMax, rect.y, rect.yMax)
                   + "   -   W: " + minWidth + "-" + maxWidth + (stretchWidth != 0 ? "+" : "")
                   + ", H: " + minHeight + "-" + maxHeight + (stretchHeight != 0 ? "+" : "");
        }
    }
}
