using System;

// The current account of the game's services: the name and session token every server request
// sends, and the session's expiry.
public static class AccountSettings
{
    static string s_AccountName = "";
    static string s_Token;
    static long s_Expiry;

    public static string AccountName
    {
        get { return s_AccountName; }
        set { s_AccountName = value; }
    }

    public static string Token
    {
        get { return s_Token; }
        set { s_Token = value; }
    }

    // Seconds since 1970-01-01 00:00:00 UTC.
    public static long Expiry
    {
        get { return s_Expiry; }
        set { s_Expiry = value; }
    }

    public static long NowSeconds()
    {
        return (long)(DateTime.UtcNow - new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Utc)).TotalSeconds;
    }

    public static bool IsSessionValid()
    {
        return s_Token != null && s_Expiry != 0 && NowSeconds() < s_Expiry;
    }
}
