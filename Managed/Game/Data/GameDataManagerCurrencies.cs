using System;

// The currencies, the level and its experience, the refills of points A and B, the collection
// and the store.
public partial class GameDataManager
{
    // The currency kinds: 1 currency1, 2 currency2, 3 storedCurrency, 4 pointsA, 5 pointsB, 6 experience.

    public int GetCurrency(int kind)
    {
        switch (kind)
        {
            case 1: return currency1;
            case 2: return currency2;
            case 3: return storedCurrency;
            case 4: return pointsA;
            case 5: return pointsB;
            case 6: return experience;
        }
        return 0;
    }

    public void AddCurrency(int kind, int amount)
    {
        switch (kind)
        {
            case 1: currency1 += amount; break;
            case 2: currency2 += amount; break;
            case 3: storedCurrency = Math.Min(storedCurrency + amount, GetStoreCapacity()); break;
            case 4: pointsA = Math.Min(pointsA + amount, GetPointsACap()); break;
            case 5: pointsB = Math.Min(pointsB + amount, GetPointsBCap()); break;
            case 6: AddExperience(amount); break;
        }
    }

    public void SpendCurrency(int kind, int amount)
    {
        switch (kind)
        {
            case 1: currency1 = Math.Max(currency1 - amount, 0); break;
            case 2: currency2 = Math.Max(currency2 - amount, 0); break;
            case 4: pointsA = Math.Max(pointsA - amount, 0); break;
            case 5: pointsB = Math.Max(pointsB - amount, 0); break;
        }
    }

    public int GetPointsACap() { return 2 * level + 48; }
    public int GetPointsBCap() { return level / 5 + 3; }

    static int EntryOrLast(int[] table, int index)
    {
        return index >= 0 && index < table.Length ? table[index] : table[table.Length - 1];
    }

    public int GetStoreCapacity() { return EntryOrLast(StoreCapacityTable, storeLevel); }
    public int GetCollectAmount() { return EntryOrLast(CollectAmountTable, storeLevel); }
    public int GetCollectCount() { return collectCount; }
    public bool HasPlayer() { return playerId != 0; }

    // True when the level rose; at the top level the experience stops at its cap.
    public bool AddExperience(int amount)
    {
        int[] table = CharAttrib.levelExp;
        experience += amount;
        if (level < 1)
            level = 1;
        bool rose = false;
        while (true)
        {
            if (level + 1 >= table.Length)
            {
                if (experience > MaxExperience)
                    experience = MaxExperience;
                break;
            }
            if (experience < table[level])
                break;
            experience -= table[level];
            level++;
            StartTask(GameDataTexts.PlayerLevelWord, level, 0);
            rose = true;
        }
        return rose;
    }

    // Whole points regained since the stamp: the product rounded to a float, clamped, floored.
    static int Regained(DateTime now, DateTime stamp, float rate)
    {
        float product = (float)((now - stamp).TotalHours * rate);
        if (product < 0f)
            product = 0f;
        else if (product > 10000f)
            product = 10000f;
        return (int)Math.Floor(product);
    }

    // At the cap the stamp becomes now; below it the stamp keeps the fraction towards the next point.
    static bool Refill(DateTime now, ref int points, ref DateTime stamp, float rate, int cap)
    {
        int gained = Regained(now, stamp, rate);
        if (gained < 1)
            return false;
        if (points + gained >= cap)
        {
            if (points < cap)
                points = cap;
            stamp = now;
        }
        else
        {
            points += gained;
            stamp = stamp.AddHours(gained / (double)rate);
        }
        return true;
    }

    public bool RegenerateResources()
    {
        DateTime now = PlayerClock.Now;
        DateTime today = now.Date;
        bool changed = Refill(now, ref pointsA, ref pointsAStamp, pointsARate, GetPointsACap());
        changed |= Refill(now, ref pointsB, ref pointsBStamp, pointsBRate, GetPointsBCap());
        if (collectCount >= 3 && now >= collectAvailableAt)
        {
            collectCount = 0;
            changed = true;
        }
        if (limitedCountA > 0 && today > resetDayA)
        {
            limitedCountA = 0;
            limitedCountB = 0;
            changed = true;
        }
        if (limitedCountC > 0 && today > resetDayB)
        {
            limitedCountC = 0;
            changed = true;
        }
        if (changed && Instance != null)
            Instance.Save();
        return changed;
    }

    public void SetPointsAStamp(double seconds) { pointsAStamp = PlayerClock.Now.AddSeconds(seconds); }
    public void SetPointsBStamp(double seconds) { pointsBStamp = PlayerClock.Now.AddSeconds(seconds); }

    static TimeSpan Positive(TimeSpan span)
    {
        return span > TimeSpan.Zero ? span : TimeSpan.Zero;
    }

    static TimeSpan Remaining(double hours, DateTime stamp)
    {
        return Positive(TimeSpan.FromHours(hours) - (PlayerClock.Now - stamp));
    }

    public TimeSpan TimeUntilPointsAFull()
    {
        int cap = GetPointsACap();
        return pointsA >= cap ? TimeSpan.Zero : Remaining((cap - pointsA) / (double)pointsARate, pointsAStamp);
    }

    public TimeSpan TimeUntilPointsBFull()
    {
        int cap = GetPointsBCap();
        return pointsB >= cap ? TimeSpan.Zero : Remaining((cap - pointsB) / (double)pointsBRate, pointsBStamp);
    }

    public TimeSpan TimeUntilNextPointA()
    {
        return pointsA >= GetPointsACap() ? TimeSpan.Zero : Remaining(1.0 / pointsARate, pointsAStamp);
    }

    public TimeSpan TimeUntilNextPointB()
    {
        return pointsB >= GetPointsBCap() ? TimeSpan.Zero : Remaining(1.0 / pointsBRate, pointsBStamp);
    }

    public void SetCollectAvailableIn(double seconds) { collectAvailableAt = PlayerClock.Now.AddSeconds(seconds); }

    public TimeSpan TimeUntilCollect()
    {
        return Positive(collectAvailableAt - PlayerClock.Now);
    }

    // 1, or -1 while cooling down, -2 when the day's collections are done.
    public int CanCollect()
    {
        if (PlayerClock.Now < collectAvailableAt)
            return collectCount >= 3 ? -2 : -1;
        return 1;
    }

    public bool Collect()
    {
        DateTime now = PlayerClock.Now;
        if (now < collectAvailableAt)
            return false;
        collectCount++;
        collectAvailableAt = collectCount < 3 ? now.AddMinutes(5 * (collectCount - 1)) : now.Date.AddDays(1);
        currency1 += GetCollectAmount();
        return true;
    }

    public int CanUpgradeStore()
    {
        if (storedCurrency < GetStoreCapacity())
            return -1;
        if (storeLevel + 1 >= StoreCapacityTable.Length)
            return -2;
        return 1;
    }

    // An upgrade costs a full store.
    public bool UpgradeStore()
    {
        if (CanUpgradeStore() < 0)
            return false;
        storedCurrency -= StoreCapacityTable[storeLevel];
        storeLevel++;
        StartTask(GameDataTexts.StoreLevelWord, storeLevel, 0);
        return true;
    }

    public static AttribBonusData[] CreateStoreBonuses(int n)
    {
        if (n <= 0)
            return null;
        return new[] {
            new AttribBonusData { index = 6, amount = 15 * (n - 1) + 10 },
            new AttribBonusData { index = 8, amount = 10 * (n - 1) } };
    }
}
