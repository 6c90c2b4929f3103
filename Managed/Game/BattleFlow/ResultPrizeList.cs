using System;

// The grid of the prize list before a paid spin, and its scrolling by drag.
public struct ResultPrizeList
{
    public int columns;
    public int rows;
    public float lowestScroll;

    public static ResultPrizeList For(int count, float areaWidth, float areaHeight, float cellWidth,
        float cellHeight, float pitchX, float pitchY)
    {
        ResultPrizeList g = new ResultPrizeList();
        g.columns = Math.Max(1, (int)Math.Floor((areaWidth - cellWidth) / pitchX) + 1);
        g.rows = count > 0 ? (count + g.columns - 1) / g.columns : 0;
        g.lowestScroll = areaHeight - ((g.rows - 1) * pitchY + cellHeight);
        return g;
    }

    public bool Scrolls { get { return lowestScroll < 0; } }

    public float Drag(float scrollY, float deltaY)
    {
        if (!Scrolls)
            return 0;
        float y = scrollY + deltaY;
        return y < lowestScroll ? lowestScroll : y > 0 ? 0 : y;
    }

    // The first row whose cells can show at a scroll offset.
    public int FirstVisibleRow(float scrollY, float pitchY)
    {
        return Math.Max(0, (int)Math.Floor(-scrollY / pitchY));
    }
}
