using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The reply handlers: each changes the game data only when the reply succeeded and then raises its
// relay with the reply's flag. They run inside the connection's request, before its state event,
// so the command that caused a reply is still the queue's head.
public partial class GameMediator
{
    public const string HomeScene = "Home";
    public const string FirstTimeScene = "Tutorial";
    public const string EmptySlot = "0";
    const string LoginPartMissing = "The login reply is incomplete.";
    const string EquipRefusedLine = "GameMediator: item {0} could not be equipped on {1}";
    const string BadUidLine = "GameMediator: a reply record with the id '{0}' is skipped: ids are 64-bit numbers";
    const string ClaimCLine = "GameMediator: reward C claimed";
    // The two kinds of a refused stage-timer check: the first carries the stage group's time.
    public const string TimerKindWaiting = "wait";
    public const string TimerKindClosed = "closed";

    // The login configuration names.
    public const string ConfigLevelTables = "levelTables";
    public const string ConfigCharacterLevels = "characterLevels";
    public const string ConfigItemLevels = "itemLevels";
    public const string ConfigRateA = "rateA";
    public const string ConfigRateB = "rateB";
    public const string ConfigUnused = "unused";
    public const string ConfigNotice = "notice";
    public const string ConfigAllyMode = "allyMode";
    public const string ConfigMenuEntry = "menuEntry";

    // The one-shot completion of the first-time scene's flow; raised by that scene's script.
    static Action s_FirstTimeFlowFinished;

    static ISessionGameData Data
    {
        get { return SessionGameData.Current; }
    }

    // Raised once by the first-time scene's flow when it ends, then emptied.
    public static void RaiseFirstTimeFlowFinished()
    {
        Action handlers = s_FirstTimeFlowFinished;
        s_FirstTimeFlowFinished = null;
        if (handlers != null)
            handlers();
    }

    void Attach()
    {
        GameConnection.StateChanged += OnStateChanged;
        GameConnection.LoginDone += OnReply1;
        GameConnection.RemoveItemDone += OnReply3;
        GameConnection.AddCharacterDone += OnReply4;
        GameConnection.AddSupporterDone += OnReply5;
        GameConnection.UseItemOnCharacterDone += OnReply6;
        GameConnection.UseItemOnSupporterDone += OnReply7;
        GameConnection.SetCharacterSlotsDone += OnReply8;
        GameConnection.ClearSupporterSlotsDone += OnReply9;
        GameConnection.SaveFormationDone += OnReply10;
        GameConnection.RefreshCountersDone += OnReply11;
        GameConnection.RefreshStatusDone += OnReply12;
        GameConnection.CheckStageTimerDone += OnReply13;
        GameConnection.ClearStageDone += OnReply14;
        GameConnection.EnterStageDone += OnReply15;
        GameConnection.FinishStageDone += OnReply16;
        GameConnection.LeaveStageDone += OnReply17;
        GameConnection.EnhanceUnitDone += OnReply18;
        GameConnection.EnhanceUnitWithItemsDone += OnReply19;
        GameConnection.EquipUnitItemDone += OnReply20;
        GameConnection.BuyItemMallItemDone += OnReply24;
        GameConnection.ConfirmPurchaseDone += OnReply25;
        GameConnection.CheckSessionDone += OnReply26;
        GameConnection.CompleteTutorLessonDone += OnReply27;
        GameConnection.QueryTextDone += OnReply28;
        GameConnection.LoadVersusTeamDone += OnReply33;
        GameConnection.SubmitBattleResultDone += OnReply34;
        GameConnection.DrawExtraPrizeDone += OnReply35;
        GameConnection.LoadRecordSetDone += OnReply36;
        GameConnection.LoadPlayerValueDone += OnReply37;
        GameConnection.ClaimByKeyDone += OnReply41;
        GameConnection.ClaimLoginGiftADone += OnReply43;
        GameConnection.ClaimLoginGiftBDone += OnReply45;
        GameConnection.ClaimLoginGiftCDone += OnReply47;
        GameConnection.RedeemKeycodeDone += OnReply49;
        GameConnection.ClaimQuestRewardDone += OnReply50;
    }

    void Detach()
    {
        GameConnection.StateChanged -= OnStateChanged;
        GameConnection.LoginDone -= OnReply1;
        GameConnection.RemoveItemDone -= OnReply3;
        GameConnection.AddCharacterDone -= OnReply4;
        GameConnection.AddSupporterDone -= OnReply5;
        GameConnection.UseItemOnCharacterDone -= OnReply6;
        GameConnection.UseItemOnSupporterDone -= OnReply7;
        GameConnection.SetCharacterSlotsDone -= OnReply8;
        GameConnection.ClearSupporterSlotsDone -= OnReply9;
        GameConnection.SaveFormationDone -= OnReply10;
        GameConnection.RefreshCountersDone -= OnReply11;
        GameConnection.RefreshStatusDone -= OnReply12;
        GameConnection.CheckStageTimerDone -= OnReply13;
        GameConnection.ClearStageDone -= OnReply14;
        GameConnection.EnterStageDone -= OnReply15;
        GameConnection.FinishStageDone -= OnReply16;
        GameConnection.LeaveStageDone -= OnReply17;
        GameConnection.EnhanceUnitDone -= OnReply18;
        GameConnection.EnhanceUnitWithItemsDone -= OnReply19;
        GameConnection.EquipUnitItemDone -= OnReply20;
        GameConnection.BuyItemMallItemDone -= OnReply24;
        GameConnection.ConfirmPurchaseDone -= OnReply25;
        GameConnection.CheckSessionDone -= OnReply26;
        GameConnection.CompleteTutorLessonDone -= OnReply27;
        GameConnection.QueryTextDone -= OnReply28;
        GameConnection.LoadVersusTeamDone -= OnReply33;
        GameConnection.SubmitBattleResultDone -= OnReply34;
        GameConnection.DrawExtraPrizeDone -= OnReply35;
        GameConnection.LoadRecordSetDone -= OnReply36;
        GameConnection.LoadPlayerValueDone -= OnReply37;
        GameConnection.ClaimByKeyDone -= OnReply41;
        GameConnection.ClaimLoginGiftADone -= OnReply43;
        GameConnection.ClaimLoginGiftBDone -= OnReply45;
        GameConnection.ClaimLoginGiftCDone -= OnReply47;
        GameConnection.RedeemKeycodeDone -= OnReply49;
        GameConnection.ClaimQuestRewardDone -= OnReply50;
    }

    static T Part<T>(Dictionary<string, GameConnectionData> parts, string key) where T : GameConnectionData
    {
        GameConnectionData part;
        if (parts == null || !parts.TryGetValue(key, out part))
            return null;
        return part as T;
    }

    // The first part of a class, for the result parts kept under a key of their own.
    static T PartOf<T>(Dictionary<string, GameConnectionData> parts) where T : GameConnectionData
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

    static bool IsUid(string uid)
    {
        long value;
        if (uid != null && long.TryParse(uid, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
            return true;
        Debug.LogError(string.Format(BadUidLine, uid));
        return false;
    }

    static bool IsSlotId(string id)
    {
        return !string.IsNullOrEmpty(id) && id != EmptySlot;
    }

    // ---- part appliers ----

    // Set when a reply brought the player's record or status; the completed request then saves.
    static bool s_PlayerStateChanged;

    static void ApplyStatusPart(GamePlayerStatusData status)
    {
        if (status == null || status.data == null || Data == null)
            return;
        Data.SetStatusValues(status.data);
        s_PlayerStateChanged = true;
    }

    static void ApplyItemsPart(GameLoginPlayerItemData part)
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

    const string BadSocketsLine = "GameMediator: item {0} is skipped: it has {1} sockets, a record holds at most 3";

    static void ApplyCharactersPart(GameLoginPlayerCharData part)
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

    static void ApplySupportersPart(GameLoginPlayerSupporterData part)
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

    static void ApplyStageProgressPart(GameLoginPlayerStageData part)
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

    static void ApplyCharacterStatusPart(GameRewardItemListData part)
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
    static void ApplyStandardParts(Dictionary<string, GameConnectionData> parts)
    {
        ApplyStatusPart(Part<GamePlayerStatusData>(parts, ReplyParts.Status));
        ApplyRewardLists(parts);
    }

    static void ApplyRewardLists(Dictionary<string, GameConnectionData> parts)
    {
        ApplyItemsPart(Part<GameLoginPlayerItemData>(parts, ReplyParts.Items));
        ApplyCharactersPart(Part<GameLoginPlayerCharData>(parts, ReplyParts.Characters));
        ApplySupportersPart(Part<GameLoginPlayerSupporterData>(parts, ReplyParts.Supporters));
    }

    static InvItemData FindItem(ISessionGameData data, string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (InvItemData item in data.Items)
            if (item != null && item.uid == uid)
                return item;
        return null;
    }

    // The owned item whose id is the number in decimal, searched from the end.
    static InvItemData FindItemByNumber(ISessionGameData data, int number)
    {
        string uid = number.ToString(CultureInfo.InvariantCulture);
        for (int i = data.Items.Count - 1; i >= 0; i--)
            if (data.Items[i] != null && data.Items[i].uid == uid)
                return data.Items[i];
        return null;
    }

    static CharAttrib FindCharacter(ISessionGameData data, string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (CharAttrib character in data.Characters)
            if (character.uid == uid)
                return character;
        return null;
    }

    static SupporterAttrib FindSupporter(ISessionGameData data, string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (SupporterAttrib supporter in data.Supporters)
            if (supporter.uid == uid)
                return supporter;
        return null;
    }

    static StageDataTable FindStage(int stage)
    {
        return GameDataSets.Stages != null ? GameDataSets.Stages.LocateEntry(stage) : null;
    }

    static StageDataTable FirstStage()
    {
        if (GameDataSets.Stages == null)
            return null;
        StageDataTable[] entries = GameDataSets.Stages.GetEntryArray();
        return entries != null && entries.Length > 0 ? entries[0] : null;
    }

    // ---- login and the first-time flow ----

    void OnReply1(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        statusText = ok ? LoginSuccessText : LoginFailureText;
        if (!ok)
        {
            RaiseRelay26(false, message);
            return;
        }
        ISessionGameData data = Data;
        if (data == null)
            return;
        GameLoginPlayerFriendData session = Part<GameLoginPlayerFriendData>(parts, ReplyParts.Session);
        if (session == null || !ApplyLogin(data, parts, null))
        {
            statusText = LoginFailureText;
            RaiseRelay26(false, LoginPartMissing);
            return;
        }
        if (SessionDataHolder.Instance != null)
            SessionDataHolder.Instance.sessionPart = session;
        if (data.FlagCount > 0 && !data.GetFlag(0) && data.Characters.Count > 0)
        {
            data.SetFlag(0);
            if (GameAssets.OnlineMode)
            {
                CompleteTutorLessonCommand flag = new CompleteTutorLessonCommand();
                flag.lesson = 0;
                EnqueueRequest(flag);
            }
            else
                data.Save();
            s_FirstTimeFlowFinished += ContinueFirstTeam;
            SceneRoute.LoadLevel(FirstTimeScene);
            return;
        }
        SceneRoute.LoadLevel(HomeScene);
    }

    // The login's configuration, player, items, characters, supporters and stage progress, each
    // step reported to the log callback when one is given. False, with nothing applied, when a
    // part is missing.
    public static bool ApplyLogin(ISessionGameData data, Dictionary<string, GameConnectionData> parts, Action<string> log)
    {
        GameLoginPlayerInfoData player = Part<GameLoginPlayerInfoData>(parts, ReplyParts.Account);
        GameLoginPlayerCharData characters = Part<GameLoginPlayerCharData>(parts, ReplyParts.Characters);
        GameLoginPlayerSupporterData supporters = Part<GameLoginPlayerSupporterData>(parts, ReplyParts.Supporters);
        GameLoginPlayerItemData items = Part<GameLoginPlayerItemData>(parts, ReplyParts.Items);
        GameLoginPlayerStageData stages = Part<GameLoginPlayerStageData>(parts, ReplyParts.StageProgress);
        GameLoginPlayerAchievementData configuration = Part<GameLoginPlayerAchievementData>(parts, ReplyParts.Configuration);
        // Every part comes with a successful login; one missing applies nothing.
        if (data == null || player == null || characters == null || supporters == null || items == null
            || stages == null || configuration == null)
            return false;
        ApplyConfiguration(data, configuration);
        Report(log, "configuration");
        ApplyPlayerPart(data, player);
        s_PlayerStateChanged = true;
        Report(log, "player");
        data.Items.Clear();
        ApplyItemsPart(items);
        Report(log, "items " + data.Items.Count);
        data.Characters.Clear();
        ApplyCharactersPart(characters);
        Report(log, "characters " + data.Characters.Count);
        data.Supporters.Clear();
        ApplySupportersPart(supporters);
        Report(log, "supporters " + data.Supporters.Count);
        data.ClearStageProgress();
        ApplyStageProgressPart(stages);
        Report(log, "stage progress");
        return true;
    }

    static void Report(Action<string> log, string step)
    {
        if (log != null)
            log(step);
    }

    static void ApplyConfiguration(ISessionGameData data, GameLoginPlayerAchievementData configuration)
    {
        if (configuration.list == null)
            return;
        foreach (GameLoginPlayerAchievementData.Data entry in configuration.list)
        {
            switch (entry.Key)
            {
                case ConfigAllyMode:
                    GameAssets.BattleSwitch1 = entry.Number > 0;
                    break;
                case ConfigMenuEntry:
                    GameAssets.MenuSwitch5 = entry.Number > 0;
                    break;
                case ConfigLevelTables:
                case ConfigCharacterLevels:
                case ConfigItemLevels:
                case ConfigRateA:
                case ConfigRateB:
                case ConfigNotice:
                    data.SetConfiguration(entry.Key, entry.Text, entry.Number);
                    break;
            }
        }
    }

    static void ApplyPlayerPart(ISessionGameData data, GameLoginPlayerInfoData player)
    {
        data.SetPlayerValues(player);
        FillIds(data.Team, player.Team1, player.Team2, player.Team3);
        data.ActiveSupporter = player.ActiveSupporter ?? "";
        data.Formation.Clear();
        data.Formation.Add(player.Formation1);
        data.Formation.Add(player.Formation2);
        data.Formation.Add(player.Formation3);
        FillIds(data.SecondTeam, player.SecondTeam1, player.SecondTeam2, player.SecondTeam3);
        data.FlagWord = player.FlagWord;
    }

    static void FillIds(List<string> list, params string[] ids)
    {
        list.Clear();
        foreach (string id in ids)
            if (id != null && id != EmptySlot)
                list.Add(id);
    }

    void ContinueFirstTeam()
    {
        ISessionGameData data = Data;
        if (data == null || data.Characters.Count == 0)
        {
            SceneRoute.LoadLevel(HomeScene);
            return;
        }
        foreach (string member in data.Team)
        {
            if (FindCharacter(data, member) != null)
            {
                Relay8 += ContinueFirstStage;
                ContinueFirstStage(true, data.Team[0], EmptySlot, EmptySlot);
                return;
            }
        }
        CharAttrib first = data.Characters[0];
        if (GameAssets.OnlineMode)
        {
            Relay8 += ContinueFirstStage;
            SetCharacterSlotsCommand team = new SetCharacterSlotsCommand();
            team.ClearParams();
            team.texts[0] = first.uid;
            team.numbers[0] = first.record != null ? first.record.id : 0;
            EnqueueRequest(team);
            return;
        }
        data.Team.Clear();
        data.Team.Add(first.uid);
        Relay8 += ContinueFirstStage;
        ContinueFirstStage(true, first.uid, EmptySlot, EmptySlot);
    }

    void ContinueFirstStage(bool ok, string id1, string id2, string id3)
    {
        Relay8 -= ContinueFirstStage;
        if (ok && StartStage(FirstStage(), HomeScene))
            return;
        SceneRoute.LoadLevel(HomeScene);
    }

    // Starts a stage the player may enter (cost covered, a one-time stage not replayed): online
    // through the server, offline at once; false when the stage may not start.
    public bool StartStage(StageDataTable stage, string returnScene)
    {
        ISessionGameData data = Data;
        if (data == null || stage == null || data.CheckCost(stage) <= 0)
            return false;
        data.SetCurrentStage(stage, returnScene);
        if (GameAssets.OnlineMode)
        {
            EnterStageCommand start = new EnterStageCommand();
            start.allyId = "";
            start.stageId = stage.stageId;
            EnqueueRequest(start);
        }
        else
            OnReply15(true, stage.stageId, 0, null);
        return true;
    }

    // ---- the stage start ----

    void OnReply15(bool ok, int stage, long value, GamePlayerStatusData status)
    {
        StageDataTable entry = FindStage(stage);
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            if (!GameAssets.OnlineMode)
            {
                if (entry != null)
                {
                    data.PayCost(entry);
                    data.Save();
                }
            }
            else
                ApplyStatusPart(status);
        }
        RaiseRelay15(ok, stage, value);
        if (!ok || entry == null || data == null)
            return;
        data.SetCurrentStage(entry, null);
        data.SetStageValue(value);
        string main, additive;
        if (data.GetStageScenes(entry, out main, out additive))
            SceneRoute.LoadStage(main, additive);
    }

    // ---- the other replies ----

    void OnReply3(bool ok, string itemId)
    {
        ISessionGameData data = Data;
        if (!ok || data == null)
            return;
        InvItemData item = FindItem(data, itemId);
        if (item != null && data.RemoveItem(item))
            RaiseRelay3();
    }

    void OnReply4(bool ok, string characterId)
    {
        ISessionGameData data = Data;
        if (!ok || data == null)
            return;
        CharAttrib character = FindCharacter(data, characterId);
        if (character != null && data.RemoveCharacter(character))
            RaiseRelay4();
    }

    void OnReply5(bool ok, string supporterId)
    {
        ISessionGameData data = Data;
        if (!ok || data == null)
            return;
        SupporterAttrib supporter = FindSupporter(data, supporterId);
        if (supporter != null && data.RemoveSupporter(supporter))
            RaiseRelay5();
    }

    void OnReply6(bool ok, string characterId, int mode, string itemId, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            CharAttrib character = FindCharacter(data, characterId);
            InvItemData item = FindItem(data, itemId);
            if (character != null && item != null)
            {
                InvItemData displaced;
                if (mode == 1)
                    character.CanUse(item, -1, out displaced, true, true);
                else
                    character.Unequip(item);
            }
        }
        RaiseRelay6(ok);
    }

    void OnReply7(bool ok, string supporterId, int mode, string itemId, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            SupporterAttrib supporter = FindSupporter(data, supporterId);
            InvItemData item = FindItem(data, itemId);
            if (supporter != null && item != null)
            {
                InvItemData displaced;
                if (mode == 1)
                    supporter.TryEquip(item, -1, out displaced, true);
                else
                    supporter.Unequip(item);
            }
        }
        RaiseRelay7(ok);
    }

    void OnReply8(bool ok, string id1, string id2, string id3, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            List<string> ids = new List<string>();
            foreach (string id in new[] { id1, id2, id3 })
                if (IsSlotId(id))
                    ids.Add(id);
            // Exactly the named members: no earlier member keeps a slot while it loses its equipment.
            data.Team.Clear();
            data.Team.AddRange(ids);
            foreach (CharAttrib character in data.Characters)
                if (character.uid != id1 && character.uid != id2 && character.uid != id3)
                    character.UnequipAll();
        }
        RaiseRelay8(ok, id1, id2, id3);
    }

    void OnReply9(bool ok, string supporterId, GamePlayerStatusData status)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            data.ActiveSupporter = supporterId ?? "";
            foreach (SupporterAttrib supporter in data.Supporters)
                if (supporter.uid != supporterId)
                    supporter.ResetSlots();
        }
        RaiseRelay9(ok, supporterId);
    }

    void OnReply10(bool ok, int first, int second, int third)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            while (data.Formation.Count < 3)
                data.Formation.Add(0);
            data.Formation[0] = first;
            data.Formation[1] = second;
            data.Formation[2] = third;
        }
        RaiseRelay10(ok);
    }

    void OnReply11(bool ok, int firstCounter, int secondCounter)
    {
        if (ok && Data != null)
            Data.SetReplyValues(11, firstCounter, secondCounter, 0);
        RaiseRelay11(ok);
    }

    void OnReply12(bool ok, int firstValue, int secondValue, int thirdValue)
    {
        if (ok && Data != null)
            Data.SetReplyValues(12, firstValue, secondValue, thirdValue);
        RaiseRelay12(ok);
    }

    void OnReply13(bool ok, int group, string kind, string value)
    {
        ISessionGameData data = Data;
        if (data != null)
        {
            if (ok)
                data.UpdateStageTimers(group, false);
            else if (kind == TimerKindWaiting)
            {
                long time;
                if (long.TryParse(value, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out time))
                    data.SetGroupTime(group, time);
            }
        }
        RaiseRelay13(ok, kind);
    }

    void OnReply14(bool ok, int stage, GamePlayerStatusData status, GameRewardItemListData characterStatus)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            ApplyCharacterStatusPart(characterStatus);
            data.RecordStageResult(stage, 0, 0, 0, 0, 0, 1);
        }
        RaiseRelay14(ok, stage);
    }

    // Status and character status; the reward lists only when the reply holds a stage result.
    static GameStageResultData ApplyResultParts(bool ok, Dictionary<string, GameConnectionData> parts)
    {
        // The battle's prize replies keep the record under their section key.
        GameStageResultData reward = Part<GameStageResultData>(parts, ReplyParts.StageReward) ?? Part<GameStageResultData>(parts, ReplyParts.Reward);
        if (!ok || Data == null)
            return reward;
        ApplyStatusPart(Part<GamePlayerStatusData>(parts, ReplyParts.Status));
        ApplyCharacterStatusPart(Part<GameRewardItemListData>(parts, ReplyParts.CharacterStatus));
        if (reward != null)
            ApplyRewardLists(parts);
        return reward;
    }

    void OnReply16(bool ok, long value, int stage, Dictionary<string, GameConnectionData> parts, string text, int last)
    {
        if (ok && Data != null)
        {
            Data.SetStageReport(text, last);
            ApplyStageProgressPart(Part<GameLoginPlayerStageData>(parts, ReplyParts.StageProgress));
        }
        RaiseRelay16(ok, value, stage, ApplyResultParts(ok, parts));
    }

    void OnReply17(bool ok, long value, int stage, Dictionary<string, GameConnectionData> parts)
    {
        RaiseRelay17(ok, value, stage, ApplyResultParts(ok, parts));
    }

    static bool IsMaterial(string id)
    {
        return !string.IsNullOrEmpty(id) && id != ServerTexts.NoChange;
    }

    // The level-up command: a target kind, b target id, texts material ids, numbers their kinds,
    // e material count, g the value passed on.
    void OnReply18(bool ok, GamePlayerStatusData status, int level, int experience)
    {
        EnhanceUnitCommand head = HeadCommand<EnhanceUnitCommand>();
        ISessionGameData data = Data;
        int reached = 0;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            if (head != null)
                reached = ApplyLevelUp(data, head, level, experience);
        }
        RaiseRelay18(ok, head != null ? head.passedOn : 0, reached);
    }

    static int ApplyLevelUp(ISessionGameData data, EnhanceUnitCommand head, int level, int experience)
    {
        int count = head.materialIds == null ? 0 : Math.Min(head.cost1, head.materialIds.Length);
        int reached = 0;
        if (head.targetKind == 1)
        {
            InvItemData item = FindItem(data, head.targetId);
            if (item != null)
            {
                int before = item.level;
                item.level = level;
                item.experience = experience;
                reached = level > before ? level + 1 : 0;
            }
            for (int i = 0; i < count; i++)
            {
                InvItemData material = IsMaterial(head.materialIds[i]) ? FindItem(data, head.materialIds[i]) : null;
                if (material != null)
                    data.RemoveItem(material);
            }
        }
        else if (head.targetKind == 2)
        {
            CharAttrib character = FindCharacter(data, head.targetId);
            if (character != null)
            {
                int before = character.level;
                character.level = level;
                character.exp = experience;
                reached = level > before ? level : 0;
            }
            for (int i = 0; i < count; i++)
            {
                if (!IsMaterial(head.materialIds[i]))
                    continue;
                int kind = head.materialKinds != null && i < head.materialKinds.Length ? head.materialKinds[i] : 0;
                if (kind == 1)
                {
                    CharAttrib material = FindCharacter(data, head.materialIds[i]);
                    if (material != null)
                        data.RemoveCharacter(material);
                }
                else if (kind == 2)
                {
                    SupporterAttrib material = FindSupporter(data, head.materialIds[i]);
                    if (material != null)
                        data.RemoveSupporter(material);
                }
            }
        }
        return reached;
    }

    // The grade command: a kind (1 item, 2 character, 3 supporter, 4 item units), b target id,
    // texts material ids.
    void OnReply19(bool ok, GamePlayerStatusData status, GameLoginPlayerItemData items, int consumed, int grade)
    {
        InvItemData first = null;
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            ApplyItemsPart(items);
            if (items != null && items.list != null)
                foreach (GameLoginPlayerItemData.Data row in items.list)
                {
                    first = FindItem(data, row.Uid);
                    if (first != null)
                        break;
                }
            EnhanceUnitWithItemsCommand head = HeadCommand<EnhanceUnitWithItemsCommand>();
            if (head != null)
                ApplyGrade(data, head, consumed, grade);
        }
        RaiseRelay19(ok, first, consumed, grade);
    }

    static void ApplyGrade(ISessionGameData data, EnhanceUnitWithItemsCommand head, int consumed, int grade)
    {
        string[] materials = head.materialIds ?? new string[0];
        switch (head.targetKind)
        {
            case 1:
                InvItemData item = FindItem(data, head.targetId);
                if (item != null)
                    item.grade = grade;
                foreach (string id in materials)
                {
                    InvItemData material = IsMaterial(id) ? FindItem(data, id) : null;
                    if (material != null)
                        data.RemoveItem(material);
                }
                break;
            case 2:
                CharAttrib character = FindCharacter(data, head.targetId);
                if (character != null)
                    character.rank = grade;
                foreach (string id in materials)
                {
                    CharAttrib material = IsMaterial(id) ? FindCharacter(data, id) : null;
                    if (material != null)
                        data.RemoveCharacter(material);
                }
                break;
            case 3:
                SupporterAttrib supporter = FindSupporter(data, head.targetId);
                if (supporter != null)
                    supporter.grade = grade;
                foreach (string id in materials)
                {
                    SupporterAttrib material = IsMaterial(id) ? FindSupporter(data, id) : null;
                    if (material != null)
                        data.RemoveSupporter(material);
                }
                break;
            case 4:
                InvItemData target = FindItem(data, head.targetId);
                if (consumed > 0 && target != null)
                    data.ConsumeItem(target, 1, false);
                foreach (string id in materials)
                {
                    InvItemData material = IsMaterial(id) ? FindItem(data, id) : null;
                    if (material != null)
                        data.ConsumeItem(material, 1, false);
                }
                break;
        }
    }

    // The socket command: a action (0 add, 1 insert, 2 remove), b socket index, itemId the item,
    // e the gem's id.
    void OnReply20(bool ok, GamePlayerStatusData status, GameLoginPlayerItemData items, int action, int changed)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            ApplyStatusPart(status);
            ApplyItemsPart(items);
            EquipUnitItemCommand head = HeadCommand<EquipUnitItemCommand>();
            if (head != null && changed > 0)
                ApplySocket(data, head);
        }
        RaiseRelay20(ok, action, changed);
    }

    static void ApplySocket(ISessionGameData data, EquipUnitItemCommand head)
    {
        InvItemData item = FindItem(data, head.itemId);
        if (item == null)
            return;
        ItemDataTable[] sockets = item.slots ?? new ItemDataTable[0];
        int index = head.socketIndex;
        switch (head.action)
        {
            case 0:
                ItemDataTable[] grown = new ItemDataTable[sockets.Length + 1];
                Array.Copy(sockets, grown, sockets.Length);
                item.slots = grown;
                break;
            case 1:
                InvItemData gem = FindItem(data, head.gemId);
                if (gem == null || index < 0 || index >= sockets.Length)
                    return;
                ItemDataTable definition = gem.record;
                data.ConsumeItem(gem, 1, false);
                sockets[index] = definition;
                break;
            case 2:
                if (index >= 0 && index < sockets.Length)
                    sockets[index] = null;
                break;
        }
    }

    void OnReply24(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        GameBuyItemmallData purchase = PartOf<GameBuyItemmallData>(parts);
        if (ok && Data != null)
            ApplyStandardParts(parts);
        RaiseRelay24(ok, message, purchase);
    }

    void OnReply25(bool ok, string text, int firstValue, int secondValue, int shownValue)
    {
        if (ok && Data != null)
            Data.SetReplyValues(25, firstValue, secondValue, 0);
        RaiseRelay25(ok, text, shownValue);
    }

    void OnReply26(bool ok, string message)
    {
        RaiseRelay26(ok, message);
    }

    void OnReply27(bool ok, int index)
    {
        ISessionGameData data = Data;
        if (ok && data != null && index >= 0 && index < data.FlagCount)
            data.SetFlag(index);
        RaiseRelay27(ok, index);
    }

    void OnReply28(bool ok, string text, int count)
    {
        RaiseRelay28(ok, text, count);
    }

    // The versus set-up: the header names the player's team (PlayerTeam1-3), the opponent
    // (OpponentId) and the opponent's team (OpponentTeam1-3); the team list holds both sides' members.
    void OnReply33(bool ok, int status, Dictionary<string, GameConnectionData> parts)
    {
        GameVersusTeamData header = Part<GameVersusTeamData>(parts, ReplyParts.VersusHeader);
        GameVersusTeamCharData members = Part<GameVersusTeamCharData>(parts, ReplyParts.VersusTeamCharacters);
        ISessionGameData data = Data;
        if (SessionDataHolder.Instance != null)
            SessionDataHolder.Instance.VersusReply = ok && header != null && header.data != null ? parts : null;
        if (ok && header != null && header.data != null)
        {
            if (SessionDataHolder.Instance != null)
                SessionDataHolder.Instance.opponentPart = header;
            if (data != null && members != null && members.list != null)
            {
                data.ApplyVersusRecord(header.data);
                string player = data.PlayerId;
                FillVersusTeam(data, false, members.list, player, new[] { header.data.PlayerTeam1, header.data.PlayerTeam2, header.data.PlayerTeam3 });
                FillVersusTeam(data, true, members.list, player, new[] { header.data.OpponentTeam1, header.data.OpponentTeam2, header.data.OpponentTeam3 });
            }
        }
        RaiseRelay33(ok, status, parts);
    }

    // One side's members: the player's rows (owner is the player) or the opponent's (any other).
    static void FillVersusTeam(ISessionGameData data, bool opponent, List<GameVersusTeamCharData.Data> rows, string player, string[] team)
    {
        List<GameVersusTeamCharData.Data> side = rows.FindAll(r => (r.OwnerId == player) != opponent);
        data.ResetVersusTeam(opponent, side.Count, EmptySlot);
        for (int i = side.Count - 1; i >= 0; i--)
        {
            GameVersusTeamCharData.Data row = side[i];
            int slot = Array.IndexOf(team, row.Uid);
            // A member named in a slot the side has no room for is skipped.
            if (slot < 0 || slot >= side.Count || row.Uid == null)
                continue;
            CharAttrib character = new CharAttrib();
            character.record = CharAttrib.FindRecord(row.TemplateId);
            character.uid = row.Uid;
            character.level = row.Level;
            character.rank = row.Rank;
            int[] stats = { row.BattleStat1, row.BattleStat2, row.BattleStat3, row.BattleStat4, row.BattleStat5, row.BattleStat6 };
            data.SetVersusMember(opponent, slot, row.Uid, character, stats);
        }
    }

    void OnReply34(bool ok, int status, int result, Dictionary<string, GameConnectionData> parts)
    {
        RaiseRelay34(ok, status, result, ApplyResultParts(ok, parts));
    }

    void OnReply35(bool ok, int status, Dictionary<string, GameConnectionData> parts)
    {
        RaiseRelay35(ok, status, ApplyResultParts(ok, parts));
    }

    void OnReply36(bool ok, Dictionary<string, GameConnectionData> parts)
    {
        ISessionGameData data = Data;
        if (ok && data != null)
        {
            data.FlagWord &= ~3u;
            ApplyStatusPart(Part<GamePlayerStatusData>(parts, ReplyParts.Status));
            ApplyCharactersPart(Part<GameLoginPlayerCharData>(parts, ReplyParts.Characters));
            ApplySupportersPart(Part<GameLoginPlayerSupporterData>(parts, ReplyParts.Supporters));
            GameRecordSetSummaryData stats = Part<GameRecordSetSummaryData>(parts, ReplyParts.RecordSummary);
            if (stats != null && stats.values != null && data.VersusStats != null)
                Array.Copy(stats.values, data.VersusStats, Math.Min(stats.values.Length, data.VersusStats.Length));
        }
        RaiseRelay36(ok, parts);
    }

    void OnReply37(bool ok, uint value)
    {
        if (ok && Data != null)
            Data.FlagWord = value;
    }

    void OnReply41(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        GameKeycodeProductData part = PartOf<GameKeycodeProductData>(parts);
        if (ok && Data != null)
            ApplyStandardParts(parts);
        RaiseRelay41(ok, message, part);
    }

    GameDayLoginGiftData ClaimGift(bool ok, int counter, Dictionary<string, GameConnectionData> parts)
    {
        if (ok && Data != null)
        {
            Data.CountClaim(counter);
            ApplyStandardParts(parts);
        }
        return PartOf<GameDayLoginGiftData>(parts);
    }

    void OnReply43(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        RaiseRelay43(ok, message, ClaimGift(ok, 1, parts));
    }

    void OnReply45(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        RaiseRelay45(ok, message, ClaimGift(ok, 2, parts));
    }

    void OnReply47(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        if (ok)
            Debug.Log(ClaimCLine);
        RaiseRelay47(ok, message, ClaimGift(ok, 3, parts));
    }

    void OnReply49(bool ok, string code, Dictionary<string, GameConnectionData> parts)
    {
        RaiseRelay49(ok, code, ClaimGift(ok, 2, parts));
    }

    void OnReply50(bool ok, string message, int id, Dictionary<string, GameConnectionData> parts)
    {
        GameAchievementQuestRewardData part = PartOf<GameAchievementQuestRewardData>(parts);
        if (ok && Data != null)
            ApplyStandardParts(parts);
        RaiseRelay50(ok, message, id, part);
    }
}
