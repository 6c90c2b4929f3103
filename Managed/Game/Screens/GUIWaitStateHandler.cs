using VornaEngine;

// The waiting overlay raised while a request runs; it shows only after half a second, so quick
// replies never flash it.
public class GUIWaitStateHandler : GUIStateHandler
{
    public const string OverlayName = "Wait";
    public const float ShowDelay = 0.5f;

    public static GUIWaitStateHandler Instance;

    public float shownAt;
    public bool visible;

    public static GUIWaitStateHandler GetInstance()
    {
        return Instance;
    }

    void Awake()
    {
        if (!SceneSingleton.Claim(ref Instance, this))
            return;
    }

    void OnDestroy()
    {
        SceneSingleton.Release(ref Instance, this);
    }

    public override string GetPageName()
    {
        return OverlayName;
    }

    public void Show()
    {
        visible = true;
        shownAt = Time.realtimeSinceStartup;
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        manager.ShowOverlay(OverlayName);
        manager.SetModal(true);
    }

    // Closes every overlay: no overlay has the empty name.
    public void Hide()
    {
        visible = false;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowOverlay("");
    }

    public bool IsShowing()
    {
        return visible && Time.realtimeSinceStartup >= shownAt + ShowDelay;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, OverlayName))
            return false;
        if (!IsShowing())
            return true;
        if (widget.name == GUIBackdrop.WidgetName)
        {
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null)
                manager.DrawFramedBox(widget.rect, widget.Texture(1));
        }
        else if (widget.name == GUIBackdrop.TextWidgetName)
            GUI.Label(widget.rect, GameRoot.GetText(16, 96), GUIManager.labelStyle);
        else
            return false;
        return true;
    }
}
