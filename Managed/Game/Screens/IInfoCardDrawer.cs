using VornaEngine;

// Draws one list entry's card side or detail side into a rectangle: what the card screen offers
// the detail overlay.
public interface IInfoCardDrawer
{
    void DrawEntry(Rect rect, ItemCharSupporterInfo entry, bool front);
}
