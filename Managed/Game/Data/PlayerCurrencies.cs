using System;

// The currencies, the level and its experience, the refills of points A and B, the collection
// and the store.
public class PlayerCurrencies
{
    readonly GameDataManager player;

    public PlayerCurrencies(GameDataManager player)
    {
        this.player = player;
    }

    public int GetCurrency(int kind)
    {
        switch ((CurrencyKind)kind)
        {
            case CurrencyKind.Currency1: return player.currency1;
            case CurrencyKind.Currency2: return player.currency2;
            case CurrencyKind.Stored: return player.storedCurrency;
            case CurrencyKind.PointsA: return player.pointsA;
            case CurrencyKind.PointsB: return player.pointsB;
            case CurrencyKind.Experience: return player.experience;
        }
        return 0;
    }

    public void AddCurrency(int kind, int amount)
    {
        switch ((CurrencyKind)kind)
        {
            case CurrencyKind.Currency1: player.currency1 += amount; break;
            case CurrencyKind.Currency2: player.currency2 += amount; break;
            case CurrencyKind.Stored: player.storedCurrency = Math.Min(player.storedCurrency + amount, GetStoreCapacity()); break;
            case CurrencyKind.PointsA: player.pointsA = Math.Min(player.pointsA + amount, GetPointsACap()); break;
            case CurrencyKind.PointsB: player.pointsB = Math.Min(player.pointsB + amount, GetPointsBCap()); break;
            case CurrencyKind.Experience: AddExperience(amount); break;
        }
    }

    public void SpendCurrency(int kind, int amount)
    {
        switch ((CurrencyKind)kind)
        {
            case CurrencyKind.Currency1: player.currency1 = Math.Max(player.currency1 - amount, 0); break;
            case CurrencyKind.Currency2: player.currency2 = Math.Max(player.currency2 - amount, 0); break;
            case CurrencyKind.PointsA: player.pointsA = Math.Max(player.pointsA - amount, 0); break;
            case CurrencyKind.PointsB: player.pointsB = Math.Max(player.pointsB - amount, 0); break;
        }
    }

    public int GetPointsACap() { return 2 * player.level + 48; }
    public int GetPointsBCap() { return player.level / 5 + 3; }

    static int EntryOrLast(int[] table, int index)
    {
        return index >= 0 && index < table.Length ? table[index] : table[table.Length - 1];
    }

    public int GetStoreCapacity() { return EntryOrLast(GameDataManager.StoreCapacityTable, player.storeLevel); }
    public int GetCollectAmount() { return EntryOrLast(GameDataManager.CollectAmountTable, player.storeLevel); }
    public int GetCollectCount() { return player.collectCount; }
    public bool HasPlayer() { return player.playerId != 0; }

    // True when the level rose; at the top level the experience stops at its cap.
    public bool AddExperience(int amount)
    {
        int[] table = CharAttrib.levelExp;
        player.experience += amount;
        if (player.level < 1)
            player.level = 1;
        bool rose = false;
        while (true)
        {
            if (player.level + 1 >= table.Length)
            {
                if (player.experience > GameDataManager.MaxExperience)
                    player.experience = GameDataManager.MaxExperience;
                break;
            }
            if (player.experience < table[player.level])
                break;
            player.experience -= table[player.level];
            player.level++;
            GameDataManager.StartTask(GameDataTexts.PlayerLevelWord, player.level, 0);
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
        bool changed = Refill(now, ref player.pointsA, ref player.pointsAStamp, player.pointsARate, GetPointsACap());
        changed |= Refill(now, ref player.pointsB, ref player.pointsBStamp, player.pointsBRate, GetPointsBCap());
        if (player.collectCount >= 3 && now >= player.collectAvailableAt)
        {
            player.collectCount = 0;
            changed = true;
        }
        if (player.limitedCountA > 0 && today > player.resetDayA)
        {
            player.limitedCountA = 0;
            player.limitedCountB = 0;
            changed = true;
        }
        if (player.limitedCountC > 0 && today > player.resetDayB)
        {
            player.limitedCountC = 0;
            changed = true;
        }
        if (changed && GameDataManager.Instance != null)
            GameDataManager.Instance.Save();
        return changed;
    }

    public void SetPointsAStamp(double seconds) { player.pointsAStamp = PlayerClock.Now.AddSeconds(seconds); }
    public void SetPointsBStamp(double seconds) { player.pointsBStamp = PlayerClock.Now.AddSeconds(seconds); }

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
        return player.pointsA >= cap ? TimeSpan.Zero : Remaining((cap - player.pointsA) / (double)player.pointsARate, player.pointsAStamp);
    }

    public TimeSpan TimeUntilPointsBFull()
    {
        int cap = GetPointsBCap();
        return player.pointsB >= cap ? TimeSpan.Zero : Remaining((cap - player.pointsB) / (double)player.pointsBRate, player.pointsBStamp);
    }

    public TimeSpan TimeUntilNextPointA()
    {
        return player.pointsA >= GetPointsACap() ? TimeSpan.Zero : Remaining(1.0 / player.pointsARate, player.pointsAStamp);
    }

    public TimeSpan TimeUntilNextPointB()
    {
        return player.pointsB >= GetPointsBCap() ? TimeSpan.Zero : Remaining(1.0 / player.pointsBRate, player.pointsBStamp);
    }

    public void SetCollectAvailableIn(double seconds) { player.collectAvailableAt = PlayerClock.Now.AddSeconds(seconds); }

    public TimeSpan TimeUntilCollect()
    {
        return Positive(player.collectAvailableAt - PlayerClock.Now);
    }

    // 1, or -1 while cooling down, -2 when the day's collections are done.
    public int CanCollect()
    {
        if (PlayerClock.Now < player.collectAvailableAt)
            return player.collectCount >= 3 ? -2 : -1;
        return 1;
    }

    public bool Collect()
    {
        DateTime now = PlayerClock.Now;
        if (now < player.collectAvailableAt)
            return false;
        player.collectCount++;
        player.collectAvailableAt = player.collectCount < 3 ? now.AddMinutes(5 * (player.collectCount - 1)) : now.Date.AddDays(1);
        player.currency1 += GetCollectAmount();
        return true;
    }

    public int CanUpgradeStore()
    {
        if (player.storedCurrency < GetStoreCapacity())
            return -1;
        if (player.storeLevel + 1 >= GameDataManager.StoreCapacityTable.Length)
            return -2;
        return 1;
    }

    // An upgrade costs a full store.
    public bool UpgradeStore()
    {
        if (CanUpgradeStore() < 0)
            return false;
        player.storedCurrency -= GameDataManager.StoreCapacityTable[player.storeLevel];
        player.storeLevel++;
        GameDataManager.StartTask(GameDataTexts.StoreLevelWord, player.storeLevel, 0);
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
