using System;
using System.Collections.Generic;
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
            GameTexts.OnlineModeKey + " = maybe\n",
        };
        foreach (string text in cases)
        {
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Apply(text);
                Assert.AreEqual(1, errors.Messages.Count, text);
            }
            Assert.IsFalse(GameAssets.DebugMode, text);
            Assert.IsFalse(GameAssets.OnlineMode, text);
            Assert.AreEqual("", GameAssets.ServerPublicKey, text);
        }
    }

    sealed class KeptAddresses : IDisposable
    {
        readonly bool online = GameAssets.OnlineMode;
        readonly bool server = GameAssets.UseServer;
        readonly string test = GameAssets.TestServerAddress;
        readonly string[] table = GameAssets.ServerAddressTable;
        readonly string key = GameAssets.ServerPublicKey;
        readonly string account = GameAssets.BaseTextA;
        readonly string debugAccount = GameAssets.AccountText1;
        readonly string[] accounts = GameAssets.ChannelTableA;

        public void Dispose()
        {
            GameAssets.OnlineMode = online;
            GameAssets.UseServer = server;
            GameAssets.TestServerAddress = test;
            GameAssets.ServerAddressTable = table;
            GameAssets.ServerPublicKey = key;
            GameAssets.BaseTextA = account;
            GameAssets.AccountText1 = debugAccount;
            GameAssets.ChannelTableA = accounts;
        }
    }

    [Test]
    public void AGameServerAddressLeadsEveryChannelAndTheDebugAddressToIt()
    {
        string[][] cases =
        {
            new[] { "http://127.0.0.1:5000/", "http://127.0.0.1:5000" },
            new[] { "http://localhost:5000/game", "http://localhost:5000/game" },
            new[] { "https://games.example:8443/", "https://games.example:8443" },
        };
        foreach (string[] c in cases)
        {
            using (new KeptAddresses())
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Apply(GameTexts.OnlineModeKey + " = true\n" + GameTexts.GameServerAddressKey + " = " + c[0] + "\n");
                Assert.AreEqual(0, errors.Messages.Count, c[0]);
                Assert.IsTrue(GameAssets.OnlineMode && GameAssets.UseServer, "online play keeps the data on the server: " + c[0]);
                Assert.AreEqual(c[1], GameAssets.TestServerAddress, c[0]);
                Assert.AreEqual(GameAssets.ChannelCount, GameAssets.ServerAddressTable.Length);
                foreach (string entry in GameAssets.ServerAddressTable)
                    Assert.AreEqual(c[1], entry, c[0]);
                // The accounts are the game server's too, for every channel and the debug address.
                Assert.AreEqual(GameAssets.ChannelCount, GameAssets.ChannelTableA.Length);
                foreach (string entry in GameAssets.ChannelTableA)
                    Assert.AreEqual(c[1] + "/account/", entry, c[0]);
                Assert.AreEqual(c[1] + "/account/", GameAssets.AccountText1, c[0]);
            }
        }
    }

    [Test]
    public void AMalformedGameServerAddressIsRefusedAndTheGamePlaysOffline()
    {
        string[] cases =
        {
            "http://10.0.0.1:5000", "http://192.168.1.2", "ftp://127.0.0.1:5000", "127.0.0.1:5000", "",
            "http://127.0.0.1:5000/?a=1", "http://127.0.0.1:5000/#top", "http://user@127.0.0.1:5000", "http://127.0.0.1:99999",
        };
        foreach (string address in cases)
        {
            using (new KeptAddresses())
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                string test = GameAssets.TestServerAddress;
                string first = GameAssets.ServerAddressTable[0];
                string account = GameAssets.ChannelTableA[0];
                Apply(GameTexts.OnlineModeKey + " = true\n" + GameTexts.GameServerAddressKey + " = " + address + "\n");
                Assert.AreEqual(1, errors.Messages.Count, address);
                Assert.IsTrue(errors.Messages[0].Contains("\"" + address + "\" is refused"), errors.Messages[0]);
                Assert.IsTrue(errors.Messages[0].EndsWith("the game plays offline"), errors.Messages[0]);
                Assert.IsFalse(GameAssets.OnlineMode || GameAssets.UseServer, address);
                Assert.AreEqual(test, GameAssets.TestServerAddress, address);
                Assert.AreEqual(first, GameAssets.ServerAddressTable[0], address);
                Assert.AreEqual(account, GameAssets.ChannelTableA[0], address);
            }
        }
    }

    [Test]
    public void ThePlayersSettingsWinOverTheGamesAndTheDefaultsStayWithoutEither()
    {
        string root = Path.Combine(Path.GetTempPath(), "GameAssetsSettingsTests-" + Guid.NewGuid().ToString("N"));
        string game = Path.Combine(root, "game");
        string player = Path.Combine(root, "player");
        Directory.CreateDirectory(game);
        Directory.CreateDirectory(player);
        string keyText = Convert.ToBase64String(new byte[] { 0x30, 0x03, 0x02, 0x01, 0x07 });
        try
        {
            using (new KeptAddresses())
            {
                string test = GameAssets.TestServerAddress;
                GameAssets.ApplyStartSettings(game, player);
                Assert.AreEqual(test, GameAssets.TestServerAddress, "no files: the defaults");
                Assert.IsFalse(GameAssets.OnlineMode);
                File.WriteAllText(Path.Combine(game, GameTexts.SettingsFileName), GameTexts.ServerPublicKeyKey + " = " + keyText + "\n"
                    + GameTexts.GameServerAddressKey + " = http://127.0.0.1:1000\n");
                File.WriteAllText(Path.Combine(player, GameTexts.SettingsFileName), GameTexts.OnlineModeKey + " = true\n"
                    + GameTexts.GameServerAddressKey + " = http://127.0.0.1:2000\n");
                GameAssets.ApplyStartSettings(game, player);
                Assert.AreEqual("http://127.0.0.1:2000", GameAssets.TestServerAddress);
                Assert.AreEqual("http://127.0.0.1:2000", GameAssets.ServerAddressTable[5]);
                Assert.AreEqual(keyText, GameAssets.ServerPublicKey, "the game's key stays where the player names none");
                Assert.IsTrue(GameAssets.OnlineMode);
                GameAssets.ApplyStartSettings(game, null);
                Assert.AreEqual("http://127.0.0.1:1000", GameAssets.TestServerAddress, "without a player's folder the game's file alone");
                // The other settings (the account flow's service key) are read the same way.
                File.AppendAllText(Path.Combine(game, GameTexts.SettingsFileName), "Other.Key = game\nOther.Kept = game\n");
                File.AppendAllText(Path.Combine(player, GameTexts.SettingsFileName), "Other.Key = player\n");
                Dictionary<string, string> read = GameSettings.Read(game, player);
                Assert.AreEqual("player", read["Other.Key"]);
                Assert.AreEqual("game", read["Other.Kept"]);
                Assert.AreEqual("game", GameSettings.Read(game, null)["Other.Key"]);
                Assert.AreEqual(0, GameSettings.Read(null, Path.Combine(root, "none")).Count);
            }
        }
        finally
        {
            Directory.Delete(root, true);
        }
    }
}
