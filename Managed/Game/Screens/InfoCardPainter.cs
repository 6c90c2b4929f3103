using VornaEngine;

// Draws a list entry's card or detail side into a rectangle: through the card screen's drawer
// when there is one, else straight through a card renderer.
public static class InfoCardPainter
{
    // The first behaviour of the object that offers T (an interface), or null.
    public static T FindOn<T>(GameObject owner) where T : class
    {
        if (owner == null)
            return null;
        foreach (MonoBehaviour b in owner.GetComponents<MonoBehaviour>())
        {
            T found = b as T;
            if (found != null)
                return found;
        }
        return null;
    }

    public static void Draw(IInfoCardDrawer drawer, GUICardRenderer renderer, TextTables texts, Rect rect, ItemCharSupporterInfo entry, bool front)
    {
        if (!ItemCharSupporterInfo.IsSet(entry))
            return;
        if (drawer != null)
            drawer.DrawEntry(rect, entry, front);
        else if (renderer != null && front)
            renderer.DrawCardByKind(rect.x, rect.y, entry, texts);
        else if (renderer != null)
            renderer.DrawDetailByKind(rect.x, rect.y, entry, texts);
    }
}
