using VornaEngine;

// How a result screen's 960 x 640 design space sits on the device screen: one scale and bars on
// two sides.
public struct ResultScreenFrame
{
    public const float DesignWidth = 960f;
    public const float DesignHeight = 640f;

    public float scale;
    public float offsetX;
    public float offsetY;
    public Rect barA;
    public Rect barB;

    public static ResultScreenFrame For(float width, float height)
    {
        ResultScreenFrame f = new ResultScreenFrame();
        if (height * DesignWidth >= width * DesignHeight)
        {
            f.scale = width / DesignWidth;
            f.offsetY = (height - DesignHeight * f.scale) / 2f;
            f.barA = new Rect(0, 0, width, Mathf.Ceil(f.offsetY));
            f.barB = new Rect(0, height - f.offsetY, width, f.offsetY);
        }
        else
        {
            f.scale = height / DesignHeight;
            f.offsetX = (width - DesignWidth * f.scale) / 2f;
            f.barA = new Rect(0, 0, Mathf.Ceil(f.offsetX), height);
            f.barB = new Rect(width - f.offsetX, 0, f.offsetX, height);
        }
        return f;
    }

    public Matrix4x4 Matrix
    {
        get { return Matrix4x4.TRS(new Vector3(offsetX, offsetY, 0), Quaternion.identity, new Vector3(scale, scale, 1)); }
    }

    public Vector2 ToDesign(Vector2 screen)
    {
        return new Vector2((screen.x - offsetX) / scale, (screen.y - offsetY) / scale);
    }
}
