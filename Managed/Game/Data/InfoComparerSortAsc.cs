// Sort key ascending, then grade ascending, then id.
public class InfoComparerSortAsc : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Sort(a, b, 1), Level(a, b, 1), a, b);
    }
}
