using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The stages: their progress records, which are open, their costs and rewards, and the areas'
// weekly timers.
public partial class GameDataManager
{
    int ProgressIndex(int stageId)
    {
        int lo = 0, hi = stageProgress.Count - 1;
        while (lo <= hi)
        {
            int mid = lo + (hi - lo) / 2;
            int id = stageProgress[mid].stageId;
            if (id == stageId)
                return mid;
            if (id < stageId)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return ~lo;
    }

    public StageProgress FindStageProgress(int stageId)
    {
        int i = ProgressIndex(stageId);
        return i >= 0 ? stageProgress[i] : null;
    }

    public bool HasStageProgress(int stageId)
    {
        StageProgress p = FindStageProgress(stageId);
        return p != null && p.wonRuns > 0;
    }

    public StageProgress StoreStageProgress(StageProgress record)
    {
        int i = ProgressIndex(record.stageId);
        if (i >= 0)
            stageProgress[i] = record;
        else
            stageProgress.Insert(~i, record);
        return record;
    }

    StageDataTable StageEntry(int stageId)
    {
        return stageTables != null ? stageTables.LocateEntry(stageId) : null;
    }

    IEnumerable<StageDataTable> StageEntries()
    {
        StageDataTable[] entries = stageTables != null ? stageTables.GetEntryArray() : null;
        if (entries == null)
            yield break;
        foreach (StageDataTable e in entries)
            if (DataTableBase.IsPresent(e))
                yield return e;
    }

    public StageProgress RecordStageResult(int stageId, bool finished, bool won, int value1, int value2, int value3, bool counted)
    {
        if (finished && won)
            lifetimeCounters[2]++;
        int i = ProgressIndex(stageId);
        StageProgress p = i >= 0 ? stageProgress[i] : new StageProgress { stageId = stageId };
        if (finished)
        {
            p.finishedRuns++;
            if (won)
            {
                p.lowestWon = p.wonRuns == 0 ? value1 : Math.Min(p.lowestWon, value1);
                p.wonRuns++;
                StartTask(GameDataTexts.StageWord, stageId, 1);
            }
            p.highest1 = Math.Max(p.highest1, value2);
            p.highest2 = Math.Max(p.highest2, value3);
        }
        if (counted)
            p.weeklyCount++;
        if (i < 0)
            stageProgress.Insert(~i, p);
        return p;
    }

    public bool IsStageOpen(StageDataTable entry)
    {
        StageProgress own = FindStageProgress(entry.stageId);
        if (own != null && (own.flag || own.finishedRuns > 0))
            return true;
        return entry.requiredStage != 0 && HasStageProgress(entry.requiredStage);
    }

    // Rules 1 to 3 of both checks. The entry has no requirements of its own for currency 1,
    // currency 2 and points B, so those must cover the costs.
    int CheckAmounts(StageDataTable entry, int currency1Cost)
    {
        if (pointsA < entry.costPointsA)
            return -1;
        if (level < entry.requiredPlayerLevel)
            return -2;
        if (storedCurrency < entry.requiredStored || storeLevel < entry.requiredStoreLevel
            || currency1 < currency1Cost || currency2 < entry.costCurrency2 || pointsB < entry.costPointsB)
            return -3;
        return 1;
    }

    // A start is checked against the currency 1 it would pay: the replay price once the stage is won.
    public int CheckCost(StageDataTable entry)
    {
        int amounts = CheckAmounts(entry, StartCurrency1(entry));
        if (amounts < 0)
            return amounts;
        if (entry.requiredStage != 0 && !HasStageProgress(entry.requiredStage))
            return -4;
        if (entry.onceOnly && HasStageProgress(entry.stageId))
            return -5;
        return 1;
    }

    public int CheckLimitedCost(StageDataTable entry)
    {
        int amounts = CheckAmounts(entry, entry.costCurrency1);
        if (amounts < 0)
            return amounts;
        if (entry.onceOnly)
            return -6;
        // A quick clear repeats a clear: the stage must have been won, as the map and a start read
        // it (a won required stage opens it; its daily plays are no part of that).
        if (entry.requiredStage != 0 && !HasStageProgress(entry.requiredStage))
            return -4;
        if (!HasStageProgress(entry.stageId))
            return -4;
        StageProgress own = FindStageProgress(entry.stageId);
        if ((own != null ? own.weeklyCount : 0) >= entry.weeklyLimit)
            return -5;
        return 1;
    }

    // The currency 1 a start of the stage costs: the first-play price, the replay price once won.
    public int StartCurrency1(StageDataTable entry)
    {
        return HasStageProgress(entry.stageId) ? entry.replayCurrency1 : entry.costCurrency1;
    }

    // Unchecked: a cost above a balance leaves it at 0, with a log line.
    public void PayCost(StageDataTable entry)
    {
        PayCosts(entry, entry.costCurrency1);
    }

    // What a started stage pays: PayCost with the replay price of currency 1 once the stage is won.
    public void PayStartCost(StageDataTable entry)
    {
        PayCosts(entry, StartCurrency1(entry));
    }

    void PayCosts(StageDataTable entry, int currency1Cost)
    {
        Pay(ref currency1, currency1Cost, 1, entry);
        Pay(ref currency2, entry.costCurrency2, 2, entry);
        Pay(ref pointsA, entry.costPointsA, 4, entry);
        Pay(ref pointsB, entry.costPointsB, 5, entry);
    }

    static void Pay(ref int balance, int cost, int kind, StageDataTable entry)
    {
        balance -= cost;
        if (balance >= 0)
            return;
        balance = 0;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameDataTexts.PayCostShort, entry.stageId, kind));
    }

    static int RaiseCapped(int value, int amount, int cap)
    {
        return value >= cap ? value : Math.Min(value + amount, cap);
    }

    void AddRewardSet(int stored, int newStoreLevel, int exp, int c1, int c2, int pA, int pB)
    {
        AddCurrency(3, stored);
        if (newStoreLevel > storeLevel)
            storeLevel = newStoreLevel;
        AddExperience(exp);
        currency1 += c1;
        currency2 += c2;
        pointsA = RaiseCapped(pointsA, pA, GetPointsACap());
        pointsB = RaiseCapped(pointsB, pB, GetPointsBCap());
    }

    // The stage's first-clear set (before its first won run) or its repeat set, then the slot's reward.
    public LoadoutSlot GrantReward(StageDataTable entry, RewardSlot slot, int count)
    {
        if (entry != null)
        {
            if (!HasStageProgress(entry.stageId))
                AddRewardSet(entry.firstStored, entry.firstStoreLevel, entry.firstExperience, entry.firstCurrency1,
                    entry.firstCurrency2, entry.firstPointsA, entry.firstPointsB);
            else
                AddRewardSet(entry.repeatStored, int.MinValue, entry.repeatExperience, entry.repeatCurrency1,
                    entry.repeatCurrency2, entry.repeatPointsA, entry.repeatPointsB);
        }
        if (slot == null)
            return null;
        LoadoutSlot result = new LoadoutSlot();
        result.reference = slot;
        result.extra = count;
        if (slot.kind != 0)
            AddCurrency(slot.kind, count);
        else if (DataTableBase.IsPresent(slot.item))
        {
            if (IsUnique(slot.item))
            {
                InvItemData item = InvItemData.CreateCopy(slot.item, 1, count);
                if (AddItemInstance(item, true))
                    result.item = item;
                else
                    Destroy(item);
            }
            else
                AddItems(slot.item, count, 0, true);
        }
        else if (DataTableBase.IsPresent(slot.unit))
        {
            if (slot.unit is DataTable)
                result.character = CreateCharacter((DataTable)slot.unit, count, 1, false);
            else if (slot.unit is SupporterDataTable)
                result.supporter = CreateSupporter((SupporterDataTable)slot.unit, count, false);
        }
        return result;
    }

    public void ApplyEntryRewards(StageDataTable entry)
    {
        AddRewardSet(entry.thirdStored, int.MinValue, entry.thirdExperience, entry.thirdCurrency1,
            entry.thirdCurrency2, entry.thirdPointsA, entry.thirdPointsB);
    }

    public StageDataTable FindLastPlayedStage(int group, bool includeSpecial)
    {
        for (int i = stageProgress.Count - 1; i >= 0; i--)
        {
            StageProgress p = stageProgress[i];
            if (p.finishedRuns <= 0)
                continue;
            StageDataTable e = StageEntry(p.stageId);
            if (DataTableBase.IsPresent(e) && e.group == group && (includeSpecial || e.area != StageDataTable.SpecialArea))
                return e;
        }
        return stageProgress.Count > 0 ? StageEntry(stageProgress[0].stageId) : null;
    }

    public StageDataTable FindNextStage(StageDataTable entry)
    {
        StageDataTable[] entries = stageTables != null ? stageTables.GetEntryArray() : null;
        if (entries == null)
            return null;
        for (int i = entries.Length - 1; i >= 0; i--)
        {
            StageDataTable e = entries[i];
            if (DataTableBase.IsPresent(e) && e.group == entry.group && e.requiredStage == entry.stageId)
                return CheckCost(e) == 1 ? e : null;
        }
        return null;
    }

    List<StageProgress> AreaProgress(int area)
    {
        List<StageProgress> records = new List<StageProgress>();
        foreach (StageDataTable e in StageEntries())
        {
            if (e.area != area)
                continue;
            StageProgress p = FindStageProgress(e.stageId);
            if (p != null)
                records.Add(p);
        }
        return records;
    }

    // 1 when the area's weekly counters may be reset (and, unless check-only, were): -4 when none
    // was used, -3 while a reset time lies ahead, -1 when no expired record followed a used one.
    public int UpdateStageTimers(int area, bool checkOnly)
    {
        DateTime now = PlayerClock.Now;
        List<StageProgress> records = AreaProgress(area);
        bool allExpired = true, anyUsed = false, ready = false;
        foreach (StageProgress p in records)
        {
            bool expired = p.resetTime <= now;
            allExpired &= expired;
            anyUsed |= p.weeklyCount > 0;
            ready |= expired && anyUsed;
        }
        int result = !anyUsed ? -4 : !allExpired ? -3 : !ready ? -1 : 1;
        if (!checkOnly && result == 1)
        {
            foreach (StageProgress p in records)
            {
                p.resetTime = now.AddDays(7);
                p.weeklyCount = 0;
            }
        }
        return result;
    }

    public TimeSpan TimeUntilAreaReset(int area)
    {
        DateTime now = PlayerClock.Now;
        foreach (StageProgress p in AreaProgress(area))
            if (p.resetTime > now)
                return p.resetTime - now;
        return TimeSpan.Zero;
    }

    public void SetAreaResetTimes(int area, double seconds)
    {
        DateTime at = PlayerClock.Now.AddSeconds(seconds);
        foreach (StageProgress p in AreaProgress(area))
            p.resetTime = at;
    }
}
