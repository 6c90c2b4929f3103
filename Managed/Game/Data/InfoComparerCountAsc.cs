// Count ascending, then grade ascending, then id.
public class InfoComparerCountAsc : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Count(a, b, 1), Level(a, b, 1), a, b);
    }
}
