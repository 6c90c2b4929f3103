using System;
using System.Globalization;
using VornaEngine;

// The one player account of the account server and the score service, kept in the player
// preferences. The password is remembered only as its login digest (sha1 of password + name),
// DES-wrapped under the plug-in settings' key; the plain password is never stored.
public static class AccountSettings
{
    static readonly AccountRecord record = new AccountRecord();

    sealed class AccountRecord
    {
        public string userId = "";
        public string accountName = "";
        public string password = "";
        public string token;
        public long expiry;
        public int lifetime;
    }

    public static string UserId
    {
        get { return record.userId; }
        set { record.userId = value; }
    }

    public static string AccountName
    {
        get { return record.accountName; }
        set { record.accountName = value; }
    }

    // The remembered login digest; empty when none is remembered.
    public static string Password
    {
        get { return record.password; }
        set { record.password = value; }
    }

    public static string Token
    {
        get { return record.token; }
        set { record.token = value; }
    }

    public static long Expiry
    {
        get { return record.expiry; }
        set { record.expiry = value; }
    }

    public static int Lifetime
    {
        get { return record.lifetime; }
        set { record.lifetime = value; }
    }

    // The digest the login sends first, and the form in which a password is remembered.
    public static string PasswordDigest(string password, string accountName)
    {
        return HashUtil.ComputeSha1HexDigest((password ?? "") + (accountName ?? ""));
    }

    public static void Save()
    {
        PlayerPrefs.SetString(AccountTexts.UserIdName, record.userId ?? "");
        PlayerPrefs.SetString(AccountTexts.AccountName, record.accountName ?? "");
        string password = record.password ?? "";
        PlayerPrefs.SetString(AccountTexts.PasswordName, password.Length == 0 ? "" : HashUtil.DesEncrypt(password, HashUtil.DesKey));
        if (record.token != null)
            PlayerPrefs.SetString(AccountTexts.TokenName, record.token);
        else
            PlayerPrefs.DeleteKey(AccountTexts.TokenName);
        PlayerPrefs.SetString(AccountTexts.ExpiryName, record.expiry.ToString(CultureInfo.InvariantCulture));
        PlayerPrefs.Save();
    }

    public static void Load()
    {
        record.userId = PlayerPrefs.GetString(AccountTexts.UserIdName, "");
        record.accountName = PlayerPrefs.GetString(AccountTexts.AccountName, "");
        string password = PlayerPrefs.GetString(AccountTexts.PasswordName, "");
        record.password = password.Length == 0 ? "" : DecryptStored(password);
        record.token = PlayerPrefs.HasKey(AccountTexts.TokenName) ? PlayerPrefs.GetString(AccountTexts.TokenName, "") : null;
        string expiry = PlayerPrefs.GetString(AccountTexts.ExpiryName, AccountTexts.DefaultExpiryText);
        long value;
        if (!long.TryParse(expiry, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
        {
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, AccountTexts.BadStoredExpiry, expiry));
            value = long.Parse(AccountTexts.DefaultExpiryText, CultureInfo.InvariantCulture);
        }
        record.expiry = value;
    }

    static string DecryptStored(string stored)
    {
        try
        {
            return HashUtil.DesDecrypt(stored, HashUtil.DesKey);
        }
        catch (FormatException)
        {
            return "";
        }
    }

    public static bool IsSessionValid()
    {
        return record.token != null && record.expiry != 0 && NowSeconds() < record.expiry;
    }

    public static long NowSeconds()
    {
        return (long)(DateTime.UtcNow - new DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind.Utc)).TotalSeconds;
    }
}
