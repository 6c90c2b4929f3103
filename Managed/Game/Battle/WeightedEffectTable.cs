using VornaEngine;

// Effects to choose from by weight.
public class WeightedEffectTable : MonoBehaviour
{
    public WeightedEffect[] entries;

    public WeightedEffect PickWeighted()
    {
        return PickWeighted(entries, Random.Range);
    }

    // draw(0, total) gives the roll; the entries are walked in order.
    public static WeightedEffect PickWeighted(WeightedEffect[] entries, System.Func<int, int, int> draw)
    {
        if (entries == null)
            return null;
        int total = 0;
        foreach (WeightedEffect e in entries)
            if (e != null)
                total += e.weight;
        if (total <= 0)
            return null;
        int r = draw(0, total);
        foreach (WeightedEffect e in entries)
        {
            if (e == null)
                continue;
            r -= e.weight;
            if (r < 0)
                return e;
        }
        return null;
    }
}
