using System;
using System.Collections.Generic;
using VornaEngine;

// The mediator's session flow: the login reply and what it applies, the first-time flow that
// follows a new player's first login (its team, then the first stage) and the stage start.
public class MediatorSessionFlow
{
    const string LoginPartMissing = "The login reply is incomplete.";

    readonly GameMediator mediator;

    public MediatorSessionFlow(GameMediator mediator)
    {
        this.mediator = mediator;
    }

    static ISessionGameData Data
    {
        get { return SessionGameData.Current; }
    }

    public void OnReply1(bool ok, string message, Dictionary<string, GameConnectionData> parts)
    {
        mediator.statusText = ok ? GameMediator.LoginSuccessText : GameMediator.LoginFailureText;
        if (!ok)
        {
            mediator.RaiseRelay26(false, message);
            return;
        }
        ISessionGameData data = Data;
        if (data == null)
            return;
        GameLoginPlayerFriendData session = MediatorParts.Part<GameLoginPlayerFriendData>(parts, ReplyParts.Session);
        if (session == null || !ApplyLogin(data, parts, null))
        {
            mediator.statusText = GameMediator.LoginFailureText;
            mediator.RaiseRelay26(false, LoginPartMissing);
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
                mediator.EnqueueRequest(flag);
            }
            else
                data.Save();
            mediator.AwaitFirstTimeFlow();
            SceneRoute.LoadLevel(GameMediator.FirstTimeScene);
            return;
        }
        SceneRoute.LoadLevel(GameMediator.HomeScene);
    }

    // The login's configuration, player, items, characters, supporters and stage progress, each
    // step reported to the log callback when one is given. False, with nothing applied, when a
    // part is missing.
    public static bool ApplyLogin(ISessionGameData data, Dictionary<string, GameConnectionData> parts, Action<string> log)
    {
        GameLoginPlayerInfoData player = MediatorParts.Part<GameLoginPlayerInfoData>(parts, ReplyParts.Account);
        GameLoginPlayerCharData characters = MediatorParts.Part<GameLoginPlayerCharData>(parts, ReplyParts.Characters);
        GameLoginPlayerSupporterData supporters = MediatorParts.Part<GameLoginPlayerSupporterData>(parts, ReplyParts.Supporters);
        GameLoginPlayerItemData items = MediatorParts.Part<GameLoginPlayerItemData>(parts, ReplyParts.Items);
        GameLoginPlayerStageData stages = MediatorParts.Part<GameLoginPlayerStageData>(parts, ReplyParts.StageProgress);
        GameLoginPlayerAchievementData configuration = MediatorParts.Part<GameLoginPlayerAchievementData>(parts, ReplyParts.Configuration);
        // Every part comes with a successful login; one missing applies nothing.
        if (data == null || player == null || characters == null || supporters == null || items == null
            || stages == null || configuration == null)
            return false;
        ApplyConfiguration(data, configuration);
        Report(log, "configuration");
        ApplyPlayerPart(data, player);
        MediatorParts.PlayerStateChanged = true;
        Report(log, "player");
        data.Items.Clear();
        MediatorParts.ApplyItemsPart(items);
        Report(log, "items " + data.Items.Count);
        data.Characters.Clear();
        MediatorParts.ApplyCharactersPart(characters);
        Report(log, "characters " + data.Characters.Count);
        data.Supporters.Clear();
        MediatorParts.ApplySupportersPart(supporters);
        Report(log, "supporters " + data.Supporters.Count);
        data.ClearStageProgress();
        MediatorParts.ApplyStageProgressPart(stages);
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
                case GameMediator.ConfigAllyMode:
                    GameAssets.BattleSwitch1 = entry.Number > 0;
                    break;
                case GameMediator.ConfigMenuEntry:
                    GameAssets.MenuSwitch5 = entry.Number > 0;
                    break;
                case GameMediator.ConfigLevelTables:
                case GameMediator.ConfigCharacterLevels:
                case GameMediator.ConfigItemLevels:
                case GameMediator.ConfigRateA:
                case GameMediator.ConfigRateB:
                case GameMediator.ConfigNotice:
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
            if (id != null && id != GameMediator.EmptySlot)
                list.Add(id);
    }

    // The first-time flow's end: a team when the player has none, then the first stage; the
    // mediator's own continuation waits on the team reply's relay.
    public void ContinueFirstTeam()
    {
        ISessionGameData data = Data;
        if (data == null || data.Characters.Count == 0)
        {
            SceneRoute.LoadLevel(GameMediator.HomeScene);
            return;
        }
        foreach (string member in data.Team)
        {
            if (MediatorParts.FindCharacter(data, member) != null)
            {
                mediator.Relay8 += mediator.ContinueFirstStage;
                mediator.ContinueFirstStage(true, data.Team[0], GameMediator.EmptySlot, GameMediator.EmptySlot);
                return;
            }
        }
        CharAttrib first = data.Characters[0];
        if (GameAssets.OnlineMode)
        {
            mediator.Relay8 += mediator.ContinueFirstStage;
            SetCharacterSlotsCommand team = new SetCharacterSlotsCommand();
            team.ClearParams();
            team.texts[0] = first.uid;
            team.numbers[0] = first.record != null ? first.record.id : 0;
            mediator.EnqueueRequest(team);
            return;
        }
        data.Team.Clear();
        data.Team.Add(first.uid);
        mediator.Relay8 += mediator.ContinueFirstStage;
        mediator.ContinueFirstStage(true, first.uid, GameMediator.EmptySlot, GameMediator.EmptySlot);
    }

    public void ContinueFirstStage(bool ok, string id1, string id2, string id3)
    {
        mediator.Relay8 -= mediator.ContinueFirstStage;
        if (ok && StartStage(MediatorParts.FirstStage(), GameMediator.HomeScene))
            return;
        SceneRoute.LoadLevel(GameMediator.HomeScene);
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
            mediator.EnqueueRequest(start);
        }
        else
            OnReply15(true, stage.stageId, 0, null);
        return true;
    }

    // The stage start: offline the stage's cost is paid here, online the status comes with the
    // reply; the stage's scenes load after the relay.
    public void OnReply15(bool ok, int stage, long value, GamePlayerStatusData status)
    {
        StageDataTable entry = MediatorParts.FindStage(stage);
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
                MediatorParts.ApplyStatusPart(status);
        }
        mediator.RaiseRelay15(ok, stage, value);
        if (!ok || entry == null || data == null)
            return;
        data.SetCurrentStage(entry, null);
        data.SetStageValue(value);
        string main, additive;
        if (data.GetStageScenes(entry, out main, out additive))
            SceneRoute.LoadStage(main, additive);
    }
}
