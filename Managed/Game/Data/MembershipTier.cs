using System;

// The paid membership's tier in the player state: its level and expiry; the first tier lasts
// 7 days, each raise after it 10 more.
public static class MembershipTier
{
    public const int TierStep = 10;
    public const int FirstTierDays = 7;

    public static int Level()
    {
        GameDataManager data = GameDataManager.Instance;
        return data != null ? data.storeLevel : 0;
    }

    public static DateTime Expiry(GameDataManager data)
    {
        if (data.tierExpiryYear < 1 || data.tierExpiryMonth < 1 || data.tierExpiryDay < 1)
            return DateTime.MinValue;
        try
        {
            return new DateTime(data.tierExpiryYear, data.tierExpiryMonth, data.tierExpiryDay,
                                data.tierExpiryHour, data.tierExpiryMinute, data.tierExpirySecond);
        }
        catch (ArgumentOutOfRangeException)
        {
            return DateTime.MinValue;
        }
    }

    public static void SetExpiry(GameDataManager data, DateTime expiry)
    {
        data.tierExpiryYear = expiry.Year;
        data.tierExpiryMonth = expiry.Month;
        data.tierExpiryDay = expiry.Day;
        data.tierExpiryHour = expiry.Hour;
        data.tierExpiryMinute = expiry.Minute;
        data.tierExpirySecond = expiry.Second;
    }

    // Raises the player to the tier and saves; false when the player is already there. A lapsed
    // tier is extended from now, so it never comes back already expired.
    public static bool Raise(int newTier)
    {
        GameDataManager data = GameDataManager.Instance;
        if (data == null || data.storeLevel >= newTier)
            return false;
        data.storeLevel = newTier;
        data.tier = newTier;
        DateTime now = PlayerClock.Now;
        if (newTier == 1)
            SetExpiry(data, now.AddDays(FirstTierDays));
        else
        {
            DateTime stored = Expiry(data);
            SetExpiry(data, (stored > now ? stored : now).AddDays(TierStep));
        }
        data.Save();
        return true;
    }
}
