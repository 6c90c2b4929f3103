// Collection entries first, owned ones first among them, then id.
public class InfoComparerMarked : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        CollectionEntry x = a as CollectionEntry, y = b as CollectionEntry;
        int first = (x != null ? 0 : 1) - (y != null ? 0 : 1);
        int second = x != null && y != null ? (x.owned ? 0 : 1) - (y.owned ? 0 : 1) : 0;
        return Then(first, second, a, b);
    }
}
