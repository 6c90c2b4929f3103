using System;

// One reward shown for a stage: an item or a unit definition, its currency kind, its amount range
// (value to baseValue) and its weight (extra) for the random picks.
[Serializable]
public class RewardSlot : IWeightedRange
{
    public ItemDataTable item;
    public DataTableBase unit;
    public int kind;
    public int value;
    public int baseValue;
    public int extra;

    public int MinimumCount { get { return value; } }
    public int MaximumCount { get { return baseValue; } }
    public int PickWeight { get { return extra; } }
    // The currency the slot grants; None for an item or a unit.
    public CurrencyKind Currency { get { return (CurrencyKind)kind; } }

    public RewardSlot Clone()
    {
        return (RewardSlot)MemberwiseClone();
    }

    public static RewardSlot[] CloneArray(RewardSlot[] source)
    {
        if (source == null)
            return null;
        RewardSlot[] copy = new RewardSlot[source.Length];
        for (int i = 0; i < source.Length; i++)
            copy[i] = source[i] != null ? source[i].Clone() : null;
        return copy;
    }
}
