// The battle HUD's fixed names: its object, the camera tag, the stage object, the preference
// key, clips, scheduled steps and formats.
public static class HudTexts
{
    public const string ObjectName = "GameHUD";
    public const string CameraTag = "MainCamera";
    public const string StageObjectName = "StageController";
    public const string ZoomKey = "BattleZoom";
    public const string RigClip = "CameraIntro";
    public const string ZoomNearClip = "ZoomNear";
    public const string ZoomFarClip = "ZoomFar";
    public const string HideHintA = "HideHintA";
    public const string HideHintB = "HideHintB";
    public const string OpeningPanelStep = "ShowOpeningPanel";
    public const string CueAClip = "CueA";
    // The second cue's clip at zoom levels 0 and 1.
    public static readonly string[] CueBClips = { "CueBFar", "CueBNear" };
    public const string ContinueProduct = "battle.continue";
    public const string PremiumProduct = "battle.premium";
    public static readonly string[] CurrencyProducts = { "battle.currency1", "battle.currency2", "battle.currency3" };
    public const string WaveObjectFormat = "Stage{0}Waves";
    public const string WaveLevelFormat = "Stage{0}Extra";
    public const string MenuLevel = GameMediator.HomeScene;
    public const string LeaveLevel = GameMediator.HomeScene;
    // Seconds, minutes, hours.
    public const string ClockFormat = "{2}:{1:00}:{0:00}";
    // The two counters with their words: the stage's units spawned of its total, its waves.
    public const string CounterFormat = "Enemies {0}/{1}";
    public const string WaveCounterFormat = "Wave {0}/{1}";
    public const string MissingText = "GameHUD: no battle text ";
    public const int TextTable = 16;
    public const int QuitQuestion = 66;
    public const int ContinueOffer = 114;
    public const int ContinueOfferAgain = 115;
    public const int ReviveItemText = 155;
    public const int ErrorText = 3;
    public const int NoNetworkText = 5;
    public const int FailedRequestText = 6;
    public const int ResultNoticeText = 11;
    // Failure texts of the request-failure relay and the battle texts they show, in order.
    public static readonly string[] FailureTokens = { "session", "maintenance", "version", "banned", "busy" };
    public static readonly int[] FailureTexts = { 5, 4, 56, 57, 60 };
    public const string HideFirstHint = "HideFirstHint";
    public const string ShakeClip = "CameraShake";
    public const string NoReviveItem = "GameHUD: no revive item of its kind; the members revive without it";
    public const string LoadingElsewhere = "GameHUD: a character is being loaded elsewhere: ";
    public const string NotUsable = "GameHUD: a character's resources are not usable: ";
    public const string NoUnitOnPrefab = "GameHUD: the unit prefab has no unit or hero character: ";
}
