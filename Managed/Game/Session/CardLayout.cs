using System;
using VornaEngine;

// The nine shared card rectangles: 0 frame, 1 portrait overlay, 2 small portrait, 3 body art,
// 4 framed border, 5 unused, 6 item border, 7 item icon, 8 count picture.
[Serializable]
public class CardLayout
{
    public Rect[] rects = new Rect[9];

    public Rect this[int index]
    {
        get { return rects != null && index >= 0 && index < rects.Length ? rects[index] : new Rect(0, 0, 0, 0); }
    }
}
