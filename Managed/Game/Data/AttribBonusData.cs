using System;
using System.Collections.Generic;
using VornaEngine;

// One bonus: an amount added at a position of the 44-entry bonus array.
[Serializable]
public class AttribBonusData
{
    public const int BonusSlots = 44;

    public int index;
    public int amount;

    static readonly HashSet<object> reported = new HashSet<object>();

    // Pairs whose index lies outside the array are skipped; the first of them is logged once per owner.
    public static void AddAll(AttribBonusData[] pairs, int[] bonus, object owner)
    {
        if (pairs == null)
            return;
        foreach (AttribBonusData pair in pairs)
        {
            if (Accepts(pair, bonus, owner))
                bonus[pair.index] += pair.amount;
        }
    }

    // False for an absent pair and, logged, for one whose index lies outside the array.
    public static bool Accepts(AttribBonusData pair, int[] bonus, object owner)
    {
        if (pair == null)
            return false;
        if (pair.index < 0 || pair.index >= BonusSlots || pair.index >= bonus.Length)
        {
            ReportBadIndex(owner, pair.index);
            return false;
        }
        return true;
    }

    static void ReportBadIndex(object owner, int index)
    {
        if (!reported.Add(owner ?? reported))
            return;
        Debug.LogError(string.Format(RecordTexts.BadBonusIndex, index, owner));
    }
}
