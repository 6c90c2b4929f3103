// The game's own fixed words, messages, character sets, names and ports.
public static class GameTexts
{
    // Save notation. Neither terminator set holds a character of an invariant number or of the words.
    public const string SaveTrueWord = "T";
    public const string SaveFalseWord = "F";
    public const string SaveNullWord = "nil";
    public const string SaveTokenTerminators = ",]} \t\n\r";
    public const string SaveWordDelimiters = ",]} \t\n\r";
    public const string SaveEscapedChars = "\"\\\n\r\t\0";
    public const string SaveEscapeLetters = "\"\\nrt0";

    public const string SaveEndOfText = "The saved text ends too early";
    public const string SaveMismatch = "Saved text at {0}: expected '{1}' but found '{2}'";
    public const string SaveBadBoolean = "Saved text at {0}: expected a boolean";
    public const string SaveConversionFailed = "Saved text at {0}: the value does not convert";
    public const string SaveRecordExpected = "Saved text at {0}: expected a record";
    public const string SaveListExpected = "Saved text at {0}: expected a list";

    // Text tables and the character-set filter.
    public const string SectionHeaderFormat = "[{0}]";
    public const string ValueLinePrefix = "\\";
    public const string FilterFirstLength = "Character set pair {0}: the first text holds {1} characters";
    public const string FilterSecondLength = "Character set pair {0}: the second text holds {1} characters";
    public const string FilterUnequalPair = "Character set pair {0}: the texts differ in length; characters past the shorter text are not mapped";

    // The root, its texts and the persistent objects.
    public const string RootObjectName = "GameRoot";
    public const string BridgeHostObjectName = "PlatformBridgeHost";
    public const string QuitConfirmationObjectName = "QuitConfirmation";
    public const string QuitPopupTag = "QuitGame";
    public const int WakeUpTextSection = 0;
    public const int WakeUpTextIndex = 92;
    public const string MissingText = "GameRoot: the text table \"{0}\" has no text ({1}, {2})";
    public const string NoTextTables = "GameRoot: there is no text table";
    public const string NoPrefab = "GameRoot: no text-table prefab is set";
    public const string PrefabNotTextTables = "GameRoot: the prefab \"{0}\" is not a text-table object";
    public const string NoPopupQueue = "QuitConfirmation: no popup queue to ask with";
    public const string QuitListenerFailed = "GameExit: a quit listener failed: {0}";

    // Texture references.
    public const string ProjectResourcePrefix = "Assets/Resources/";
    public const string ResourceOutsidePrefix = "ResourceRef: \"{0}\" is not a project resource path";
    public const string ResourceMissing = "ResourceRef: no resource at \"{0}\"";

    // Shared settings: every service on the local machine, one port each.
    public const string LocalHost = "http://127.0.0.1";
    public const int AccountServerPort = 18081;
    public const int GameServerPort = 18082;
    public const int TestServerPort = 18083;
    public const int StorePagePort = 18084;
    public const int LinkPort = 18085;
    public const int ContentPort = 18086;
    public const string SettingsFileName = "Game.settings";
    public const string DebugModeKey = "GameAssets.DebugMode";
    public const string ServerPublicKeyKey = "GameAssets.ServerPublicKey";
    public const string OnlineModeKey = "GameAssets.OnlineMode";
    public const string StoreSandboxKey = "GameAssets.StoreSandbox";
    public const string GameServerAddressKey = "GameAssets.GameServerAddress";
    // The account flow's path under the game server's address.
    public const string AccountPath = "/account/";
    public const string BadServerAddress = "GameAssets: {0}: " + GameServerAddressKey + " \"{1}\" is refused: it must be an http address of 127.0.0.1 or localhost, or an https address, without query or fragment; the game plays offline";
    public const string DebugModeOn = "GameAssets: debug mode is on (from {0})";
    public const string BadSetting = "GameAssets: {0}: {1} is not valid; the default stays";
    public const string BadSettingsFile = "GameAssets: {0} is not read: {1}";
}
