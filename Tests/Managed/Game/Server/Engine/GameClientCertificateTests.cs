using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using VornaEngine;
using VornaTest;

// The game's client over https (the local game server behind a front with a self-signed
// certificate made at test time): refused while the certificate is nobody's, accepted once the
// one trusted-authorities setting ($SSL_CERT_FILE, which the player's trustedCertificatesFile
// setting stands in for) names it.
[TestFixture]
public class GameClientCertificateTests
{
    static IEnumerator LogIn(ConnectionRecorder r, string baseUrl, string[] joined)
    {
        GameAssets.TestServerAddress = "http://127.0.0.1:1";
        GameAssets.ServerAddressTable = new string[GameAssets.ChannelCount];
        GameAssets.ServerPublicKey = "";
        RequestUtil.ForgetServerKey();
        string path = System.IO.Path.Combine(System.IO.Path.GetTempPath(), "GameClientCertificateTests-" + Guid.NewGuid().ToString("N") + ".settings");
        File.WriteAllText(path, GameTexts.OnlineModeKey + " = true\n" + GameTexts.GameServerAddressKey + " = " + baseUrl + "/\n"
                                + GameTexts.ServerPublicKeyKey + " = " + GameServerPeer.PublicKey + "\n");
        GameAssets.ApplySettingsFile(path);
        File.Delete(path);
        VornaEngine.Object.DestroyImmediate(r.Connection.gameObject);
        GameConnection connection = new GameObject("GameConnection").AddComponent<GameConnection>();
        Assert.AreEqual(baseUrl, connection.urls.BaseUrl);
        connection.SetClientInfo("tag", 1);
        Assert.IsTrue(connection.Login(1));
        for (int frames = 0; connection.IsBusy; frames++)
        {
            if (frames > 1200)
                throw new TimeoutException("the login did not end");
            yield return null;
        }
        joined[0] = r.Joined;
        VornaEngine.Object.DestroyImmediate(connection.gameObject);
    }

    [Test]
    public IEnumerator ASelfSignedServerIsRefusedUntilItsCertificateIsTrusted()
    {
        string folder = System.IO.Path.Combine(System.IO.Path.GetTempPath(), "vorna-tls-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(folder);
        ProcessStartInfo start = new ProcessStartInfo("python3", "\"" + System.IO.Path.Combine(Environment.GetEnvironmentVariable("VORNA_SOURCE_DIR"),
                                                                                                 "Tests/Managed/Game/Server/Engine/tls_front.py")
                                                                  + "\" " + GameServerPeer.Port + " \"" + folder + "\"");
        start.UseShellExecute = false;
        start.RedirectStandardInput = true;
        start.RedirectStandardOutput = true;
        Process front = Process.Start(start);
        bool online = GameAssets.OnlineMode, server = GameAssets.UseServer;
        string[] accounts = GameAssets.ChannelTableA;
        string account = GameAssets.BaseTextA, debugAccount = GameAssets.AccountText1;
        string trusted = Environment.GetEnvironmentVariable("SSL_CERT_FILE");
        try
        {
            string portLine = front.StandardOutput.ReadLine(), certLine = front.StandardOutput.ReadLine();
            Assert.IsTrue(portLine != null && portLine.StartsWith("port ") && certLine != null && certLine.StartsWith("cert "), "the https front did not start");
            string url = "https://127.0.0.1:" + portLine.Substring(5);
            string[] joined = new string[1];
            // The server's log tells what came since it was last read.
            GameServerPeer.Log();
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                Environment.SetEnvironmentVariable("SSL_CERT_FILE", null);
                foreach (object step in Iterate(LogIn(r, url, joined)))
                    yield return step;
            }
            Assert.IsTrue(joined[0].StartsWith("LoginDone(False,"), joined[0]);
            Assert.AreEqual(0, GameServerPeer.Log().Count, "nothing reached the server through a certificate nobody trusts");
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                Environment.SetEnvironmentVariable("SSL_CERT_FILE", certLine.Substring(5));
                foreach (object step in Iterate(LogIn(r, url, joined)))
                    yield return step;
            }
            Assert.IsTrue(joined[0].StartsWith("LoginDone(True,"), joined[0]);
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(1, log.Count);
            Assert.AreEqual("", log[0].Problems);
        }
        finally
        {
            Environment.SetEnvironmentVariable("SSL_CERT_FILE", trusted);
            front.StandardInput.Close();
            front.WaitForExit(10000);
            front.Dispose();
            Directory.Delete(folder, true);
            GameAssets.OnlineMode = online;
            GameAssets.UseServer = server;
            GameAssets.ChannelTableA = accounts;
            GameAssets.BaseTextA = account;
            GameAssets.AccountText1 = debugAccount;
            RequestUtil.ForgetServerKey();
        }
    }

    static IEnumerable Iterate(IEnumerator steps)
    {
        while (steps.MoveNext())
            yield return steps.Current;
    }
}
