using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Security.Cryptography;
using System.Text;
using VornaEngine;

// The player's save file: an identification line, the version, the data text and the Base64
// HMAC-MD5 of the data under the digest key. The digest only deters casual edits.
public static class PlayerSaveFile
{
    public const int Version = 4;

    // The largest save read. One owned character, supporter or item takes under 200 bytes of
    // the data line, so this holds tens of thousands of each, far more than any player gathers.
    public const long MaxBytes = 8L << 20;

    static readonly UTF8Encoding Utf8 = new UTF8Encoding(false);

    static byte[] seed;
    static int firstMask;
    static int secondMask;
    static int addend;

    // Runs after the temporary file is written and before it replaces the save.
    public static Action BeforeReplace;

    static PlayerSaveFile()
    {
        ApplySettings(null);
        string location = typeof(PlayerSaveFile).Assembly.Location;
        if (!string.IsNullOrEmpty(location))
            ApplySettings(GameAssets.ReadSettingsFile(Path.Combine(Path.GetDirectoryName(location), GameTexts.SettingsFileName)));
    }

    // The digest settings of "key = value" lines; missing or bad values keep the built-in ones.
    public static void ApplySettings(Dictionary<string, string> values)
    {
        if (values == null)
        {
            seed = ParseSeed(GameDataTexts.DigestDefaultSeed);
            firstMask = GameDataTexts.DigestDefaultFirstMask;
            secondMask = GameDataTexts.DigestDefaultSecondMask;
            addend = GameDataTexts.DigestDefaultAddend;
            return;
        }
        string value;
        if (values.TryGetValue(GameDataTexts.DigestSeedKey, out value))
        {
            byte[] s = ParseSeed(value);
            if (s != null)
                seed = s;
            else
                BadSetting(GameDataTexts.DigestSeedKey);
        }
        ApplyByte(values, GameDataTexts.DigestFirstMaskKey, ref firstMask);
        ApplyByte(values, GameDataTexts.DigestSecondMaskKey, ref secondMask);
        ApplyByte(values, GameDataTexts.DigestAddendKey, ref addend);
    }

    static void BadSetting(string key)
    {
        Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.BadSetting, GameTexts.SettingsFileName, key));
    }

    static void ApplyByte(Dictionary<string, string> values, string key, ref int target)
    {
        string value;
        if (!values.TryGetValue(key, out value))
            return;
        int b;
        if (ParseByte(value, out b))
            target = b;
        else
            BadSetting(key);
    }

    // A decimal number or 0x and hex digits, 0 to 255.
    static bool ParseByte(string text, out int value)
    {
        text = text.Trim();
        bool ok = text.StartsWith("0x", StringComparison.OrdinalIgnoreCase)
            ? int.TryParse(text.Substring(2), NumberStyles.AllowHexSpecifier, CultureInfo.InvariantCulture, out value)
            : int.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out value);
        return ok && value >= 0 && value <= 255;
    }

    // Sixteen hex digits.
    static byte[] ParseSeed(string text)
    {
        text = text.Trim();
        if (text.Length != 16)
            return null;
        byte[] bytes = new byte[8];
        for (int i = 0; i < 8; i++)
        {
            int b;
            if (!int.TryParse(text.Substring(2 * i, 2), NumberStyles.AllowHexSpecifier, CultureInfo.InvariantCulture, out b))
                return null;
            bytes[i] = (byte)b;
        }
        return bytes;
    }

    // The version argument is not used: every version shares one key.
    public static byte[] BuildDigestKey(int version)
    {
        byte[] key = new byte[64];
        Array.Copy(seed, key, 8);
        for (int i = 1; i <= 6; i++)
            key[i] = (byte)(key[i] ^ firstMask);
        for (int i = 8; i < 64; i++)
            key[i] = (byte)(((key[i - 8] + addend) & 0xff) ^ key[i - 7] ^ secondMask);
        key[0] |= 1;
        key[63] |= 1;
        return key;
    }

    public static string ComputeDigest(string data)
    {
        using (HMACMD5 mac = new HMACMD5(BuildDigestKey(Version)))
            return Convert.ToBase64String(mac.ComputeHash(Utf8.GetBytes(data)));
    }

    // Writes the four lines beside the save, then puts them in its place, so a write that stops
    // half-way leaves the old file whole. Throws on failure.
    public static void Write(string path, string data)
    {
        string temp = path + GameDataTexts.SaveTempSuffix;
        StringBuilder text = new StringBuilder();
        foreach (string line in new[] { GameDataTexts.SaveIdentification, Version.ToString(CultureInfo.InvariantCulture), data, ComputeDigest(data) })
            text.Append(line).Append('\n');
        byte[] bytes = Utf8.GetBytes(text.ToString());
        using (FileStream f = new FileStream(temp, FileMode.Create, FileAccess.Write))
        {
            f.Write(bytes, 0, bytes.Length);
            f.Flush(true);
        }
        try
        {
            if (BeforeReplace != null)
                BeforeReplace();
            if (File.Exists(path))
                File.Replace(temp, path, null);
            else
                File.Move(temp, path);
        }
        catch
        {
            File.Delete(temp);
            throw;
        }
    }

    // The result of reading a save file: the version and data, or the message of the check that failed.
    public class Contents
    {
        public int version;
        public string data;
        public string failure;
    }

    // Checks the four lines; throws only when the file cannot be read.
    public static Contents Read(string path)
    {
        Contents c = new Contents();
        // An empty file has no first line; a pipe in the file's place reads as empty and is never
        // opened, since opening it would wait for a writer.
        if (new FileInfo(path).Length == 0)
        {
            c.failure = GameDataTexts.LoadBadIdentification;
            return c;
        }
        List<string> lines = new List<string>();
        using (FileStream f = new FileStream(path, FileMode.Open, FileAccess.Read, FileShare.Read))
        {
            // A device or a pipe behind a link: no length to check, no end to wait for.
            if (!f.CanSeek)
            {
                c.failure = GameDataTexts.LoadNotAFile;
                return c;
            }
            if (f.Length > MaxBytes)
            {
                c.failure = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadTooLarge, f.Length, MaxBytes);
                return c;
            }
            using (StreamReader reader = new StreamReader(f, Utf8))
                for (string line = reader.ReadLine(); line != null; line = reader.ReadLine())
                    lines.Add(line);
        }
        if (lines.Count < 1 || lines[0] != GameDataTexts.SaveIdentification)
        {
            c.failure = GameDataTexts.LoadBadIdentification;
            return c;
        }
        if (lines.Count < 2 || !int.TryParse(lines[1], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out c.version) || c.version <= 0)
        {
            c.failure = GameDataTexts.LoadBadVersion;
            return c;
        }
        if (c.version > Version)
        {
            c.failure = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadNewerVersion, c.version);
            return c;
        }
        if (lines.Count < 3)
        {
            c.failure = GameDataTexts.LoadNoData;
            return c;
        }
        if (lines.Count < 4)
        {
            c.failure = GameDataTexts.LoadNoDigest;
            return c;
        }
        if (ComputeDigest(lines[2]) != lines[3])
        {
            c.failure = GameDataTexts.LoadBadDigest;
            return c;
        }
        for (int i = 4; i < lines.Count; i++)
        {
            if (lines[i].Length == 0)
                continue;
            c.failure = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadAfterDigest, i + 1);
            return c;
        }
        c.data = lines[2];
        return c;
    }

    // What keeps a save that exists from being read, named plainly; null when there is no save.
    public static string ReadFailure(string path, Exception e)
    {
        if (Directory.Exists(path))
            return GameDataTexts.LoadIsFolder;
        if (e is FileNotFoundException || e is DirectoryNotFoundException)
            return null;
        // The runtime reports a loop of links as a bare Windows error number.
        if (e is IOException && e.HResult == LinkLoopResult)
            return GameDataTexts.LoadLinkLoop;
        return e.Message;
    }

    const int LinkLoopResult = unchecked((int)0x80070781);

    // Moves a rejected save aside under its name, ".rejected-" and the UTC time; the new name.
    public static string SetAside(string path, DateTime utcNow)
    {
        string stamp = utcNow.ToString(GameDataTexts.SaveRejectedStamp, CultureInfo.InvariantCulture);
        string target = path + GameDataTexts.SaveRejectedSuffix + stamp;
        for (int n = 1; File.Exists(target) || Directory.Exists(target); n++)
            target = path + GameDataTexts.SaveRejectedSuffix + stamp + "-" + n.ToString(CultureInfo.InvariantCulture);
        File.Move(path, target);
        return target;
    }
}
