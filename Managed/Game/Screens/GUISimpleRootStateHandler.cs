// The root of a scene whose screens only use pop-ups: it sets up the scene's screens and offers
// events to its child, then to the pop-up queue.
public class GUISimpleRootStateHandler : GUIStateHandler
{
    public GUIPopupQueue popupQueue;

    void Awake()
    {
        GUIRootWakeUp.Prepare();
    }

    void Start()
    {
        InitHandlers();
        popupQueue = GetOrAddHandler<GUIPopupQueue>(gameObject);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        return base.OnWidgetClicked(panel, row, widget) || GUIEventChain.Clicked(panel, row, widget, popupQueue);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return base.OnDrawElement(panel, row, widget) || GUIEventChain.Drawn(panel, row, widget, popupQueue);
    }
}
