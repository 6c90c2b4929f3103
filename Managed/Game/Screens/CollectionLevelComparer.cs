// Level where both have one, then table order.
public class CollectionLevelComparer : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        return Then(Level(a, b, 1), 0, a, b);
    }
}
