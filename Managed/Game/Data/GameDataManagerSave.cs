using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The save file: its path, writing it, reading it with its checks, and the root record.
public partial class GameDataManager
{
    public string SavePath()
    {
        return DataFolder() + GameDataTexts.SaveFileName;
    }

    // Writes the whole file; false, with a log line, when there is no player yet or writing failed.
    public bool Save()
    {
        if (playerId == 0)
        {
            Debug.Log(GameDataTexts.SaveSkipped);
            return false;
        }
        if (string.IsNullOrEmpty(DataFolder()))
        {
            Debug.Log(GameDataTexts.NoDataFolder);
            return false;
        }
        try
        {
            SaveSerializer writer = new SaveSerializer();
            writer.WriteRecord(this);
            PlayerSaveFile.Write(SavePath(), writer.ToString());
            return true;
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameDataTexts.SaveFailed, e.Message));
            return false;
        }
    }

    // Reads the file into the state; a file that fails a check or does not read is kept aside
    // under a name of its own, so the new game that follows loses nothing.
    public bool Load()
    {
        if (string.IsNullOrEmpty(DataFolder()))
        {
            Debug.Log(GameDataTexts.NoDataFolder);
            return false;
        }
        string path = SavePath();
        Debug.Log(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadStart, path));
        PlayerSaveFile.Contents contents;
        try
        {
            contents = PlayerSaveFile.Read(path);
        }
        catch (Exception e)
        {
            // No save yet is the usual first start. A file that is there but does not read is kept
            // aside, so the new game's first save cannot take its place; a folder stays, as no save replaces it.
            string cause = PlayerSaveFile.ReadFailure(path, e);
            string line = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadFailed, cause ?? e.Message);
            if (cause == null)
                Debug.Log(line);
            else if (cause == GameDataTexts.LoadIsFolder)
                Debug.LogError(line);
            else
                Reject(path, line);
            return false;
        }
        if (contents.failure != null)
        {
            Reject(path, contents.failure);
            return false;
        }
        fileVersion = contents.version;
        try
        {
            SaveDeserializer reader = new SaveDeserializer(contents.data);
            reader.FormatVersion = contents.version;
            Deserialize(reader);
        }
        catch (Exception e)
        {
            Reject(path, string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadFailed, e.Message));
            return false;
        }
        Debug.Log(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadDone, contents.version));
        RegenerateResources();
        return true;
    }

    static void Reject(string path, string failure)
    {
        string note;
        try
        {
            note = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadRejected, PlayerSaveFile.SetAside(path, DateTime.UtcNow));
        }
        catch (Exception e)
        {
            note = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadRejectFailed, e.Message);
        }
        Debug.LogError(failure + "; " + note);
    }

    public static byte[] BuildDigestKey(int version)
    {
        return PlayerSaveFile.BuildDigestKey(version);
    }

    // A text holding a 64-bit number; empty or not a number gives 0.
    static long TextNumber(string text)
    {
        long n;
        return long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out n) ? n : 0;
    }

    static List<long> TextNumbers(List<string> texts)
    {
        return texts != null ? texts.ConvertAll(TextNumber) : null;
    }

    // 0 stands for an empty text (an empty team place, no supporter).
    static string NumberText(long n)
    {
        return n == 0 ? "" : n.ToString(CultureInfo.InvariantCulture);
    }

    public void Serialize(SaveSerializer w)
    {
        w.WriteInt(playerId);
        w.WriteString(profileText);
        w.WriteLong(TextNumber(accountId));
        foreach (int v in new[] { bonusAffinity, storedCurrency, storeLevel, level, experience, currency1, currency2,
                                  pointsA, pointsB, collectCount, dailyCount })
            w.WriteInt(v);
        foreach (DateTime d in new[] { createdAt, pointsAStamp, pointsBStamp, createdDay, collectAvailableAt,
                                       dailyCountDay, resetDayA, resetDayB })
            w.WriteDateTime(d);
        w.WriteRecordList(characters);
        w.WriteRecordList(supporters);
        w.WriteRecordList(items);
        w.WriteInt(questPoints);
        w.WriteRecordList(stageProgress);
        w.WriteUInt(GetProgressFlagBits());
        for (int i = 0; i < 6; i++)
            w.WriteInt(lifetimeCounters[i]);
        w.WriteList(TextNumbers(teamMembers), null);
        w.WriteLong(TextNumber(teamSupporter));
        w.WriteList(markedIds, null);
        w.WriteList(TextNumbers(secondTeamMembers), null);
        w.WriteLong(TextNumber(secondTeamSupporter));
        w.WriteInt(savedNumber2);
        w.WriteString(giftAnchorA);
        w.WriteInt(giftWeeklyClaims[0]);
        w.WriteInt(giftWeeklyClaims[1]);
        w.WriteString(giftAnchorB);
        w.WriteInt(giftWeeklyClaims[2]);
        w.WriteInt(giftWeeklyClaims[3]);
        w.WriteInt(limitedCountA);
        w.WriteInt(limitedCountB);
        w.WriteInt(limitedCountC);
        w.WriteRecordList(ownershipRecords);
        w.WriteRecordList(questRecords);
        for (int i = 0; i < 4; i++)
            w.WriteDateTime(giftLastClaim[i]);
        w.WriteList(creditedPacks, null);
        w.WriteStringList(redeemedCodes);
        w.WriteList(statistics, null);
        w.WriteInt(dailyCount2);
        w.WriteInt(giftWeeklyClaims[4]);
        w.WriteDateTime(giftLastClaim[4]);
        w.WriteList(redeemedCodeUses, null);
        w.WriteInt(cardPicks);
        w.WriteDateTime(lastCardPickTime);
    }

    static List<T> OrEmpty<T>(List<T> list)
    {
        return list ?? new List<T>();
    }

    static List<string> NumberTexts(List<long> numbers)
    {
        return numbers != null ? numbers.ConvertAll(NumberText) : new List<string>();
    }

    // Of the eleven numbers after the account, the stored currency, store level, level,
    // experience, both currencies, both points and the collect count are never negative.
    static readonly int[] NonNegativeValues = { 1, 2, 3, 4, 5, 6, 7, 8, 9 };

    // A root time; one before 2000 (other than the unset time) is read as 2000 with a warning.
    static DateTime ReadTime(SaveDeserializer r)
    {
        DateTime t = r.ReadDateTime();
        if (t >= SaveFormat.Epoch || t.Ticks == 0)
            return t;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadTimeClamped, r.TokenStart,
                                       t.ToString(GiftAnchorText.Format, CultureInfo.InvariantCulture)));
        return SaveFormat.Epoch;
    }

    // A gift anchor is empty or a date text.
    static string ReadAnchor(SaveDeserializer r)
    {
        string text = r.ReadString();
        DateTime value;
        if (!string.IsNullOrEmpty(text) && !GiftAnchorText.TryRead(text, out value))
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadBadAnchor, r.TokenStart, text));
        return text;
    }

    // Reads the whole root record first; the fields change only once all of it was read.
    public void Deserialize(SaveDeserializer r)
    {
        int version = r.FormatVersion;
        DateTime lastClaim4 = PlayerClock.Today.AddDays(-1);
        if (!r.BeginRecord())
            throw new SaveFormatError(GameDataTexts.LoadNullRoot);
        int vPlayerId = r.ReadInt(1, int.MaxValue);
        string vProfile = r.ReadString();
        string vAccount = r.ReadLong(0, long.MaxValue).ToString(CultureInfo.InvariantCulture);
        int[] n = new int[11];
        for (int i = 0; i < n.Length; i++)
            n[i] = Array.IndexOf(NonNegativeValues, i) >= 0 ? r.ReadInt(0, int.MaxValue) : r.ReadInt();
        DateTime[] d = new DateTime[8];
        for (int i = 0; i < d.Length; i++)
            d[i] = ReadTime(r);
        List<CharAttrib> vCharacters = OrEmpty(r.ReadRecordList<CharAttrib>(CharAttrib.Read));
        List<SupporterAttrib> vSupporters = OrEmpty(r.ReadRecordList<SupporterAttrib>(SupporterAttrib.ReadNew));
        List<InvItemData> vItems = OrEmpty(r.ReadRecordList<InvItemData>(InvItemData.ReadNew));
        int vQuestPoints = r.ReadInt();
        List<StageProgress> vStages = OrEmpty(r.ReadRecordList<StageProgress>(StageProgress.ReadNew));
        uint vFlags = r.ReadUInt();
        int[] vLifetime = new int[6];
        for (int i = 0; i < vLifetime.Length; i++)
            vLifetime[i] = r.ReadInt();
        List<string> vTeam = NumberTexts(r.ReadList<long>());
        string vTeamSupporter = NumberText(r.ReadLong());
        List<int> vMarked = OrEmpty(r.ReadIntList());
        List<string> vTeam2 = NumberTexts(r.ReadList<long>());
        string vTeamSupporter2 = NumberText(r.ReadLong());
        int vSaved2 = r.ReadInt();
        string vAnchorA = ReadAnchor(r);
        int[] vWeekly = new int[5];
        vWeekly[0] = r.ReadInt();
        vWeekly[1] = r.ReadInt();
        string vAnchorB = ReadAnchor(r);
        vWeekly[2] = r.ReadInt();
        vWeekly[3] = r.ReadInt();
        int vLimitedA = r.ReadInt();
        int vLimitedB = r.ReadInt();
        int vLimitedC = r.ReadInt();
        List<AchievementOwnCharSupporter> vOwnership = OrEmpty(r.ReadRecordList<AchievementOwnCharSupporter>(AchievementOwnCharSupporter.ReadNew));
        List<AchievementQuest> vQuests = OrEmpty(r.ReadRecordList<AchievementQuest>(AchievementQuest.ReadNew));
        DateTime[] vLastClaim = new DateTime[5];
        for (int i = 0; i < 4; i++)
            vLastClaim[i] = ReadTime(r);
        List<int> vPacks = OrEmpty(r.ReadIntList());
        List<string> vCodes = OrEmpty(r.ReadStringList());
        List<int> vStatistics = OrEmpty(r.ReadIntList());
        while (vStatistics.Count < StatisticsCount)
            vStatistics.Add(0);
        int vDaily2 = dailyCount2;
        vWeekly[4] = giftWeeklyClaims[4];
        vLastClaim[4] = lastClaim4;
        if (version > 1)
        {
            vDaily2 = r.ReadInt();
            vWeekly[4] = r.ReadInt();
            vLastClaim[4] = ReadTime(r);
        }
        List<int> vUses = version > 2 ? r.ReadIntList() : null;
        int vCardPicks = version > 3 ? r.ReadInt() : 0;
        DateTime vCardPickTime = version > 3 ? ReadTime(r) : default(DateTime);
        r.EndRecord();
        if (!r.IsAtEnd())
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadTrailing, r.Position));

        playerId = vPlayerId;
        profileText = vProfile;
        accountId = vAccount;
        bonusAffinity = n[0];
        storedCurrency = n[1];
        storeLevel = n[2];
        level = n[3];
        experience = n[4];
        currency1 = n[5];
        currency2 = n[6];
        pointsA = n[7];
        pointsB = n[8];
        collectCount = n[9];
        dailyCount = n[10];
        createdAt = d[0];
        pointsAStamp = d[1];
        pointsBStamp = d[2];
        createdDay = d[3];
        collectAvailableAt = d[4];
        dailyCountDay = d[5];
        resetDayA = d[6];
        resetDayB = d[7];
        characters = vCharacters;
        supporters = vSupporters;
        items = vItems;
        questPoints = vQuestPoints;
        vStages.Sort(StageProgress.Compare);
        stageProgress = vStages;
        SetProgressFlagBits(vFlags);
        lifetimeCounters = vLifetime;
        teamMembers = vTeam;
        teamSupporter = vTeamSupporter;
        markedIds = vMarked;
        secondTeamMembers = vTeam2;
        secondTeamSupporter = vTeamSupporter2;
        savedNumber2 = vSaved2;
        giftAnchorA = GiftAnchorText.Normalize(vAnchorA);
        giftAnchorB = GiftAnchorText.Normalize(vAnchorB);
        giftWeeklyClaims = vWeekly;
        limitedCountA = vLimitedA;
        limitedCountB = vLimitedB;
        limitedCountC = vLimitedC;
        vOwnership.Sort(AchievementOwnCharSupporter.Compare);
        ownershipRecords = vOwnership;
        vQuests.Sort(AchievementQuest.Compare);
        questRecords = vQuests;
        giftLastClaim = vLastClaim;
        creditedPacks = vPacks;
        redeemedCodes = vCodes;
        statistics = vStatistics;
        dailyCount2 = vDaily2;
        redeemedCodeUses = vUses ?? new List<int>();
        while (redeemedCodeUses.Count < redeemedCodes.Count)
            redeemedCodeUses.Add(1);
        cardPicks = vCardPicks;
        lastCardPickTime = vCardPickTime;
        GameDataSets.BonusAffinity = bonusAffinity;
    }
}
