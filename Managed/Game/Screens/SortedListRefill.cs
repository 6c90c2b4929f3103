using System.Collections.Generic;

// The round trip of a screen's rows through the shared sort list: the rows as the pop-up takes
// them, and the sorted answer put back in its order, rows of another type left out.
public static class SortedListRefill
{
    public static List<ItemCharSupporterInfo> ToSortList<T>(List<T> rows) where T : ItemCharSupporterInfo
    {
        List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>();
        if (rows != null)
            foreach (T r in rows)
                list.Add(r);
        return list;
    }

    // False (rows untouched) when the pop-up answered no list.
    public static bool Refill<T>(List<T> rows, List<ItemCharSupporterInfo> sorted) where T : ItemCharSupporterInfo
    {
        if (sorted == null || rows == null)
            return false;
        rows.Clear();
        foreach (ItemCharSupporterInfo i in sorted)
        {
            T r = i as T;
            if (r != null)
                rows.Add(r);
        }
        return true;
    }
}
