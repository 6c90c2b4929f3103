using System.Collections.Generic;

// The keys the list orderings share: a key is compared only when both entries qualify for it, and
// the definition id ascending decides last. Differences are plain subtractions.
public abstract class InfoComparer : IComparer<ItemCharSupporterInfo>
{
    public abstract int Compare(ItemCharSupporterInfo a, ItemCharSupporterInfo b);

    protected static int Level(ItemCharSupporterInfo a, ItemCharSupporterInfo b, int sign)
    {
        return a.IsStackable() && b.IsStackable() ? sign * (a.GetLevel() - b.GetLevel()) : 0;
    }

    protected static int Sort(ItemCharSupporterInfo a, ItemCharSupporterInfo b, int sign)
    {
        return a.IsUpgradable() && b.IsUpgradable() ? sign * (a.GetSortKey() - b.GetSortKey()) : 0;
    }

    protected static int Count(ItemCharSupporterInfo a, ItemCharSupporterInfo b, int sign)
    {
        return sign * (a.GetCount() - b.GetCount());
    }

    protected static int Then(int first, int second, ItemCharSupporterInfo a, ItemCharSupporterInfo b)
    {
        if (first != 0)
            return first;
        if (second != 0)
            return second;
        return a.GetId() - b.GetId();
    }
}
