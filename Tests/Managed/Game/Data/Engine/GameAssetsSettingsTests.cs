using System;
using System.IO;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GameAssetsSettingsTests
{
    static string WriteSettings(string text)
    {
        string path = Path.Combine(Path.GetTempPath(), "GameAssetsSettingsTests-" + Guid.NewGuid().ToString("N") + ".settings");
        File.WriteAllText(path, text);
        return path;
    }

    static void Apply(string text)
    {
        string path = WriteSettings(text);
        try
        {
            GameAssets.ApplySettingsFile(path);
        }
        finally
        {
            File.Delete(path);
        }
    }

    [Test]
    public void TheSettingsFileSwitchesDebugModeAndSetsTheKey()
    {
        bool debug = GameAssets.DebugMode;
        string key = GameAssets.ServerPublicKey;
        try
        {
            Assert.IsFalse(debug);
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                GameAssets.ApplySettingsFile(Path.Combine(Path.GetTempPath(), "no-such-game.settings"));
                Assert.IsFalse(GameAssets.DebugMode);
                Assert.AreEqual(0, warnings.Messages.Count);
            }
            string keyText = Convert.ToBase64String(new byte[] { 0x30, 0x03, 0x02, 0x01, 0x05 });
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                Apply("# test\n\n" + GameTexts.DebugModeKey + " = true\n" + GameTexts.ServerPublicKeyKey + " = " + keyText + "\n");
                Assert.IsTrue(GameAssets.DebugMode);
                Assert.AreEqual(keyText, GameAssets.ServerPublicKey);
                Assert.AreEqual(1, warnings.Messages.Count);
                Assert.IsFalse(warnings.Messages[0].Contains(keyText), "the key is not logged");
            }
        }
        finally
        {
            GameAssets.DebugMode = debug;
            GameAssets.ServerPublicKey = key;
        }
    }

    [Test]
    public void BadSettingsKeepTheDefaults()
    {
        var cases = new[]
        {
            GameTexts.DebugModeKey + " = yes\n",
            GameTexts.ServerPublicKeyKey + " = not base64!\n",
            "a line without its equals sign\n" + GameTexts.DebugModeKey + " = true\n",
        };
        foreach (string text in cases)
        {
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Apply(text);
                Assert.AreEqual(1, errors.Messages.Count, text);
            }
            Assert.IsFalse(GameAssets.DebugMode, text);
            Assert.AreEqual("", GameAssets.ServerPublicKey, text);
        }
    }
}
