// Grade ascending, then sort key ascending, then id.
public class InfoComparerLevelAsc : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Level(a, b, 1), Sort(a, b, 1), a, b);
    }
}
