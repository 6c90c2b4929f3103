using System;
using System.Collections.Generic;

// The reply routing: the mediator's handlers on the connection's reply events, each passing the
// reply to the class that applies it (the session flow, the owned units' changes, the others).
// They run inside the connection's request, before its state event, so the command that caused
// a reply is still the queue's head.
public partial class GameMediator
{
    public const string HomeScene = "Home";
    public const string FirstTimeScene = "Tutorial";
    public const string EmptySlot = "0";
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

    // Made on first use: a copy of the component gets its own.
    [NonSerialized] MediatorSessionFlow sessionFlow;
    [NonSerialized] MediatorUnitReplies unitReplies;
    [NonSerialized] MediatorReplies replies;

    public MediatorSessionFlow SessionFlow { get { return sessionFlow ?? (sessionFlow = new MediatorSessionFlow(this)); } }
    public MediatorUnitReplies UnitReplies { get { return unitReplies ?? (unitReplies = new MediatorUnitReplies(this)); } }
    public MediatorReplies Replies { get { return replies ?? (replies = new MediatorReplies(this)); } }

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

    internal void AwaitFirstTimeFlow()
    {
        s_FirstTimeFlowFinished += ContinueFirstTeam;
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

    // ---- the handlers

    void OnReply1(bool ok, string message, Dictionary<string, GameConnectionData> parts) { SessionFlow.OnReply1(ok, message, parts); }
    void OnReply3(bool ok, string itemId) { UnitReplies.OnReply3(ok, itemId); }
    void OnReply4(bool ok, string characterId) { UnitReplies.OnReply4(ok, characterId); }
    void OnReply5(bool ok, string supporterId) { UnitReplies.OnReply5(ok, supporterId); }
    void OnReply6(bool ok, string characterId, int mode, string itemId, GamePlayerStatusData status) { UnitReplies.OnReply6(ok, characterId, mode, itemId, status); }
    void OnReply7(bool ok, string supporterId, int mode, string itemId, GamePlayerStatusData status) { UnitReplies.OnReply7(ok, supporterId, mode, itemId, status); }
    void OnReply8(bool ok, string id1, string id2, string id3, GamePlayerStatusData status) { UnitReplies.OnReply8(ok, id1, id2, id3, status); }
    void OnReply9(bool ok, string supporterId, GamePlayerStatusData status) { UnitReplies.OnReply9(ok, supporterId, status); }
    void OnReply10(bool ok, int first, int second, int third) { Replies.OnReply10(ok, first, second, third); }
    void OnReply11(bool ok, int firstCounter, int secondCounter) { Replies.OnReply11(ok, firstCounter, secondCounter); }
    void OnReply12(bool ok, int firstValue, int secondValue, int thirdValue) { Replies.OnReply12(ok, firstValue, secondValue, thirdValue); }
    void OnReply13(bool ok, int group, string kind, string value) { Replies.OnReply13(ok, group, kind, value); }
    void OnReply14(bool ok, int stage, GamePlayerStatusData status, GameRewardItemListData characterStatus) { Replies.OnReply14(ok, stage, status, characterStatus); }
    void OnReply15(bool ok, int stage, long value, GamePlayerStatusData status) { SessionFlow.OnReply15(ok, stage, value, status); }
    void OnReply16(bool ok, long value, int stage, Dictionary<string, GameConnectionData> parts, string text, int last) { Replies.OnReply16(ok, value, stage, parts, text, last); }
    void OnReply17(bool ok, long value, int stage, Dictionary<string, GameConnectionData> parts) { Replies.OnReply17(ok, value, stage, parts); }
    void OnReply18(bool ok, GamePlayerStatusData status, int level, int experience) { UnitReplies.OnReply18(ok, status, level, experience); }
    void OnReply19(bool ok, GamePlayerStatusData status, GameLoginPlayerItemData items, int consumed, int grade) { UnitReplies.OnReply19(ok, status, items, consumed, grade); }
    void OnReply20(bool ok, GamePlayerStatusData status, GameLoginPlayerItemData items, int action, int changed) { UnitReplies.OnReply20(ok, status, items, action, changed); }
    void OnReply24(bool ok, string message, Dictionary<string, GameConnectionData> parts) { Replies.OnReply24(ok, message, parts); }
    void OnReply25(bool ok, string text, int firstValue, int secondValue, int shownValue) { Replies.OnReply25(ok, text, firstValue, secondValue, shownValue); }
    void OnReply26(bool ok, string message) { Replies.OnReply26(ok, message); }
    void OnReply27(bool ok, int index) { Replies.OnReply27(ok, index); }
    void OnReply28(bool ok, string text, int count) { Replies.OnReply28(ok, text, count); }
    void OnReply33(bool ok, int status, Dictionary<string, GameConnectionData> parts) { Replies.OnReply33(ok, status, parts); }
    void OnReply34(bool ok, int status, int result, Dictionary<string, GameConnectionData> parts) { Replies.OnReply34(ok, status, result, parts); }
    void OnReply35(bool ok, int status, Dictionary<string, GameConnectionData> parts) { Replies.OnReply35(ok, status, parts); }
    void OnReply36(bool ok, Dictionary<string, GameConnectionData> parts) { Replies.OnReply36(ok, parts); }
    void OnReply37(bool ok, uint value) { Replies.OnReply37(ok, value); }
    void OnReply41(bool ok, string message, Dictionary<string, GameConnectionData> parts) { Replies.OnReply41(ok, message, parts); }
    void OnReply43(bool ok, string message, Dictionary<string, GameConnectionData> parts) { Replies.OnReply43(ok, message, parts); }
    void OnReply45(bool ok, string message, Dictionary<string, GameConnectionData> parts) { Replies.OnReply45(ok, message, parts); }
    void OnReply47(bool ok, string message, Dictionary<string, GameConnectionData> parts) { Replies.OnReply47(ok, message, parts); }
    void OnReply49(bool ok, string code, Dictionary<string, GameConnectionData> parts) { Replies.OnReply49(ok, code, parts); }
    void OnReply50(bool ok, string message, int id, Dictionary<string, GameConnectionData> parts) { Replies.OnReply50(ok, message, id, parts); }

    // ---- the session flow

    public static bool ApplyLogin(ISessionGameData data, Dictionary<string, GameConnectionData> parts, Action<string> log) { return MediatorSessionFlow.ApplyLogin(data, parts, log); }
    internal void ContinueFirstTeam() { SessionFlow.ContinueFirstTeam(); }
    internal void ContinueFirstStage(bool ok, string id1, string id2, string id3) { SessionFlow.ContinueFirstStage(ok, id1, id2, id3); }
    public bool StartStage(StageDataTable stage, string returnScene) { return SessionFlow.StartStage(stage, returnScene); }

    // ---- the reply parts

    internal static void ApplyStatusPart(GamePlayerStatusData status) { MediatorParts.ApplyStatusPart(status); }
    internal static void ApplyItemsPart(GameLoginPlayerItemData part) { MediatorParts.ApplyItemsPart(part); }
    internal static void ApplyCharactersPart(GameLoginPlayerCharData part) { MediatorParts.ApplyCharactersPart(part); }
    internal static void ApplySupportersPart(GameLoginPlayerSupporterData part) { MediatorParts.ApplySupportersPart(part); }
    internal static void ApplyStageProgressPart(GameLoginPlayerStageData part) { MediatorParts.ApplyStageProgressPart(part); }
    internal static void ApplyCharacterStatusPart(GameRewardItemListData part) { MediatorParts.ApplyCharacterStatusPart(part); }
    internal static InvItemData FindItemByNumber(ISessionGameData data, int number) { return MediatorParts.FindItemByNumber(data, number); }
}
