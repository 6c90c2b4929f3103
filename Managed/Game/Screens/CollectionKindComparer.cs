// Items, characters, supporters; then table order, sort key and level where both have them; then id.
public class CollectionKindComparer : InfoComparer
{
    public override int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        int kind = a.GetKind() - b.GetKind();
        if (kind != 0)
            return kind;
        int order = a.GetId() - b.GetId();
        return order != 0 ? order : Then(Sort(a, b, 1), Level(a, b, 1), a, b);
    }
}
