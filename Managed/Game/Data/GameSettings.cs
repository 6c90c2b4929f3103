using System.Collections.Generic;
using System.IO;

// The "key = value" lines of Game.settings beside Game.dll, read once; a missing file or key gives the default.
public static class GameSettings
{
    static Dictionary<string, string> values;

    public static string Get(string key, string defaultValue)
    {
        if (values == null)
            values = Read();
        string value;
        return values.TryGetValue(key, out value) ? value : defaultValue;
    }

    static Dictionary<string, string> Read()
    {
        string location = typeof(GameSettings).Assembly.Location;
        if (string.IsNullOrEmpty(location))
            return new Dictionary<string, string>();
        string path = Path.Combine(Path.GetDirectoryName(location), GameTexts.SettingsFileName);
        return GameAssets.ReadSettingsFile(path) ?? new Dictionary<string, string>();
    }
}
