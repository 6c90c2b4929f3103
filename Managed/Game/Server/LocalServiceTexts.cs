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
}
