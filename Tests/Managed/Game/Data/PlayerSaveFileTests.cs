using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Text;
using VornaTest;

[TestFixture]
public class PlayerSaveFileTests
{
    const string Data = "{1,\"Grüße \\\"x\\\"\",0}";

    static string NewFolder()
    {
        string folder = Path.Combine(Path.GetTempPath(), "vorna-save-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(folder);
        return folder;
    }

    static string Hex(byte[] bytes)
    {
        StringBuilder s = new StringBuilder();
        foreach (byte b in bytes)
            s.Append(b.ToString("x2", CultureInfo.InvariantCulture));
        return s.ToString();
    }

    // The digest as openssl computes it over the data line's bytes.
    static string OpenSslDigest(string folder, string data)
    {
        File.WriteAllText(Path.Combine(folder, "line3"), data, new UTF8Encoding(false));
        File.WriteAllText(Path.Combine(folder, "digest.sh"), "line3=$(cat line3)\nprintf %s \"$line3\" | openssl dgst -md5 -mac HMAC -macopt hexkey:"
            + Hex(PlayerSaveFile.BuildDigestKey(3)) + " -binary | base64\n");
        ProcessStartInfo start = new ProcessStartInfo("sh", "digest.sh");
        start.WorkingDirectory = folder;
        start.UseShellExecute = false;
        start.RedirectStandardOutput = true;
        using (Process p = Process.Start(start))
        {
            string output = p.StandardOutput.ReadToEnd();
            p.WaitForExit();
            Assert.AreEqual(0, p.ExitCode);
            return output.Trim();
        }
    }

    static void WriteLines(string path, params string[] lines)
    {
        File.WriteAllText(path, string.Join("\n", lines) + "\n", new UTF8Encoding(false));
    }

    [Test]
    public void TheFileHasFourLinesAndADigestOpenSslAgreesWith()
    {
        string folder = NewFolder();
        try
        {
            string path = Path.Combine(folder, "save");
            PlayerSaveFile.Write(path, Data);
            byte[] bytes = File.ReadAllBytes(path);
            Assert.IsFalse(bytes.Length >= 3 && bytes[0] == 0xef, "no byte-order mark");
            string[] lines = File.ReadAllText(path, Encoding.UTF8).Split('\n');
            Assert.AreEqual(5, lines.Length);
            Assert.AreEqual("", lines[4]);
            Assert.AreEqual(GameDataTexts.SaveIdentification, lines[0]);
            Assert.IsTrue(lines[0].Length <= 22);
            Assert.AreEqual("4", lines[1]);
            Assert.AreEqual(Data, lines[2]);
            Assert.AreEqual(24, lines[3].Length);
            Assert.AreEqual(OpenSslDigest(folder, lines[2]), lines[3]);
            PlayerSaveFile.Contents c = PlayerSaveFile.Read(path);
            Assert.IsNull(c.failure);
            Assert.AreEqual(4, c.version);
            Assert.AreEqual(Data, c.data);
            Assert.IsFalse(File.Exists(path + GameDataTexts.SaveTempSuffix));
        }
        finally
        {
            Directory.Delete(folder, true);
        }
    }

    [Test]
    public void TheDigestKeyFollowsItsSettings()
    {
        try
        {
            byte[] key = PlayerSaveFile.BuildDigestKey(3);
            Assert.AreEqual(64, key.Length);
            Assert.AreEqual(1, key[0] & 1);
            Assert.AreEqual(1, key[63] & 1);
            Assert.AreEqual(Hex(key), Hex(PlayerSaveFile.BuildDigestKey(1)), "the version does not change the key");
            for (int i = 9; i < 63; i++)
                Assert.AreEqual((byte)(((key[i - 8] + GameDataTexts.DigestDefaultAddend) & 0xff) ^ key[i - 7] ^ GameDataTexts.DigestDefaultSecondMask), key[i], "byte " + i);
            string digest = PlayerSaveFile.ComputeDigest(Data);
            Dictionary<string, string> settings = new Dictionary<string, string>();
            settings[GameDataTexts.DigestSeedKey] = "0001020304050607";
            settings[GameDataTexts.DigestFirstMaskKey] = "0x10";
            settings[GameDataTexts.DigestSecondMaskKey] = "7";
            settings[GameDataTexts.DigestAddendKey] = "300";
            PlayerSaveFile.ApplySettings(settings);
            byte[] other = PlayerSaveFile.BuildDigestKey(3);
            Assert.AreEqual(0x01, other[0]);
            Assert.AreEqual(0x01 ^ 0x10, other[1]);
            Assert.AreEqual(0x07, other[7]);
            Assert.AreEqual((byte)(((0x00 + GameDataTexts.DigestDefaultAddend) & 0xff) ^ other[1] ^ 7), other[8], "a bad addend keeps the default");
            Assert.AreNotEqual(digest, PlayerSaveFile.ComputeDigest(Data));
        }
        finally
        {
            PlayerSaveFile.ApplySettings(null);
        }
    }

    [Test]
    public void EachDamageIsRefusedWithItsOwnMessage()
    {
        string folder = NewFolder();
        try
        {
            string path = Path.Combine(folder, "save");
            string id = GameDataTexts.SaveIdentification;
            string digest = PlayerSaveFile.ComputeDigest(Data);
            string changed = Data.Replace('1', '2');
            object[][] cases = {
                new object[] { new[] { "Other", "3", Data, digest }, GameDataTexts.LoadBadIdentification },
                new object[] { new string[0], GameDataTexts.LoadBadIdentification },
                new object[] { new[] { id }, GameDataTexts.LoadBadVersion },
                new object[] { new[] { id, "three", Data, digest }, GameDataTexts.LoadBadVersion },
                new object[] { new[] { id, "0", Data, digest }, GameDataTexts.LoadBadVersion },
                new object[] { new[] { id, "5", Data, digest }, string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadNewerVersion, 5) },
                new object[] { new[] { id, "3" }, GameDataTexts.LoadNoData },
                new object[] { new[] { id, "3", Data }, GameDataTexts.LoadNoDigest },
                new object[] { new[] { id, "3", changed, digest }, GameDataTexts.LoadBadDigest },
                new object[] { new[] { id, "3", Data, digest.ToLowerInvariant() }, GameDataTexts.LoadBadDigest },
                new object[] { new[] { id, "3", Data, digest, "a fifth line" }, string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadAfterDigest, 5) },
                new object[] { new[] { id, "3", Data, digest, "" }, null },
                new object[] { new[] { id, "1", Data, digest }, null },
            };
            foreach (object[] c in cases)
            {
                string[] lines = (string[])c[0];
                File.WriteAllText(path, lines.Length == 0 ? "" : string.Join("\r\n", lines) + "\r\n", new UTF8Encoding(false));
                PlayerSaveFile.Contents read = PlayerSaveFile.Read(path);
                Assert.AreEqual((string)c[1], read.failure, string.Join("|", lines));
                if (c[1] == null)
                    Assert.AreEqual(Data, read.data);
            }
        }
        finally
        {
            Directory.Delete(folder, true);
        }
    }

    [Test]
    public void AnEmptyFileOrAPipeIsRefusedWithoutWaiting()
    {
        string folder = NewFolder();
        try
        {
            string path = Path.Combine(folder, "save");
            File.WriteAllText(path, "");
            Assert.AreEqual(GameDataTexts.LoadBadIdentification, PlayerSaveFile.Read(path).failure);
            File.Delete(path);
            using (Process p = Process.Start("mkfifo", path))
            {
                p.WaitForExit();
                Assert.AreEqual(0, p.ExitCode);
            }
            Assert.AreEqual(GameDataTexts.LoadBadIdentification, PlayerSaveFile.Read(path).failure);
            string aside = PlayerSaveFile.SetAside(path, DateTime.UtcNow);
            Assert.IsFalse(File.Exists(path));
            Assert.IsTrue(File.Exists(aside));
            PlayerSaveFile.Write(path, Data);
            Assert.AreEqual(Data, PlayerSaveFile.Read(path).data);
            bool missing = false;
            try { PlayerSaveFile.Read(Path.Combine(folder, "none")); }
            catch (FileNotFoundException) { missing = true; }
            Assert.IsTrue(missing);
        }
        finally
        {
            Directory.Delete(folder, true);
        }
    }

    [Test]
    public void AStopBeforeTheReplaceLeavesTheOldFileWhole()
    {
        string folder = NewFolder();
        try
        {
            string path = Path.Combine(folder, "save");
            PlayerSaveFile.Write(path, Data);
            byte[] old = File.ReadAllBytes(path);
            PlayerSaveFile.BeforeReplace = () => { throw new IOException("killed"); };
            bool failed = false;
            try { PlayerSaveFile.Write(path, "{2}"); }
            catch (IOException) { failed = true; }
            Assert.IsTrue(failed);
            Assert.AreEqual(Convert.ToBase64String(old), Convert.ToBase64String(File.ReadAllBytes(path)));
            Assert.AreEqual(Data, PlayerSaveFile.Read(path).data);
            PlayerSaveFile.BeforeReplace = null;
            PlayerSaveFile.Write(path, "{2}");
            Assert.AreEqual("{2}", PlayerSaveFile.Read(path).data);
            Assert.IsFalse(File.Exists(path + GameDataTexts.SaveTempSuffix));
        }
        finally
        {
            PlayerSaveFile.BeforeReplace = null;
            Directory.Delete(folder, true);
        }
    }

    [Test]
    public void ARejectedFileIsKeptAsideWithItsBytes()
    {
        string folder = NewFolder();
        try
        {
            string path = Path.Combine(folder, "save");
            WriteLines(path, "damaged", "x");
            byte[] bytes = File.ReadAllBytes(path);
            DateTime at = new DateTime(2026, 12, 17, 6, 5, 4, DateTimeKind.Utc);
            string first = PlayerSaveFile.SetAside(path, at);
            Assert.AreEqual(path + ".rejected-20261217T060504Z", first);
            Assert.IsFalse(File.Exists(path));
            Assert.AreEqual(Convert.ToBase64String(bytes), Convert.ToBase64String(File.ReadAllBytes(first)));
            WriteLines(path, "again");
            string second = PlayerSaveFile.SetAside(path, at);
            Assert.AreNotEqual(first, second);
            Assert.IsTrue(File.Exists(first) && File.Exists(second));
        }
        finally
        {
            Directory.Delete(folder, true);
        }
    }

    [Test]
    public void GiftAnchorsReadBackInEveryCulture()
    {
        DateTime day = new DateTime(2026, 3, 1);
        string text = GiftAnchorText.Write(day);
        Assert.AreEqual("2026-03-01 00:00:00", text);
        DateTime back;
        Assert.IsTrue(GiftAnchorText.TryRead(text, out back));
        Assert.AreEqual(day, back);
        string local = day.ToString(CultureInfo.CurrentCulture);
        Assert.AreEqual(text, GiftAnchorText.Normalize(local), local);
        Assert.AreEqual("not a date", GiftAnchorText.Normalize("not a date"));
        Assert.AreEqual("", GiftAnchorText.Normalize(""));
    }
}
