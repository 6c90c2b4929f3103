using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The save file: its path, writing it, reading it with its checks, and the root record.
public class PlayerSaveRecord
{
    readonly GameDataManager player;

    public PlayerSaveRecord(GameDataManager player)
    {
        this.player = player;
    }

    public string SavePath()
    {
        return GameDataManager.DataFolder() + GameDataTexts.SaveFileName;
    }

    // Writes the whole file; false, with a log line, when there is no player yet or writing failed.
    public bool Save()
    {
        if (player.playerId == 0)
        {
            Debug.Log(GameDataTexts.SaveSkipped);
            return false;
        }
        if (string.IsNullOrEmpty(GameDataManager.DataFolder()))
        {
            Debug.Log(GameDataTexts.NoDataFolder);
            return false;
        }
        try
        {
            SaveSerializer writer = new SaveSerializer();
            writer.WriteRecord(player);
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
        if (string.IsNullOrEmpty(GameDataManager.DataFolder()))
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
        player.fileVersion = contents.version;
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
        player.RegenerateResources();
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
        w.WriteInt(player.playerId);
        w.WriteString(player.profileText);
        w.WriteLong(TextNumber(player.accountId));
        foreach (int v in new[] { player.bonusAffinity, player.storedCurrency, player.storeLevel, player.level, player.experience, player.currency1, player.currency2,
                                  player.pointsA, player.pointsB, player.collectCount, player.dailyCount })
            w.WriteInt(v);
        foreach (DateTime d in new[] { player.createdAt, player.pointsAStamp, player.pointsBStamp, player.createdDay, player.collectAvailableAt,
                                       player.dailyCountDay, player.resetDayA, player.resetDayB })
            w.WriteDateTime(d);
        w.WriteRecordList(player.characters);
        w.WriteRecordList(player.supporters);
        w.WriteRecordList(player.items);
        w.WriteInt(player.questPoints);
        w.WriteRecordList(player.stageProgress);
        w.WriteUInt(player.GetProgressFlagBits());
        for (int i = 0; i < 6; i++)
            w.WriteInt(player.lifetimeCounters[i]);
        w.WriteList(TextNumbers(player.teamMembers), null);
        w.WriteLong(TextNumber(player.teamSupporter));
        w.WriteList(player.markedIds, null);
        w.WriteList(TextNumbers(player.secondTeamMembers), null);
        w.WriteLong(TextNumber(player.secondTeamSupporter));
        w.WriteInt(player.savedNumber2);
        w.WriteString(player.giftAnchorA);
        w.WriteInt(player.giftWeeklyClaims[0]);
        w.WriteInt(player.giftWeeklyClaims[1]);
        w.WriteString(player.giftAnchorB);
        w.WriteInt(player.giftWeeklyClaims[2]);
        w.WriteInt(player.giftWeeklyClaims[3]);
        w.WriteInt(player.limitedCountA);
        w.WriteInt(player.limitedCountB);
        w.WriteInt(player.limitedCountC);
        w.WriteRecordList(player.ownershipRecords);
        w.WriteRecordList(player.questRecords);
        for (int i = 0; i < 4; i++)
            w.WriteDateTime(player.giftLastClaim[i]);
        w.WriteList(player.creditedPacks, null);
        w.WriteStringList(player.redeemedCodes);
        w.WriteList(player.statistics, null);
        w.WriteInt(player.dailyCount2);
        w.WriteInt(player.giftWeeklyClaims[4]);
        w.WriteDateTime(player.giftLastClaim[4]);
        w.WriteList(player.redeemedCodeUses, null);
        w.WriteInt(player.cardPicks);
        w.WriteDateTime(player.lastCardPickTime);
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
        while (vStatistics.Count < GameDataManager.StatisticsCount)
            vStatistics.Add(0);
        int vDaily2 = player.dailyCount2;
        vWeekly[4] = player.giftWeeklyClaims[4];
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

        player.playerId = vPlayerId;
        player.profileText = vProfile;
        player.accountId = vAccount;
        player.bonusAffinity = n[0];
        player.storedCurrency = n[1];
        player.storeLevel = n[2];
        player.level = n[3];
        player.experience = n[4];
        player.currency1 = n[5];
        player.currency2 = n[6];
        player.pointsA = n[7];
        player.pointsB = n[8];
        player.collectCount = n[9];
        player.dailyCount = n[10];
        player.createdAt = d[0];
        player.pointsAStamp = d[1];
        player.pointsBStamp = d[2];
        player.createdDay = d[3];
        player.collectAvailableAt = d[4];
        player.dailyCountDay = d[5];
        player.resetDayA = d[6];
        player.resetDayB = d[7];
        player.characters = vCharacters;
        player.supporters = vSupporters;
        player.items = vItems;
        player.questPoints = vQuestPoints;
        vStages.Sort(StageProgress.Compare);
        player.stageProgress = vStages;
        player.SetProgressFlagBits(vFlags);
        player.lifetimeCounters = vLifetime;
        player.teamMembers = vTeam;
        player.teamSupporter = vTeamSupporter;
        player.markedIds = vMarked;
        player.secondTeamMembers = vTeam2;
        player.secondTeamSupporter = vTeamSupporter2;
        player.savedNumber2 = vSaved2;
        player.giftAnchorA = GiftAnchorText.Normalize(vAnchorA);
        player.giftAnchorB = GiftAnchorText.Normalize(vAnchorB);
        player.giftWeeklyClaims = vWeekly;
        player.limitedCountA = vLimitedA;
        player.limitedCountB = vLimitedB;
        player.limitedCountC = vLimitedC;
        vOwnership.Sort(AchievementOwnCharSupporter.Compare);
        player.ownershipRecords = vOwnership;
        vQuests.Sort(AchievementQuest.Compare);
        player.questRecords = vQuests;
        player.giftLastClaim = vLastClaim;
        player.creditedPacks = vPacks;
        player.redeemedCodes = vCodes;
        player.statistics = vStatistics;
        player.dailyCount2 = vDaily2;
        player.redeemedCodeUses = vUses ?? new List<int>();
        while (player.redeemedCodeUses.Count < player.redeemedCodes.Count)
            player.redeemedCodeUses.Add(1);
        player.cardPicks = vCardPicks;
        player.lastCardPickTime = vCardPickTime;
        GameDataSets.BonusAffinity = player.bonusAffinity;
    }
}
