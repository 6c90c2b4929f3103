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
}
