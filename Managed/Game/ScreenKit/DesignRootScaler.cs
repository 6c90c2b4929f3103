using VornaEngine;

// Scales a widget root so that children sized in design pixels keep their aspect on any screen.
public class DesignRootScaler : MonoBehaviour
{
    // The screen size of the last apply.
    public int cachedWidth;
    public int cachedHeight;

    void Start()
    {
        Apply();
        int platform = GamePlatform.Code;
        if (platform == (int)RuntimePlatform.IPhonePlayer || platform == (int)RuntimePlatform.Android)
            enabled = false;
    }

    void Update()
    {
        if (Screen.width != cachedWidth || Screen.height != cachedHeight)
            Apply();
    }

    public void Apply()
    {
        int w = Screen.width, h = Screen.height;
        // A window without area has no scale: the last one stays.
        if (w <= 0 || h <= 0)
            return;
        Vector3 scale = transform.localScale;
        if (h * GuiButton.DesignWidth < w * GuiButton.DesignHeight)
        {
            scale.x = (h / (float)GuiButton.DesignHeight) / w;
            scale.y = 1.0f / GuiButton.DesignHeight;
        }
        else
        {
            scale.x = 1.0f / GuiButton.DesignWidth;
            scale.y = (w / (float)GuiButton.DesignWidth) / h;
        }
        transform.localScale = scale;
        cachedWidth = w;
        cachedHeight = h;
    }
}
