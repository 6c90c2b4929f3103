// Sort key where both have one, then table order.
public class CollectionSortKeyComparer : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Sort(a, b, 1), 0, a, b);
    }
}
