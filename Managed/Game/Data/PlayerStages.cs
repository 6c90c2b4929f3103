using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The stages: their progress records, which are open, what they cost, and the areas' weekly
// timers.
public class PlayerStages
{
    readonly GameDataManager player;

    public PlayerStages(GameDataManager player)
    {
        this.player = player;
    }

    int ProgressIndex(int stageId)
    {
        int lo = 0, hi = player.stageProgress.Count - 1;
        while (lo <= hi)
        {
            int mid = lo + (hi - lo) / 2;
            int id = player.stageProgress[mid].stageId;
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
        return i >= 0 ? player.stageProgress[i] : null;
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
            player.stageProgress[i] = record;
        else
            player.stageProgress.Insert(~i, record);
        return record;
    }

    StageDataTable StageEntry(int stageId)
    {
        return player.stageTables != null ? player.stageTables.LocateEntry(stageId) : null;
    }

    IEnumerable<StageDataTable> StageEntries()
    {
        StageDataTable[] entries = player.stageTables != null ? player.stageTables.GetEntryArray() : null;
        if (entries == null)
            yield break;
        foreach (StageDataTable e in entries)
            if (DataTableBase.IsPresent(e))
                yield return e;
    }

    public StageProgress RecordStageResult(int stageId, bool finished, bool won, int value1, int value2, int value3, bool counted)
    {
        if (finished && won)
            player.lifetimeCounters[2]++;
        int i = ProgressIndex(stageId);
        StageProgress p = i >= 0 ? player.stageProgress[i] : new StageProgress { stageId = stageId };
        if (finished)
        {
            p.finishedRuns++;
            if (won)
            {
                p.lowestWon = p.wonRuns == 0 ? value1 : Math.Min(p.lowestWon, value1);
                p.wonRuns++;
                GameDataManager.StartTask(GameDataTexts.StageWord, stageId, 1);
            }
            p.highest1 = Math.Max(p.highest1, value2);
            p.highest2 = Math.Max(p.highest2, value3);
        }
        if (counted)
            p.weeklyCount++;
        if (i < 0)
            player.stageProgress.Insert(~i, p);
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
        if (player.pointsA < entry.costPointsA)
            return -1;
        if (player.level < entry.requiredPlayerLevel)
            return -2;
        if (player.storedCurrency < entry.requiredStored || player.storeLevel < entry.requiredStoreLevel
            || player.currency1 < currency1Cost || player.currency2 < entry.costCurrency2 || player.pointsB < entry.costPointsB)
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
        Pay(ref player.currency1, currency1Cost, CurrencyKind.Currency1, entry);
        Pay(ref player.currency2, entry.costCurrency2, CurrencyKind.Currency2, entry);
        Pay(ref player.pointsA, entry.costPointsA, CurrencyKind.PointsA, entry);
        Pay(ref player.pointsB, entry.costPointsB, CurrencyKind.PointsB, entry);
    }

    static void Pay(ref int balance, int cost, CurrencyKind kind, StageDataTable entry)
    {
        balance -= cost;
        if (balance >= 0)
            return;
        balance = 0;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameDataTexts.PayCostShort, entry.stageId, (int)kind));
    }

    public StageDataTable FindLastPlayedStage(int group, bool includeSpecial)
    {
        for (int i = player.stageProgress.Count - 1; i >= 0; i--)
        {
            StageProgress p = player.stageProgress[i];
            if (p.finishedRuns <= 0)
                continue;
            StageDataTable e = StageEntry(p.stageId);
            if (DataTableBase.IsPresent(e) && e.group == group && (includeSpecial || e.area != StageDataTable.SpecialArea))
                return e;
        }
        return player.stageProgress.Count > 0 ? StageEntry(player.stageProgress[0].stageId) : null;
    }

    public StageDataTable FindNextStage(StageDataTable entry)
    {
        StageDataTable[] entries = player.stageTables != null ? player.stageTables.GetEntryArray() : null;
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
