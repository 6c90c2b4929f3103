// Items, then characters, then supporters; items by sub-kind and, for sub-kinds 1 and 7, by their
// secondary sort value; then id.
public class InfoComparerKind : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        int kind = a.GetKind() - b.GetKind();
        int second = 0;
        if (kind == 0 && a.hasItem && b.hasItem)
        {
            ItemDataTable x = a.item.record, y = b.item.record;
            second = x.slotKind - y.slotKind;
            if (second == 0 && (x.slotKind == 1 || x.slotKind == 7))
                second = x.sortValue2 - y.sortValue2;
        }
        return Then(kind, second, a, b);
    }
}
