using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Net.Sockets;
using System.Text;
using VornaTest;

// The local game server (Tools/GameServer) in a process of its own, started once for the run;
// it ends when the player exits and its standard input closes.
public static class GameServerPeer
{
    static Process s_Process;
    static int s_Port;
    static string s_Key;

    public static int Port
    {
        get { Start(); return s_Port; }
    }

    public static string PublicKey
    {
        get { Start(); return s_Key; }
    }

    public static string Url
    {
        get { return "http://127.0.0.1:" + Port; }
    }

    static void Start()
    {
        if (s_Process == null)
            Launch(0);
    }

    // Ends the server as the player's exit would: its standard input closes.
    public static void Stop()
    {
        Start();
        s_Process.StandardInput.Close();
        if (!s_Process.WaitForExit(60000))
            Assert.Fail("the game server did not end within 60 s of its input closing");
        s_Process.Dispose();
        s_Process = null;
    }

    // A stopped server started again on its port, with its keys and database.
    public static void Restart()
    {
        string key = s_Key;
        Launch(s_Port);
        Assert.AreEqual(key, s_Key, "the restarted server's key");
    }

    static void Launch(int port)
    {
        string source = Environment.GetEnvironmentVariable("VORNA_SOURCE_DIR");
        string build = Environment.GetEnvironmentVariable("VORNA_BUILD_DIR");
        if (source == null || build == null)
            Assert.Fail("VORNA_SOURCE_DIR and VORNA_BUILD_DIR name the trees: run through ctest");
        // Each run keeps its keys in its own data folder: runs side by side would make and read
        // one folder's key pair at the same time.
        string home = Environment.GetEnvironmentVariable("XDG_DATA_HOME");
        string keys = string.IsNullOrEmpty(home) ? Path.Combine(build, "Tests/GameServerKeys") : Path.Combine(home, "GameServerKeys");
        ProcessStartInfo start = new ProcessStartInfo("python3",
            "\"" + Path.Combine(source, "Tools/GameServer/GameServer.py") + "\" --key-dir \"" + keys + "\" --port " + port);
        start.UseShellExecute = false;
        start.RedirectStandardInput = true;
        start.RedirectStandardOutput = true;
        s_Process = Process.Start(start);
        string portLine = s_Process.StandardOutput.ReadLine();
        string keyLine = s_Process.StandardOutput.ReadLine();
        if (portLine == null || !portLine.StartsWith("port ") || keyLine == null || !keyLine.StartsWith("key "))
            Assert.Fail("the game server did not start: " + portLine);
        s_Port = int.Parse(portLine.Substring(5));
        s_Key = keyLine.Substring(4);
    }

    static string Exchange(string method, string target, string body)
    {
        byte[] content = Encoding.UTF8.GetBytes(body ?? "");
        using (TcpClient client = new TcpClient("127.0.0.1", Port))
        using (NetworkStream stream = client.GetStream())
        {
            byte[] head = Encoding.ASCII.GetBytes(method + " " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: " + content.Length + "\r\n\r\n");
            stream.Write(head, 0, head.Length);
            stream.Write(content, 0, content.Length);
            MemoryStream response = new MemoryStream();
            stream.CopyTo(response);
            string text = Encoding.UTF8.GetString(response.ToArray());
            int end = text.IndexOf("\r\n\r\n", StringComparison.Ordinal);
            Assert.IsTrue(end >= 0, "no answer from the game server for " + target);
            return text.Substring(end + 4);
        }
    }

    // A new account registered and logged in as the account flow does it; the connection then
    // sends under its session.
    public static void SignUp(string account, string password)
    {
        string key = PublicKey;
        string registered = Exchange("POST", "/account/register", "account=Nick&channel=" + account + "&password="
            + Uri.EscapeDataString(HashUtil.RsaEncrypt(password, key)) + "&mail=" + Uri.EscapeDataString("p@example.org") + "&invite=&counter=1");
        Assert.AreEqual("registered", registered);
        string challenge = new JsonNode(Exchange("POST", "/account/check", "account=" + account + "&counter=2")).GetField("challenge").text;
        string first = HashUtil.ComputeSha1HexDigest(password + account);
        string login = Exchange("POST", "/account/login", "account=" + account + "&password="
            + Uri.EscapeDataString(HashUtil.RsaEncrypt(first + ":" + HashUtil.ComputeSha1HexDigest(first + challenge), key)) + "&counter=3");
        System.Collections.Hashtable reply = QueryUtil.ParseQuery(login);
        Assert.AreEqual("1", (string)reply["status"], login);
        AccountSettings.AccountName = account;
        AccountSettings.Token = (string)reply["token"];
        AccountSettings.Expiry = AccountSettings.NowSeconds() + 3600;
    }

    // A session token as the server's log shows it: a digest, never the token.
    public static string TokenAsLogged(string token)
    {
        if (string.IsNullOrEmpty(token))
            return "";
        using (System.Security.Cryptography.SHA256 sha = System.Security.Cryptography.SHA256.Create())
        {
            byte[] digest = sha.ComputeHash(Encoding.UTF8.GetBytes(token));
            return "sha256:" + BitConverter.ToString(digest, 0, 8).Replace("-", "").ToLowerInvariant();
        }
    }

    public static void Reset()
    {
        Exchange("POST", "/__reset", "");
    }

    // The requests scripted "unanswered" are answered again: the game's own resend of one comes through.
    public static void ForgetUnanswered()
    {
        Exchange("POST", "/__script", "{\"unanswered\":\"forget\"}");
    }

    // Queues one reply of the request's slot, a spec as the server reads it (JSON text).
    public static void Script(string request, string spec)
    {
        Exchange("POST", "/__script", "{\"request\":\"" + request + "\",\"replies\":[" + spec + "]}");
    }

    // Leaves count kept-alive connections to the server idle in the transfers' pool (one request
    // each, side by side): a request one of them closes unanswered is resent on the next.
    public static IEnumerable<object> KeepConnectionsAlive(int count)
    {
        List<VornaEngine.WWW> transfers = new List<VornaEngine.WWW>();
        for (int i = 0; i < count; i++)
            transfers.Add(new VornaEngine.WWW(Url + "/__log"));
        const int frameLimit = 1200;
        for (int frames = 0; !transfers.TrueForAll(t => t.isDone); frames++)
        {
            if (frames > frameLimit)
                Assert.Fail("awaited " + count + " transfers of the game server's log for " + frameLimit + " frames");
            yield return null;
        }
        foreach (VornaEngine.WWW t in transfers)
        {
            Assert.IsTrue(string.IsNullOrEmpty(t.error), "the game server's log: " + t.error);
            t.Dispose();
        }
    }

    public static List<Received> Log()
    {
        List<Received> all = new List<Received>();
        JsonNode log = new JsonNode(Exchange("GET", "/__log", null));
        // The reader makes "[]" one null element: only objects are entries.
        for (int i = 0; i < log.values.Count; i++)
        {
            if (log.GetAt(i).kind == JsonNode.Kind.Object)
                all.Add(new Received(log.GetAt(i)));
        }
        return all;
    }

    public sealed class Received
    {
        public readonly string Path;
        public readonly string Request;
        public readonly List<string> Keys = new List<string>();
        public readonly List<string> Values = new List<string>();
        // Empty when the server found the request sound.
        public readonly string Problems;
        public readonly string Decrypted;
        public readonly string DigestInput;

        public Received(JsonNode entry)
        {
            Path = entry.GetField("path").text;
            Request = entry.GetField("request").text;
            JsonNode fields = entry.GetField("fields");
            for (int i = 0; i < fields.values.Count; i++)
            {
                Keys.Add(fields.GetAt(i).GetAt(0).text);
                Values.Add(fields.GetAt(i).GetAt(1).text);
            }
            Problems = entry.GetField("problemText").text;
            JsonNode decrypted = entry.GetField("decrypted");
            Decrypted = decrypted != null ? decrypted.text : null;
            DigestInput = entry.GetField("digestInput").text;
        }

        public string Value(string key)
        {
            int index = Keys.IndexOf(key);
            return index < 0 ? null : Values[index];
        }
    }
}
