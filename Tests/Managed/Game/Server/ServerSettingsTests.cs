using System;
using System.IO;
using VornaTest;

[TestFixture]
public class ServerSettingsTests
{
    [Test]
    public void NoTestAccountsOrTestFlagUnlessConfigured()
    {
        Assert.IsFalse(GameAssets.ConnectionSwitch1);
        Assert.IsNull(ServerSettings.TestAccountId);
        Assert.AreEqual(0, ServerSettings.FurtherTestAccountIds.Length);
        Assert.IsNull(ServerSettings.TestPlatformText);
        Assert.AreEqual(30f, ServerSettings.RequestDeadlineSeconds);
    }

    [Test]
    public void TheSettingsFileNamesTestAccountsAndTheDeadline()
    {
        string path = Path.Combine(Path.GetTempPath(), "server-settings-" + Guid.NewGuid().ToString("N"));
        try
        {
            File.WriteAllText(path, "GameServer.TestAccountId = tester1\nGameServer.FurtherTestAccountIds = a,b,,c\n"
                + "GameServer.TestPlatformText = plat\nGameServer.RequestDeadlineSeconds = 2.5\n");
            ServerSettings.ApplySettingsFile(path);
            Assert.AreEqual("tester1", ServerSettings.TestAccountId);
            Assert.AreEqual(new[] { "a", "b", "c" }, ServerSettings.FurtherTestAccountIds);
            Assert.AreEqual("plat", ServerSettings.TestPlatformText);
            Assert.AreEqual(2.5f, ServerSettings.RequestDeadlineSeconds);
            File.WriteAllText(path, "GameServer.RequestDeadlineSeconds = -1\n");
            ServerSettings.ApplySettingsFile(path);
            Assert.AreEqual(2.5f, ServerSettings.RequestDeadlineSeconds, "a bad deadline keeps the last one");
        }
        finally
        {
            File.Delete(path);
            ServerSettings.TestAccountId = null;
            ServerSettings.FurtherTestAccountIds = new string[0];
            ServerSettings.TestPlatformText = null;
            ServerSettings.RequestDeadlineSeconds = 30f;
        }
    }

    // The key is read once: a later change of the setting does not reach the requests.
    [Test]
    public void TheServerKeyIsReadOnceWhenSet()
    {
        string kept = GameAssets.ServerPublicKey;
        try
        {
            GameAssets.ServerPublicKey = "";
            Assert.AreEqual("", RequestUtil.GetServerKey());
            GameAssets.ServerPublicKey = "QUJD";
            Assert.AreEqual("QUJD", RequestUtil.GetServerKey());
            GameAssets.ServerPublicKey = "REVG";
            Assert.AreEqual("QUJD", RequestUtil.GetServerKey());
        }
        finally
        {
            GameAssets.ServerPublicKey = kept;
        }
    }
}
