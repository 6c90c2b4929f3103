using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using VornaEngine;

// The game's shared settings, fixed at start; the option screens change the two sound switches.
public static class GameAssets
{
    public static string BaseTextA = Address(GameTexts.AccountServerPort, "/account/");
    public static string BaseTextB = Address(GameTexts.GameServerPort, "/game/");
    public static string[] ChannelTableA = ChannelPattern(BaseTextA,
        Address(GameTexts.AccountServerPort, "/account/p/"), Address(GameTexts.AccountServerPort, "/account/q/"),
        Address(GameTexts.AccountServerPort, "/account/r/"));
    public static string[] ServerAddressTable = ChannelPattern(BaseTextB,
        Address(GameTexts.GameServerPort, "/game/p/"), Address(GameTexts.GameServerPort, "/game/q/"),
        Address(GameTexts.GameServerPort, "/game/r/"));
    public static string[] StorePageTable = FourChannels(Address(GameTexts.StorePagePort, "/store/0"),
        Address(GameTexts.StorePagePort, "/store/4"), Address(GameTexts.StorePagePort, "/store/11"),
        Address(GameTexts.StorePagePort, "/store/13"));
    // The update download page per channel; only channels 0, 4, 11 and 13 have one.
    public static string[] UpdatePageUrls = FourChannels(Address(GameTexts.StorePagePort, "/update/0"),
        Address(GameTexts.StorePagePort, "/update/4"), Address(GameTexts.StorePagePort, "/update/11"),
        Address(GameTexts.StorePagePort, "/update/13"));
    public static string BaseTextC = Address(GameTexts.LinkPort, "/link/");
    public static string[] LinkTable = FourChannels(BaseTextC + "0", BaseTextC + "4", BaseTextC + "11", BaseTextC + "13");
    public static bool OnlineMode = false;
    public static bool DebugMode = false;
    public static bool MenuSwitch1 = false;
    public static string MenuText1 = "Menu";
    public static int ChannelIndex = 0;
    // The build's test flag of the server connection: off, so no account is treated as a test one.
    public static bool ConnectionSwitch1 = false;
    public static bool MenuSwitch2 = true;
    public static bool MenuSwitch3 = true;
    public static bool MusicEnabled = true;
    public static bool SoundEnabled = true;
    // Projectile events take a weapon set's alternative projectile when it has one.
    public static bool AltProjectiles = true;
    public static bool MenuSwitch4 = false;
    public static bool UseLoadingScreen = true;
    // The start-up splash: its picture sequence plays, in two steps of 1.5 s, without holding the first.
    public static bool PlayIntroSequence = true;
    public static bool IntroTwoSteps = true;
    public static bool IntroHoldFirst = false;
    // The start-up scene opens its screen A instead of the splash.
    public static bool AltStartScreen = false;
    // Online a stage start first opens the menu's pre-battle screen instead of asking the server.
    public static bool PreBattleStart = false;
    // Server mode: the game data lives on the game server and is not saved locally.
    public static bool UseServer = false;
    // The platform's score board: the competition's ranking buttons and its paid continue offer.
    public static bool PlatformFeatures = false;
    public static bool AccountSwitch1 = false;
    public static bool TableSwitch1 = true;
    public static bool BattleSwitch1 = false;
    public static bool MenuSwitch5 = false;
    public static bool SessionSwitch1 = false;
    public static int SessionNumber1 = 4043;
    public static int SessionNumber2 = 4231;
    // The lottery's ticket item.
    public static int LotteryTicketItemId = 4232;
    public static bool BattleSwitch2 = true;
    public static string AccountText1 = "Account";
    public static string TestServerAddress = Address(GameTexts.TestServerPort, "/game/");
    public static int CharSetMode = 1;
    public static string PathBase = Address(GameTexts.ContentPort, "/content/");
    public static int MenuNumber2 = 5;
    public static bool AccountSwitch2 = false;
    public static string PathText1 = PathBase + "notice/";
    public static string PathText2 = PathBase + "mall/";
    public static string PathText3 = PathBase + "mall/icons/";
    public static string PathText4 = PathBase + "mall/banners/";
    public static string PathText5 = PathBase + "events/";
    public static string PathText6 = PathBase + "help/";
    public static string PathText7 = PathBase + "bundles/";
    public static bool UseSdkBridge = false;
    public static int MenuNumber3 = 0;
    public static bool MenuSwitch6 = true;
    public static bool ButtonSwitch1 = true;
    public static bool ButtonSwitch2 = false;
    public static bool MenuSwitch7 = false;
    public static bool MenuSwitch8 = false;
    public static bool MenuSwitch9 = false;

    // An item granted as an extra stage reward while the player owns fewer than 10; 0 for none.
    public static int BonusRewardItemId = 0;
    // The store products of membership levels 1, 2 and 3 (the tier steps of the item mall).
    public static string MembershipProduct1 = "membership.level1";
    public static string MembershipProduct2 = "membership.level2";
    public static string MembershipProduct3 = "membership.level3";
    // Store offers of the item mall are bought through the platform store.
    public static bool PlatformStore = true;
    // The platform store's test environment: it asks the player to confirm each purchase, approves
    // it and charges nothing. Off, the store stand-in refuses every purchase.
    public static bool StoreSandbox = false;
    // The store products of the shop overlay's three purchase buttons.
    public static string ShopProduct1 = "currency.pack1";
    public static string ShopProduct2 = "currency.pack2";
    public static string ShopProduct3 = "currency.pack3";
    // The most materials a material selection holds outside its same-kind and single-pick modes.
    public static int MaterialLimit = 5;
    // The lottery draws only with currency when set, even with tickets owned.
    public static bool HideTicketDraw = false;
    // The event ticket item; 0 in this build, which has none.
    public static int EventTicketItemId = 0;
    // The event ticket screen's two web pages: the event's notes and the event itself.
    public static string EventNotesUrl = BaseTextC + "event/notes";
    public static string EventPageUrl = BaseTextC + "event";

    // The game server's public key: Base64 of its DER form; empty until the settings file sets it.
    public static string ServerPublicKey = "";

    public const int ChannelCount = 14;

    static GameAssets()
    {
        string location = typeof(GameAssets).Assembly.Location;
        ApplyStartSettings(string.IsNullOrEmpty(location) ? null : Path.GetDirectoryName(location), PlayerDataFolder());
    }

    // The game's settings file beside Game.dll, then the player's own beside the save, whose
    // values win; a null folder is skipped.
    internal static void ApplyStartSettings(string gameFolder, string playerFolder)
    {
        foreach (string folder in new[] { gameFolder, playerFolder })
        {
            if (!string.IsNullOrEmpty(folder))
                ApplySettingsFile(Path.Combine(folder, GameTexts.SettingsFileName));
        }
    }

    internal static string PlayerDataFolder()
    {
        try
        {
            return Application.persistentDataPath;
        }
        catch (Exception)
        {
            // Outside the player there is no data folder.
            return null;
        }
    }

    // Every channel and the debug address lead to one game server, which also keeps the accounts
    // under its account path.
    static void SetGameServerAddress(string address)
    {
        TestServerAddress = address;
        ServerAddressTable = EveryChannel(address);
        BaseTextA = AccountText1 = address + GameTexts.AccountPath;
        ChannelTableA = EveryChannel(BaseTextA);
    }

    static string[] EveryChannel(string address)
    {
        string[] table = new string[ChannelCount];
        for (int i = 0; i < table.Length; i++)
            table[i] = address;
        return table;
    }

    // The address without its trailing "/", or null when it is no game server address: request
    // paths are appended to it as they stand.
    internal static string GameServerAddress(string text)
    {
        Uri uri;
        if (!ServiceAddress.IsAllowed(text) || !Uri.TryCreate(text, UriKind.Absolute, out uri))
            return null;
        if (uri.Query.Length > 0 || uri.Fragment.Length > 0 || uri.UserInfo.Length > 0 || text.IndexOfAny(new[] { '?', '#', ' ' }) >= 0)
            return null;
        return text.TrimEnd('/');
    }

    static string Address(int port, string path)
    {
        return GameTexts.LocalHost + ":" + port.ToString(CultureInfo.InvariantCulture) + path;
    }

    // Entries 0-4, 7 and 10 the base; 5 and 6 p; 8 and 13 q; 9 and 11 r; 12 absent.
    static string[] ChannelPattern(string baseText, string p, string q, string r)
    {
        string[] table = new string[ChannelCount];
        foreach (int i in new[] { 0, 1, 2, 3, 4, 7, 10 })
            table[i] = baseText;
        table[5] = table[6] = p;
        table[8] = table[13] = q;
        table[9] = table[11] = r;
        return table;
    }

    static string[] FourChannels(string first, string fourth, string eleventh, string thirteenth)
    {
        string[] table = new string[ChannelCount];
        table[0] = first;
        table[4] = fourth;
        table[11] = eleventh;
        table[13] = thirteenth;
        return table;
    }

    // Reads the debug switch, the online switch, the game server's address and its key from a
    // "key = value" file; without the file or a key the defaults stay.
    internal static void ApplySettingsFile(string path)
    {
        Dictionary<string, string> values = ReadSettingsFile(path);
        if (values == null)
            return;
        string value;
        ReadSwitch(values, path, GameTexts.DebugModeKey, ref DebugMode);
        if (values.TryGetValue(GameTexts.ServerPublicKeyKey, out value))
        {
            if (IsBase64(value))
                ServerPublicKey = value;
            else
                Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.BadSetting, path, GameTexts.ServerPublicKeyKey));
        }
        ReadSwitch(values, path, GameTexts.OnlineModeKey, ref OnlineMode);
        ReadSwitch(values, path, GameTexts.StoreSandboxKey, ref StoreSandbox);
        // Online play keeps the game data on the server.
        if (values.ContainsKey(GameTexts.OnlineModeKey))
            UseServer = OnlineMode;
        if (values.TryGetValue(GameTexts.GameServerAddressKey, out value))
        {
            string address = GameServerAddress(value);
            if (address != null)
                SetGameServerAddress(address);
            else
            {
                Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.BadServerAddress, path, value));
                OnlineMode = UseServer = false;
            }
        }
        if (DebugMode)
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameTexts.DebugModeOn, path));
    }

    static void ReadSwitch(Dictionary<string, string> values, string path, string key, ref bool target)
    {
        string value;
        if (!values.TryGetValue(key, out value))
            return;
        bool on;
        if (bool.TryParse(value, out on))
            target = on;
        else
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.BadSetting, path, key));
    }

    // The keys and values of the game's settings file; null when it is absent or unreadable (logged).
    internal static Dictionary<string, string> ReadSettingsFile(string path)
    {
        if (!File.Exists(path))
            return null;
        try
        {
            return PluginSettings.Load(path);
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.BadSettingsFile, path, e.Message));
            return null;
        }
    }

    static bool IsBase64(string value)
    {
        try
        {
            Convert.FromBase64String(value);
            return true;
        }
        catch (FormatException)
        {
            return false;
        }
    }
}
