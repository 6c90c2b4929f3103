// Grade descending, then sort key descending, then id ascending.
public class InfoComparerLevelDesc : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Level(a, b, -1), Sort(a, b, -1), a, b);
    }
}
