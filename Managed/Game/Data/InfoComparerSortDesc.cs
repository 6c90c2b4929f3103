// Sort key descending, then grade descending, then id ascending.
public class InfoComparerSortDesc : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Sort(a, b, -1), Level(a, b, -1), a, b);
    }
}
