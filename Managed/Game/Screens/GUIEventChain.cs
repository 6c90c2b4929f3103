// Offers a widget event to screens in turn until one answers; null screens are skipped.
public static class GUIEventChain
{
    public static bool Clicked(GUIPanel panel, int row, GUIWidget widget, params GUIStateHandler[] screens)
    {
        foreach (GUIStateHandler s in screens)
        {
            if (s != null && s.OnWidgetClicked(panel, row, widget))
                return true;
        }
        return false;
    }

    public static bool Drawn(GUIPanel panel, int row, GUIWidget widget, params GUIStateHandler[] screens)
    {
        foreach (GUIStateHandler s in screens)
        {
            if (s != null && s.OnDrawElement(panel, row, widget))
                return true;
        }
        return false;
    }

    public static bool Selected(GUIPanel panel, int row, GUIWidget widget, params GUIStateHandler[] screens)
    {
        foreach (GUIStateHandler s in screens)
        {
            if (s != null && s.OnItemSelected(panel, row, widget))
                return true;
        }
        return false;
    }

    // An active, enabled screen; a tutorial guide takes events only then.
    public static GUIStateHandler IfActive(GUIStateHandler screen)
    {
        return screen != null && screen.enabled && screen.gameObject.active ? screen : null;
    }
}
