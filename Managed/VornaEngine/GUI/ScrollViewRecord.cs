namespace VornaEngine
{
    // A scroll view's state between events; a change made here reaches the caller at its next begin.
    internal sealed class ScrollViewRecord
    {
        public Rect position;
        public Rect visibleRect;
        public Vector2 scrollPosition;
        public bool apply;
        public Rect lastScrollTarget;

        public ScrollViewRecord()
        {
        }

        internal void ScrollTo(Rect r)
        {
            lastScrollTarget = r;
            Rect v = new Rect(visibleRect.x + scrollPosition.x, visibleRect.y + scrollPosition.y, visibleRect.width, visibleRect.height);
            float vRight = (float)((double)v.x + v.width);
            float vBottom = (float)((double)v.y + v.height);
            float rRight = (float)((double)r.x + r.width);
            float rBottom = (float)((double)r.y + r.height);
            if (rRight > vRight)
                scrollPosition.x = (float)(scrollPosition.x + ((double)rRight - vRight));
            if (v.x > r.x)
                scrollPosition.x = (float)(scrollPosition.x - ((double)v.x - r.x));
            if (rBottom > vBottom)
                scrollPosition.y = (float)(scrollPosition.y + ((double)rBottom - vBottom));
            if (v.y > r.y)
                scrollPosition.y = (float)(scrollPosition.y - ((double)v.y - r.y));
            apply = true;
        }
    }
}
