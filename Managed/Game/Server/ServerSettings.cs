using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using VornaEngine;

// The connection's own settings beside GameAssets: the test accounts and test platform of the
// channel-code rule (none unless the settings file names them) and the request deadline.
public static class ServerSettings
{
    const string TestAccountIdKey = "GameServer.TestAccountId";
    const string FurtherTestAccountIdsKey = "GameServer.FurtherTestAccountIds";
    const string TestPlatformTextKey = "GameServer.TestPlatformText";
    const string RequestDeadlineKey = "GameServer.RequestDeadlineSeconds";

    public static string TestAccountId;
    public static string[] FurtherTestAccountIds = new string[0];
    public static string TestPlatformText;
    // The account flow's platform text, compared with the test platform text.
    public static string AccountPlatformText;
    // Seconds a request may wait for its reply before it ends as a transfer error.
    public static float RequestDeadlineSeconds = 30f;

    static ServerSettings()
    {
        string location = typeof(ServerSettings).Assembly.Location;
        if (!string.IsNullOrEmpty(location))
            ApplySettingsFile(Path.Combine(Path.GetDirectoryName(location), GameTexts.SettingsFileName));
    }

    internal static void ApplySettingsFile(string path)
    {
        Dictionary<string, string> values = GameAssets.ReadSettingsFile(path);
        if (values == null)
            return;
        string value;
        if (values.TryGetValue(TestAccountIdKey, out value) && value.Length > 0)
            TestAccountId = value;
        if (values.TryGetValue(FurtherTestAccountIdsKey, out value))
            FurtherTestAccountIds = value.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries);
        if (values.TryGetValue(TestPlatformTextKey, out value) && value.Length > 0)
            TestPlatformText = value;
        if (values.TryGetValue(RequestDeadlineKey, out value))
        {
            float seconds;
            if (float.TryParse(value, NumberStyles.Float, CultureInfo.InvariantCulture, out seconds) && seconds > 0f)
                RequestDeadlineSeconds = seconds;
            else
                Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.BadSetting, path, RequestDeadlineKey));
        }
    }
}
