using VornaEngine;

// Picks an entry by how far a value lies below the maximum: the first whose threshold is not
// above the distance.
public class ThresholdTable : MonoBehaviour
{
    public ThresholdEntry[] entries;
    public int maximum;

    public ThresholdTable()
    {
        maximum = 1;
    }

    public ThresholdEntry Select(int value)
    {
        return Select(entries, maximum, value);
    }

    public static ThresholdEntry Select(ThresholdEntry[] entries, int maximum, int value)
    {
        if (entries == null || entries.Length == 0)
            return null;
        if (value <= 0)
            return entries[0];
        long limit = (long)maximum - value;
        foreach (ThresholdEntry e in entries)
            if (e != null && e.Threshold <= limit)
                return e;
        return null;
    }
}
