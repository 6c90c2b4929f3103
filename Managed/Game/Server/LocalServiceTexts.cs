// The fixed texts of the local reply source and the game service: asset names, member keys,
// kind words, messages and log lines.
public static class LocalServiceTexts
{
    // Signed texts: "|", the Base64 signature, this separator, the JSON body.
    public const char SignedTextMark = '|';
    public const char SignatureSeparator = '\n';

    public const string MallAsset = "local/itemmall";
    public const string EggPoolAsset = "local/eggpools";
    public const string BoxGroupAsset = "local/boxgroups";
    public const string QuestAsset = "local/quests";
    public static readonly string[] GiftListAssets = { "local/giftlist1", "local/giftlist2", "local/giftlist3", "local/giftlist4", "local/giftlist5" };
    public const string CodeListAsset = "local/codes";
    public const string CodeProductAsset = "local/codeproducts";

    public const string MallKey = "itemmall";
    public const string EggPoolKey = "eggpools";
    public const string BoxGroupKey = "boxgroups";
    public const string QuestProgressKey = "progress";
    public const string QuestDefinitionKey = "quests";
    public const string GiftListKey = "gifts";
    public const string CodeListKey = "codes";
    public const string CodeProductKey = "products";

    public const string MissingAsset = "LocalDataResponder: no signed text \"{0}\"";
    public const string BadSignedText = "LocalDataResponder: a signed text is malformed or its signature does not match";
    public const string BadReply = "LocalDataResponder: \"{0}\" holds no valid reply: {1}";

    // The game service.
    public const string ServiceObjectName = "Game Service";
    public const string ItemWord = "item";
    public const string CharacterWord = "character";
    public const string SupporterWord = "supporter";
    public const string Counter1Word = "counter1";
    public const string Counter2Word = "counter2";
    public const string Counter3Word = "counter3";
    public const string Counter6Word = "counter6";
    public const string NoGrantWord = "none";
    // Quests whose progress is the best value reached, those that count values at or above their
    // threshold, and the one that counts values equal to it (the words the game data reports, and
    // three that other reports use).
    public static readonly string[] MaximumQuestKinds = {
        GameDataTexts.CharacterLevelWord, GameDataTexts.EquipmentWord, GameDataTexts.PlayerLevelWord, GameDataTexts.StoreLevelWord,
        "TeamPower", "FriendCount" };
    public static readonly string[] ThresholdQuestKinds = { GameDataTexts.CharacterGradeWord, "SupporterGrade" };
    public const string ExactQuestKind = GameDataTexts.StageWord;
    public const string InitialIdentifier = "F";

    public const string Success = "OK";
    public const string NotEnough = "Not enough to buy this";
    public const string NothingToGrant = "This offer has nothing that can be given";
    public const string InvalidCode = "This code is not valid";
    public const string UsedUpCode = "This code has been used up";
    public const string NoProducts = "This code gives nothing";
    public const string NotClaimable = "This reward cannot be claimed";
    public const string BadPackId = "This pack identifier is not a number";

    public const string NoStore = "GameService: there is no game data to work on";
    public const string NoQuests = "GameService: the quest definitions could not be loaded";
    public const string NoCodes = "GameService: the gift codes could not be loaded";
    public const string PrepaidPurchase = "GameService: prepaid purchase of \"{0}\"";
    public const string UnknownReward = "GameService: the platform reward \"{0}\" is not one the game can give; nothing granted";
    public const string Refunded = "GameService: a grant of \"{0}\" failed after charging; the price is refunded";
}
