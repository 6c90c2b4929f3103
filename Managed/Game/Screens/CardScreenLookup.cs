using VornaEngine;

// The card screen of a screen object: the screen on it that draws entry cards, entered together
// with its host screen; null when the object has none.
public static class CardScreenLookup
{
    public static GUIStateHandler Find(GameObject owner)
    {
        if (owner == null)
            return null;
        foreach (GUIStateHandler screen in owner.GetComponents<GUIStateHandler>())
            if (screen is IInfoCardDrawer)
                return screen;
        return null;
    }
}
