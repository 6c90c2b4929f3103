using VornaEngine;

// The fit of a design space shown whole and centred in the screen, with equal bars on the two
// sides that are too long.
public static class DesignSpaceFit
{
    public const int Width = 960;
    public const int Height = 640;

    public static void Fit(int width, int height, int designWidth, int designHeight, out float scale, out Vector2 offset)
    {
        if ((long)designWidth * height < (long)designHeight * width)
        {
            scale = (float)height / designHeight;
            offset = new Vector2((width - designWidth * scale) / 2, 0);
        }
        else
        {
            scale = (float)width / designWidth;
            offset = new Vector2(0, (height - designHeight * scale) / 2);
        }
    }

    public static Matrix4x4 Matrix(int width, int height, int designWidth, int designHeight)
    {
        float s;
        Vector2 offset;
        Fit(width, height, designWidth, designHeight, out s, out offset);
        return Matrix4x4.TRS(new Vector3(offset.x, offset.y, 0), Quaternion.identity, new Vector3(s, s, 1));
    }

    // The fitted area in screen pixels, origin top-left.
    public static Rect ScreenRect(int width, int height, int designWidth, int designHeight)
    {
        float s;
        Vector2 offset;
        Fit(width, height, designWidth, designHeight, out s, out offset);
        return new Rect(offset.x, offset.y, designWidth * s, designHeight * s);
    }
}
