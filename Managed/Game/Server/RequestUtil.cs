// The game server's public key, read once from the settings.
public static class RequestUtil
{
    static string s_ServerKey;

    public static string GetServerKey()
    {
        if (s_ServerKey == null)
        {
            string key = GameAssets.ServerPublicKey;
            if (string.IsNullOrEmpty(key))
                return "";
            s_ServerKey = key;
        }
        return s_ServerKey;
    }

    // Tests that sign with keys of their own read the setting again.
    internal static void ForgetServerKey()
    {
        s_ServerKey = null;
    }
}
