using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;

// Deployment settings of this library: "key = value" lines in GamePlugins.settings beside the assembly.
public static class PluginSettings
{
    public const string FileName = "GamePlugins.settings";

    static readonly Dictionary<string, string> values = LoadBesideAssembly();

    // The value under key, or defaultValue when the settings file does not set it.
    public static string Get(string key, string defaultValue)
    {
        string value;
        return values.TryGetValue(key, out value) ? value : defaultValue;
    }

    static Dictionary<string, string> LoadBesideAssembly()
    {
        string location = typeof(PluginSettings).Assembly.Location;
        if (string.IsNullOrEmpty(location))
            return new Dictionary<string, string>();
        string path = Path.Combine(Path.GetDirectoryName(location), FileName);
        return File.Exists(path) ? Load(path) : new Dictionary<string, string>();
    }

    // Blank lines and lines starting with '#' are skipped; any other line must hold '='.
    public static Dictionary<string, string> Load(string path)
    {
        Dictionary<string, string> result = new Dictionary<string, string>(StringComparer.Ordinal);
        string[] lines = File.ReadAllLines(path);
        for (int i = 0; i < lines.Length; i++)
        {
            string line = lines[i].Trim();
            if (line.Length == 0 || line[0] == '#')
                continue;
            int equals = line.IndexOf('=');
            if (equals <= 0)
                throw new FormatException(string.Format(CultureInfo.InvariantCulture,
                    "{0}:{1}: expected \"key = value\"", path, i + 1));
            result[line.Substring(0, equals).Trim()] = line.Substring(equals + 1).Trim();
        }
        return result;
    }
}
