using System.Collections.Generic;
using System.IO;

// The "key = value" lines of Game.settings beside Game.dll and then of the player's own beside the
// save, whose values win; read once; a missing file or key gives the default.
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
        return Read(string.IsNullOrEmpty(location) ? null : Path.GetDirectoryName(location), GameAssets.PlayerDataFolder());
    }

    internal static Dictionary<string, string> Read(string gameFolder, string playerFolder)
    {
        Dictionary<string, string> read = new Dictionary<string, string>();
        foreach (string folder in new[] { gameFolder, playerFolder })
        {
            Dictionary<string, string> file = string.IsNullOrEmpty(folder) ? null
                : GameAssets.ReadSettingsFile(Path.Combine(folder, GameTexts.SettingsFileName));
            if (file != null)
                foreach (KeyValuePair<string, string> pair in file)
                    read[pair.Key] = pair.Value;
        }
        return read;
    }
}
