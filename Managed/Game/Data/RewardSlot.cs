using System;

// One reward shown for a stage: an item or a unit definition, its currency kind and amounts.
[Serializable]
public class RewardSlot
{
    public ItemDataTable item;
    public DataTableBase unit;
    public int kind;
    public int value;
    public int baseValue;
    public int extra;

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
