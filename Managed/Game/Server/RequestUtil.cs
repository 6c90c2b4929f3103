using System;

// The game server's public key and the request key, each read once from the settings.
public static class RequestUtil
{
    public const string RequestKeySetting = "RequestUtil.RequestKey";
    public static readonly int keyLength = 128;

    static string s_ServerKey;
    static string s_RequestKey;

    // Where the request key comes from: the settings file unless pointed elsewhere.
    public static Func<string> RequestKeySource = () => GameSettings.Get(RequestKeySetting, "");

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

    // The shared 128-character key; it protects nothing by itself. A configured text of another
    // length is refused and nothing is kept, so a corrected setting is read at the next call.
    public static string GetRequestKey()
    {
        if (s_RequestKey != null)
            return s_RequestKey;
        string key = RequestKeySource != null ? RequestKeySource() : null;
        int length = key != null ? key.Length : 0;
        if (length != keyLength)
            throw new InvalidOperationException(string.Format(
                "RequestUtil: the setting {0} must hold {1} characters, it holds {2}", RequestKeySetting, keyLength, length));
        s_RequestKey = key;
        return s_RequestKey;
    }

    // Tests that sign with keys of their own read the setting again.
    internal static void ForgetServerKey()
    {
        s_ServerKey = null;
    }
}
