// What the game server connection reads of the build's settings.
public static class ServerSettings
{
    public static int ChannelNumber;
    public static bool TestBuild;
    public static bool DebugMode;
    public static string DebugBaseUrl = "http://127.0.0.1:8093";
    // Base addresses by channel number 0 to 13; entry 12 holds none.
    public static string[] BaseUrls = new string[14];
    // The server's RSA public key, Base64 of its DER subject public key info.
    public static string ServerPublicKey = "";
    // Test accounts and the test platform of the channel-code rule (none unless configured).
    public static string TestAccountId;
    public static string[] FurtherTestAccountIds = new string[0];
    public static string TestPlatformText;
    // The account flow's platform text, compared with the test platform text.
    public static string AccountPlatformText;
    // Seconds a request may wait for its reply before it ends as a transfer error.
    public static float RequestDeadlineSeconds = 30f;
}
