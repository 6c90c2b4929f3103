// Fixed texts of the army battle scene, its result screens and the battle field helpers.
public static class BattleFlowTexts
{
    public const string NoCommandQueue = "BattleTutorial: no command queue takes the lesson report";
    public const string MissingTutorialText = "BattleTutorial: no tutorial text ";
    public const string PercentSuffix = "%";
    public const string CountPrefix = "x ";
    // The first scene, which leads to the title screen.
    public const string TitleScene = "Startup";
    public const string ResultScreenExit = "BattleResultScreen: leaving the result screen";
    public const string PickupWithoutTemplate = "FieldPickup: {0}: the item template is missing from the game data; nothing is granted for it";
    public const string ManagerName = "BattleFlowManager";
    public const string TemporaryTag = "BattleTemporary";
    public const string SquadPrefix = "Squad";
    public const string RoundFormat = "0";
    public const string MissingSquad = "BattleFlowManager: event {0} names no squad ({1} -> {2}); skipped";
    public const string MissingGameData = "BattleFlowManager: no game data; both sides are empty";
    public const string MissingStats = "BattleFlowManager: no stats for slot {0}; the character's own are used";
    public const string NoBattleEnd = "BattleFlowManager: the server log has no end; one is added from the final troops";
    public const string NoDialog = "BattleFlowManager: no message prefab for the dialog \"{0}\"";
    public const int TextGroup = 16;
    // The session-check messages the battle tells apart, in the order of their texts.
    public static readonly string[] SessionCodes = { "session-expired", "session-replaced", "account-suspended", "server-maintenance", "client-outdated" };
    public const string PhaseFailed = "BattleFlowManager: the presentation of event {0} failed: {1}";
}
