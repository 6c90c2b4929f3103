using System;

// One bonus: an amount added at a position of the 44-entry bonus array.
[Serializable]
public class AttribBonusData
{
    public int index;
    public int amount;

    public const int BonusSlots = 44;

    // Pairs whose index lies outside the array are skipped; the first of them is logged once per owner.
    public static void AddAll(AttribBonusData[] pairs, int[] bonus, object owner)
    {
        if (pairs == null)
            return;
        foreach (AttribBonusData pair in pairs)
        {
            if (pair == null)
                continue;
            if (pair.index < 0 || pair.index >= BonusSlots || pair.index >= bonus.Length)
            {
                ReportBadIndex(owner, pair.index);
                continue;
            }
            bonus[pair.index] += pair.amount;
        }
    }

    static readonly System.Collections.Generic.HashSet<object> reported = new System.Collections.Generic.HashSet<object>();

    static void ReportBadIndex(object owner, int index)
    {
        object key = owner ?? reported;
        if (!reported.Add(key))
            return;
        VornaEngine.Debug.LogError(string.Format(RecordTexts.BadBonusIndex, index, owner));
    }
}
