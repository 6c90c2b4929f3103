using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The reply parts as the mediator's handlers apply them to the game data: the part lookups, the
// status, the owned items, characters and supporters, stage progress and character status, and
// the searches of the owned records and the stage table.
public static class MediatorParts
{
    const string EquipRefusedLine = "GameMediator: item {0} could not be equipped on {1}";
    const string BadUidLine = "GameMediator: a reply record with the id '{0}' is skipped: ids are 64-bit numbers";
    const string BadSocketsLine = "GameMediator: item {0} is skipped: it has {1} sockets, a record holds at most 3";

    // Set when a reply brought the player's record or status; the completed request then saves.
    public static bool PlayerStateChanged;

    static ISessionGameData Data
    {
        get { return SessionGameData.Current; }
    }

    public static T Part<T>(Dictionary<string, GameConnectionData> parts, string key) where T : GameConnectionData
    {
        GameConnectionData part;
        if (parts == null || !parts.TryGetValue(key, out part))
            return null;
        return part as T;
    }

    // The first part of a class, for the result parts kept under a key of their own.
    public static T PartOf<T>(Dictionary<string, GameConnectionData> parts) where T : GameConnectionData
    {
        if (parts == null)
            return null;
        foreach (GameConnectionData part in parts.Values)
        {
            T found = part as T;
            if (found != null)
                return found;
        }
        return null;
    }

    public static bool IsUid(string uid)
    {
        long value;
        if (uid != null && long.TryParse(uid, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
            return true;
        Debug.LogError(string.Format(BadUidLine, uid));
        return false;
    }

    public static bool IsSlotId(string id)
    {
        return !string.IsNullOrEmpty(id) && id != GameMediator.EmptySlot;
    }

    public static void ApplyStatusPart(GamePlayerStatusData status)
    {
        if (status == null || status.data == null || Data == null)
            return;
        Data.SetStatusValues(status.data);
        PlayerStateChanged = true;
    }

    public static void ApplyItemsPart(GameLoginPlayerItemData part)
    {
        ISessionGameData data = Data;
        if (part == null || part.list == null || data == null)
            return;
        foreach (GameLoginPlayerItemData.Data row in part.list)
        {
            ItemDataTable definition = InvItemData.FindRecord(row.TemplateId);
            if (definition == null || !IsUid(row.Uid))
                continue;
            // The record carries three socket keys: more sockets are bad data.
            int sockets = row.Sockets;
            if (sockets > 3)
            {
                Debug.LogError(string.Format(BadSocketsLine, row.Uid, sockets));
                continue;
            }
            InvItemData item = FindItem(data, row.Uid);
            if (item == null)
            {
                item = InvItemData.CreateCopy(definition, row.Count, row.Grade);
                data.Items.Add(item);
            }
            item.record = definition;
            item.uid = row.Uid;
            item.count = row.Count;
            item.grade = row.Grade;
            item.copiedValue1 = row.CopiedValue1;
            item.copiedValue2 = row.CopiedValue2;
            item.experience = row.Experience;
            item.level = row.Level;
            if (sockets > 0)
            {
                int[] keys = { row.Socket1, row.Socket2, row.Socket3 };
                item.slots = new ItemDataTable[sockets];
                for (int i = 0; i < sockets; i++)
                    item.slots[i] = keys[i] != 0 ? InvItemData.FindRecord(keys[i]) : null;
            }
        }
    }

    public static void ApplyCharactersPart(GameLoginPlayerCharData part)
    {
        ISessionGameData data = Data;
        if (part == null || part.list == null || data == null)
            return;
        foreach (GameLoginPlayerCharData.Data row in part.list)
        {
            DataTable definition = CharAttrib.FindRecord(row.TemplateId);
            if (definition == null || !IsUid(row.Uid))
                continue;
            CharAttrib character = FindCharacter(data, row.Uid);
            if (character == null)
            {
                character = new CharAttrib();
                data.Characters.Add(character);
            }
            character.record = definition;
            character.uid = row.Uid;
            character.level = row.Level;
            character.exp = row.Experience;
            character.quality = row.Quality;
            character.rank = row.Rank;
            if (row.Primary != null)
                character.primary = row.Primary;
            if (row.Attrib != null)
                character.unitBonus = row.Attrib;
            for (int i = 0; i < row.Slots.Length; i++)
            {
                if (row.Slots[i] <= 0)
                    continue;
                InvItemData item = FindItemByNumber(data, row.Slots[i]);
                if (item == null)
                    continue;
                InvItemData displaced;
                if (character.CanUse(item, -1, out displaced, true, true) < 0)
                    Debug.Log(string.Format(EquipRefusedLine, item.uid, character.uid));
            }
        }
    }

    public static void ApplySupportersPart(GameLoginPlayerSupporterData part)
    {
        ISessionGameData data = Data;
        if (part == null || part.list == null || data == null)
            return;
        foreach (GameLoginPlayerSupporterData.Data row in part.list)
        {
            SupporterDataTable definition = SupporterAttrib.FindRecord(row.TemplateId);
            if (definition == null || !IsUid(row.Uid))
                continue;
            SupporterAttrib supporter = FindSupporter(data, row.Uid);
            if (supporter == null)
            {
                supporter = new SupporterAttrib();
                data.Supporters.Add(supporter);
            }
            supporter.record = definition;
            supporter.uid = row.Uid;
            supporter.affinity = row.Affinity;
            supporter.grade = row.Grade;
            for (int i = 0; i < row.Slots.Length && i < supporter.items.Length; i++)
            {
                if (row.Slots[i] <= 0)
                    continue;
                InvItemData item = FindItemByNumber(data, row.Slots[i]);
                if (item != null)
                    supporter.items[i] = item;
            }
        }
    }

    public static void ApplyStageProgressPart(GameLoginPlayerStageData part)
    {
        ISessionGameData data = Data;
        if (part == null || part.list == null || data == null)
            return;
        foreach (GameLoginPlayerStageData.Data row in part.list)
        {
            if (FindStage(row.StageId) == null)
                continue;
            StageProgress record = data.FindStageProgress(row.StageId) ?? new StageProgress();
            record.stageId = row.StageId;
            record.finishedRuns = row.FinishedRuns;
            record.wonRuns = row.WonRuns;
            record.lowestWon = row.LowestWon;
            record.highest1 = row.Highest1;
            record.highest2 = row.Highest2;
            record.weeklyCount = row.WeeklyCount;
            record.SetTimeFromNow(row.SecondsToReset);
            data.StoreStageProgress(record);
        }
    }

    public static void ApplyCharacterStatusPart(GameRewardItemListData part)
    {
        ISessionGameData data = Data;
        if (part == null || part.list == null || data == null)
            return;
        foreach (CharAttrib character in data.Characters)
            foreach (GameRewardItemListData.Data row in part.list)
                if (row.Uid == character.uid)
                {
                    character.level = row.Level;
                    character.exp = row.Experience;
                }
    }

    // Status, then items, characters and supporters when the reply holds them.
    public static void ApplyStandardParts(Dictionary<string, GameConnectionData> parts)
    {
        ApplyStatusPart(Part<GamePlayerStatusData>(parts, ReplyParts.Status));
        ApplyRewardLists(parts);
    }

    public static void ApplyRewardLists(Dictionary<string, GameConnectionData> parts)
    {
        ApplyItemsPart(Part<GameLoginPlayerItemData>(parts, ReplyParts.Items));
        ApplyCharactersPart(Part<GameLoginPlayerCharData>(parts, ReplyParts.Characters));
        ApplySupportersPart(Part<GameLoginPlayerSupporterData>(parts, ReplyParts.Supporters));
    }

    public static InvItemData FindItem(ISessionGameData data, string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (InvItemData item in data.Items)
            if (item != null && item.uid == uid)
                return item;
        return null;
    }

    // The owned item whose id is the number in decimal, searched from the end.
    public static InvItemData FindItemByNumber(ISessionGameData data, int number)
    {
        string uid = number.ToString(CultureInfo.InvariantCulture);
        for (int i = data.Items.Count - 1; i >= 0; i--)
            if (data.Items[i] != null && data.Items[i].uid == uid)
                return data.Items[i];
        return null;
    }

    public static CharAttrib FindCharacter(ISessionGameData data, string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (CharAttrib character in data.Characters)
            if (character.uid == uid)
                return character;
        return null;
    }

    public static SupporterAttrib FindSupporter(ISessionGameData data, string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (SupporterAttrib supporter in data.Supporters)
            if (supporter.uid == uid)
                return supporter;
        return null;
    }

    public static StageDataTable FindStage(int stage)
    {
        return GameDataSets.Stages != null ? GameDataSets.Stages.LocateEntry(stage) : null;
    }

    public static StageDataTable FirstStage()
    {
        if (GameDataSets.Stages == null)
            return null;
        StageDataTable[] entries = GameDataSets.Stages.GetEntryArray();
        return entries != null && entries.Length > 0 ? entries[0] : null;
    }
}
