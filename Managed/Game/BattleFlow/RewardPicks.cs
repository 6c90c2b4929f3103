using System.Collections.Generic;
using VornaEngine;

// The random rolls of drops and rewards: one entry of a weighted list, and an amount in a range.
public static class RewardPicks
{
    // One draw in [0, total); the walk runs from the last entry to the first.
    public static T PickWeighted<T>(IList<T> entries) where T : class, IWeightedRange
    {
        if (entries == null)
            return null;
        int total = 0;
        foreach (T e in entries)
        {
            if (e != null)
                total += e.PickWeight;
        }
        if (total <= 0)
            return null;
        int r = Random.Range(0, total);
        for (int i = entries.Count - 1; i >= 0; i--)
        {
            if (entries[i] == null)
                continue;
            r -= entries[i].PickWeight;
            if (r < 0)
                return entries[i];
        }
        return null;
    }

    // An amount in [minimum, maximum] in steps of 1, 2 or 5 times a power of ten, about a
    // fifteenth of the range.
    // With a generator of its own the shared one is not drawn from.
    public static int RandomRoundedAmount(IWeightedRange entry, ResultRollRandom random = null)
    {
        int min = entry.MinimumCount, max = entry.MaximumCount;
        if (min >= max)
            return min;
        int s = (max - min) / 15;
        if (s <= 1)
            return Draw(random, min, max + 1);
        int step = AmountStep(s);
        int lo = (min + step - 1) / step, hi = max / step;
        return step * Draw(random, lo, hi + 1);
    }

    static int Draw(ResultRollRandom random, int a, int b)
    {
        return random != null ? random.Range(a, b) : Random.Range(a, b);
    }

    public static int AmountStep(int s)
    {
        double l = System.Math.Log10(s);
        double f = System.Math.Floor(l);
        double fraction = l - f;
        double power = System.Math.Pow(10, f);
        double factor = fraction <= System.Math.Log10(1.5) ? 1 : fraction <= System.Math.Log10(3.5) ? 2 : 5;
        return (int)System.Math.Round(factor * power, System.MidpointRounding.ToEven);
    }
}
