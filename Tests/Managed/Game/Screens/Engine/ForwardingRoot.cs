using System.Collections.Generic;

// A root screen that records clicks and offers the events to its child, then to its overlays.
public class ForwardingRoot : GUIStateHandler
{
    public GUIStateHandler[] overlays = new GUIStateHandler[0];
    public readonly List<string> Clicks = new List<string>();

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        Clicks.Add(panel.name + " " + widget.name);
        if (base.OnWidgetClicked(panel, row, widget))
            return true;
        foreach (GUIStateHandler o in overlays)
        {
            if (o.OnWidgetClicked(panel, row, widget))
                return true;
        }
        return false;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (base.OnDrawElement(panel, row, widget))
            return true;
        foreach (GUIStateHandler o in overlays)
        {
            if (o.OnDrawElement(panel, row, widget))
                return true;
        }
        return false;
    }
}
