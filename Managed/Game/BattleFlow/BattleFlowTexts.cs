// The battle field helpers' and result screens' log lines.
public static class BattleFlowTexts
{
    public const string NoCommandQueue = "BattleTutorial: no command queue takes the lesson report";
    public const string MissingTutorialText = "BattleTutorial: no tutorial text ";
    public const string PercentSuffix = "%";
    public const string ResultScreenExit = "BattleResultScreen: leaving the result screen";
    public const string PickupWithoutTemplate = "FieldPickup: {0}: the item template is missing from the game data; nothing is granted for it";
}
