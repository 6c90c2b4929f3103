using System;

// Repetition and scroll settings of a panel.
[Serializable]
public class GUIScrollInfo
{
    public bool locked;
    public bool vertical;
    public float stepX;
    public float stepY;
    public int itemCount;
    public float startLimitX;
    public float startLimitY;
    public float endMarginX;
    public float endMarginY;
    public float offsetX;
    public float offsetY;
}
