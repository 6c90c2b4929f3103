using VornaEngine;

// Letterboxes or pillarboxes its camera to the largest centred area of the design aspect.
public class CameraScreenFitter : MonoBehaviour
{
    // Screen pixels kept free at the top of the screen.
    public static int TopMargin;

    public int cachedWidth;
    public int cachedHeight;
    public Rect guiRect = new Rect(0, 0, 1, 1);

    void Start()
    {
        useGUILayout = false;
    }

    void Update()
    {
        int w = Screen.width, h = Screen.height;
        if (w == cachedWidth && h == cachedHeight)
            return;
        guiRect = GetFittedRect(GuiButton.DesignWidth, GuiButton.DesignHeight);
        Camera view = GetComponent<Camera>();
        if (view != null)
        {
            int a = h - TopMargin;
            // The camera counts from the bottom edge; the margin stays at the top.
            if (a * GuiButton.DesignWidth < w * GuiButton.DesignHeight)
                view.pixelRect = new Rect(guiRect.x, 0, guiRect.width, guiRect.height);
            else
                view.pixelRect = new Rect(0, (h - (int)guiRect.height) / 2, guiRect.width, guiRect.height);
        }
        cachedWidth = w;
        cachedHeight = h;
    }

    // The largest centred rectangle of the design aspect below the top margin, in screen pixels,
    // origin top-left.
    public static Rect GetFittedRect(int designW, int designH)
    {
        int width = Screen.width, height = Screen.height;
        int m = TopMargin;
        int a = height - m;
        if (a * designW < width * designH)
        {
            int w = designW * a / designH;
            return new Rect((width - w) / 2, m, w, a);
        }
        int h = designH * width / designW;
        return new Rect(0, (a - h) / 2 + m, width, h);
    }

    public static Rect ScaleRect(Rect r, float w, float h, int designW, int designH)
    {
        return new Rect(r.x * w / designW, r.y * h / designH, r.width * w / designW, r.height * h / designH);
    }
}
