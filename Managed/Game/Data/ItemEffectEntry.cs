using System;

// One effect of an item definition, shown as statistic lines of kind 2 items: four values, a flag
// and a last value of which only the sign counts.
[Serializable]
public class ItemEffectEntry
{
    public int value1;
    public int value2;
    public int value3;
    public int value4;
    public bool flag;
    public int sign;
}
