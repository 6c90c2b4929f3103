using VornaEngine;

// Keeps its camera full-screen and widens the lens on screens narrower than the design aspect.
public class CameraLensFitter : MonoBehaviour
{
    public int cachedWidth;
    public int cachedHeight;
    public bool captured;
    public float baseFieldOfView;
    public float baseOrthographicSize;

    void Update()
    {
        int w = Screen.width, h = Screen.height;
        // A window without area has no aspect: the lens stays as it is.
        if (w <= 0 || h <= 0 || (w == cachedWidth && h == cachedHeight))
            return;
        Camera view = GetComponent<Camera>();
        if (view == null)
            return;
        if (!captured)
        {
            baseFieldOfView = view.fieldOfView;
            baseOrthographicSize = view.orthographicSize;
            captured = true;
        }
        if (h * GuiButton.DesignWidth > w * GuiButton.DesignHeight)
        {
            float k = (float)h * GuiButton.DesignWidth / w / GuiButton.DesignHeight;
            view.fieldOfView = baseFieldOfView * k;
            view.orthographicSize = baseOrthographicSize * k;
        }
        else
        {
            view.fieldOfView = baseFieldOfView;
            view.orthographicSize = baseOrthographicSize;
        }
        cachedWidth = w;
        cachedHeight = h;
    }
}
