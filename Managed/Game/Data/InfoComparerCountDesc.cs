// Count descending, then grade descending, then id ascending.
public class InfoComparerCountDesc : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Count(a, b, -1), Level(a, b, -1), a, b);
    }
}
