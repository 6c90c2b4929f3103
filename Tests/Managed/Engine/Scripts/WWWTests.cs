using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Net.Sockets;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;
using System.Text.RegularExpressions;
using VornaEngine;
using VornaTest;

// Downloads in the running player against the test servers of the CTest fixture
// vorna_http_server (VORNA_HTTP_TEST_SERVER names their folder).
[TestFixture]
public class WWWTests
{
    internal sealed class Recorded
    {
        public string Method;
        public string Target;
        public readonly List<KeyValuePair<string, string>> Headers = new List<KeyValuePair<string, string>>();
        public byte[] Body;

        public string Header(string name)
        {
            foreach (KeyValuePair<string, string> header in Headers)
            {
                if (string.Equals(header.Key, name, StringComparison.OrdinalIgnoreCase))
                    return header.Value;
            }
            return null;
        }
    }

    // Counts the resumptions of a coroutine waiting for a download.
    sealed class Waiter
    {
        public int Resumed;
        public int Frame = -1;

        public IEnumerator Wait(WWW www)
        {
            yield return www;
            Resumed++;
            Frame = Time.frameCount;
        }
    }

    static Dictionary<string, string> s_Ports;
    static int s_Counter;
    const int kFrameLimit = 600;

    static string Port(string which)
    {
        if (s_Ports == null)
        {
            string folder = Environment.GetEnvironmentVariable("VORNA_HTTP_TEST_SERVER");
            if (folder == null)
                Assert.Fail("no test server: run through ctest (fixture vorna_http_server)");
            s_Ports = new Dictionary<string, string>();
            foreach (string line in File.ReadAllLines(Path.Combine(folder, "ports")))
            {
                int equals = line.IndexOf('=');
                if (equals > 0)
                    s_Ports[line.Substring(0, equals)] = line.Substring(equals + 1);
            }
        }
        return s_Ports[which];
    }

    internal static string Url(string path, string which = "http")
    {
        return (which == "https" ? "https" : "http") + "://" + (which == "other" ? "127.0.0.2" : "127.0.0.1") + ":" + Port(which) + path;
    }

    static string Unique(string route)
    {
        return "/" + route + "/managed-" + System.Diagnostics.Process.GetCurrentProcess().Id + "-" + (++s_Counter);
    }

    // A plain HTTP/1.0 GET to the 127.0.0.1 server; the body.
    static string Fetch(string target)
    {
        using (TcpClient client = new TcpClient("127.0.0.1", int.Parse(Port("http"))))
        using (NetworkStream stream = client.GetStream())
        {
            byte[] request = Encoding.ASCII.GetBytes("GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
            stream.Write(request, 0, request.Length);
            MemoryStream response = new MemoryStream();
            stream.CopyTo(response);
            string text = Encoding.UTF8.GetString(response.ToArray());
            int end = text.IndexOf("\r\n\r\n", StringComparison.Ordinal);
            Assert.IsTrue(end >= 0, "no answer from the test server for " + target);
            return text.Substring(end + 4);
        }
    }

    internal static List<Recorded> Requests(string prefix)
    {
        List<Recorded> requests = new List<Recorded>();
        foreach (string line in Fetch("/__log?path=" + Uri.EscapeDataString(prefix)).Split('\n'))
        {
            if (line.StartsWith("REQUEST ", StringComparison.Ordinal))
            {
                string[] words = line.Split(' ');
                requests.Add(new Recorded { Method = words[1], Target = words[2] });
            }
            else if (line.StartsWith("H ", StringComparison.Ordinal))
            {
                int colon = line.IndexOf(": ", StringComparison.Ordinal);
                requests[requests.Count - 1].Headers.Add(new KeyValuePair<string, string>(line.Substring(2, colon - 2), line.Substring(colon + 2)));
            }
            else if (line.StartsWith("BODY ", StringComparison.Ordinal))
            {
                string hex = line.Substring(5);
                byte[] body = new byte[hex.Length / 2];
                for (int i = 0; i < body.Length; i++)
                    body[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
                requests[requests.Count - 1].Body = body;
            }
        }
        return requests;
    }

    static Waiter StartWaiting(WWW www)
    {
        Waiter waiter = new Waiter();
        GameObject.Find("Test Runner").GetComponent<EngineTestRunner>().StartCoroutine(waiter.Wait(www));
        return waiter;
    }

    static byte[] Pattern(int size)
    {
        byte[] bytes = new byte[size];
        for (int i = 0; i < size; i++)
            bytes[i] = (byte)((i * 7 + i / 251) % 256);
        return bytes;
    }

    [Test]
    public IEnumerator AMebibyteArrivesAndItsCoroutineResumesOnceInTheFrameItEnded()
    {
        WWW www = new WWW(Url(Unique("bytes/1048576")));
        Assert.IsNull(www.error);
        Assert.AreEqual(0, www.bytes.Length);
        Assert.AreEqual(0, www.size);
        Assert.Throws<VornaException>(() => { string text = www.text; });
        Assert.Throws<VornaException>(() => { var headers = www.responseHeaders; });
        Waiter waiter = StartWaiting(www);
        int doneFrame = -1;
        for (int frames = 0; doneFrame < 0; frames++)
        {
            if (www.isDone)
                doneFrame = Time.frameCount;
            else
            {
                Assert.AreEqual(0, waiter.Resumed, "resumed before the download was done");
                Assert.IsTrue(frames < kFrameLimit, "the download did not end");
                yield return null;
            }
        }
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.AreEqual(1, waiter.Resumed);
        Assert.AreEqual(doneFrame, waiter.Frame);
        Assert.IsNull(www.error);
        Assert.AreEqual(1048576, www.size);
        Assert.AreEqual(Pattern(1048576), www.bytes);
        Assert.AreEqual(1.0f, www.progress);
        Assert.AreEqual(1.0f, www.uploadProgress);
        Assert.AreEqual(0, www.responseHeaders.Count);
        www.Dispose();
    }

    // One frame a step until the download is done.
    static IEnumerable WaitFor(WWW www)
    {
        for (int frames = 0; !www.isDone; frames++)
        {
            Assert.IsTrue(frames < kFrameLimit, "the download did not end: " + www.url);
            yield return null;
        }
    }

    [Test]
    public IEnumerator AFormArrivesUrlEncoded()
    {
        string path = Unique("echo");
        WWWForm form = new WWWForm();
        form.AddField("a", "b c");
        form.AddField("n", 42);
        form.AddField("u", "é&=");
        WWW www = new WWW(Url(path), form);
        foreach (object step in WaitFor(www))
            yield return step;
        Assert.IsNull(www.error);
        Assert.AreEqual("ok", www.text);
        List<Recorded> seen = Requests(path);
        Assert.AreEqual(1, seen.Count);
        Assert.AreEqual("POST", seen[0].Method);
        Assert.AreEqual("application/x-www-form-urlencoded", seen[0].Header("Content-Type"));
        Assert.AreEqual("25", seen[0].Header("Content-Length"));
        Assert.IsNull(seen[0].Header("Expect"));
        Assert.AreEqual("a=b+c&n=42&u=%c3%a9%26%3d", Encoding.ASCII.GetString(seen[0].Body));
    }

    [Test]
    public IEnumerator AnEmptyFormIsAGetWithoutCustomHeaders()
    {
        string path = Unique("echo");
        WWW www = new WWW(Url(path), new WWWForm());
        foreach (object step in WaitFor(www))
            yield return step;
        List<Recorded> seen = Requests(path);
        Assert.AreEqual(1, seen.Count);
        Assert.AreEqual("GET", seen[0].Method);
        Assert.IsNull(seen[0].Header("Content-Type"));
        Assert.IsNull(seen[0].Header("Content-Length"));
        Assert.AreEqual(0, seen[0].Body.Length);
    }

    [Test]
    public IEnumerator APngFieldMakesTheFormMultipart()
    {
        string path = Unique("echo");
        byte[] png = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52 };
        WWWForm form = new WWWForm();
        form.AddField("note", "hello");
        form.AddBinaryData("picture", png);
        WWW www = new WWW(Url(path), form);
        foreach (object step in WaitFor(www))
            yield return step;
        Assert.IsNull(www.error);
        Recorded seen = Requests(path)[0];
        string contentType = seen.Header("Content-Type");
        Match match = Regex.Match(contentType, "^multipart/form-data; boundary=\"([0-9A-Za-z]{40})\"$");
        Assert.IsTrue(match.Success, contentType);
        string boundary = match.Groups[1].Value;
        string[] parts = Fetch("/__multipart?path=" + Uri.EscapeDataString(path)).TrimEnd('\n').Split('\n');
        Assert.AreEqual(new[] { "PART text/plain; charset=\"utf-8\"|note||5", "PART image/png|picture|picture.png|16" }, parts);
        string body = Encoding.ASCII.GetString(seen.Body);
        Assert.IsTrue(body.StartsWith("\r\n--" + boundary + "\r\n", StringComparison.Ordinal), body);
        Assert.IsTrue(body.EndsWith("--" + boundary + "--\r\n", StringComparison.Ordinal), body);
    }

    [Test]
    public IEnumerator ErrorsEndTheDownloadAndResumeItsCoroutine()
    {
        WWW notFound = new WWW(Url(Unique("status/404")));
        Waiter waiter = StartWaiting(notFound);
        WWW refused = new WWW("http://127.0.0.1:1/x");
        WWW selfSigned = new WWW(Url("/echo/self-signed", "https"));
        foreach (object step in WaitFor(notFound))
            yield return step;
        foreach (object step in WaitFor(refused))
            yield return step;
        foreach (object step in WaitFor(selfSigned))
            yield return step;
        yield return null;
        Assert.IsTrue(notFound.error.StartsWith("404 ", StringComparison.Ordinal), notFound.error);
        // The error reply's own body is kept.
        Assert.AreEqual("status 404", notFound.text);
        Assert.AreEqual(1.0f, notFound.progress);
        Assert.AreEqual(1, waiter.Resumed);
        Assert.IsNotNull(refused.error);
        Assert.IsNotNull(selfSigned.error);
    }

    [Test]
    public IEnumerator ABodyThatIsNoImageGivesThePlaceholderTextureAndOneWarning()
    {
        WWW www = new WWW(Url(Unique("bytes/300")));
        foreach (object step in WaitFor(www))
            yield return step;
        List<string> warnings = new List<string>();
        Application.RegisterLogCallback((condition, stackTrace, type) => { if (type == LogType.Warning) warnings.Add(condition); });
        Texture2D texture;
        try
        {
            texture = www.texture;
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.AreEqual(8, texture.width);
        Assert.AreEqual(8, texture.height);
        Assert.IsNull(www.error);
        Assert.AreEqual(new[] { "The image could not be loaded (the data is neither a PNG nor a JPEG image): the texture shows the placeholder picture" },
                        warnings.ToArray());
        www.Dispose();
    }

    [Test]
    public void AfterDisposeEveryAccessorRefuses()
    {
        WWW www = new WWW(Url(Unique("echo")));
        www.Dispose();
        www.Dispose();
        Action[] accessors = {
            () => { var x = www.bytes; }, () => { var x = www.size; }, () => { var x = www.error; }, () => { var x = www.isDone; },
            () => { var x = www.text; }, () => { var x = www.data; }, () => { var x = www.responseHeaders; }, () => { var x = www.progress; },
            () => { var x = www.uploadProgress; }, () => { var x = www.url; }, () => { var x = www.threadPriority; },
            () => { www.threadPriority = VornaEngine.ThreadPriority.Low; }, () => www.LoadVornaWeb(),
        };
        foreach (Action accessor in accessors)
        {
            NullReferenceException e = Assert.Throws<NullReferenceException>(accessor);
            Assert.AreEqual("WWW class has already been disposed.", e.Message);
        }
    }

    [Test]
    public IEnumerator TextIsUTF8AndKeepsItsByteOrderMark()
    {
        WWW www = new WWW(Url(Unique("text") + "?charset=iso-8859-1&hex=efbbbfc3a9"));
        Assert.AreEqual(VornaEngine.ThreadPriority.Normal, www.threadPriority);
        www.threadPriority = VornaEngine.ThreadPriority.High;
        Assert.AreEqual(VornaEngine.ThreadPriority.High, www.threadPriority);
        foreach (object step in WaitFor(www))
            yield return step;
        Assert.AreEqual("\uFEFFé", www.text);
        Assert.AreEqual(www.text, www.data);
        Assert.IsTrue(www.url.StartsWith("http://127.0.0.1:", StringComparison.Ordinal));
    }

    [Test]
    public IEnumerator AFlatHeaderListIsReadInPairsTheLastValueWinning()
    {
        string path = Unique("echo");
        WWW www = (WWW)FormatterServices.GetUninitializedObject(typeof(WWW));
        MethodInfo init = typeof(WWW).GetMethod("InitWWW", BindingFlags.NonPublic | BindingFlags.Instance);
        init.Invoke(www, new object[] { Url(path), new byte[] { 0x78 }, new[] { "X-One", "1", "X-One", "2", "X-Odd" } });
        foreach (object step in WaitFor(www))
            yield return step;
        Recorded seen = Requests(path)[0];
        Assert.AreEqual("2", seen.Header("X-One"));
        Assert.IsNull(seen.Header("X-Odd"));
        Assert.AreEqual("x", Encoding.ASCII.GetString(seen.Body));
    }

    [Test]
    public void GetURLAnswersAtOnceWithWhatIsThere()
    {
        Assert.AreEqual("", WWW.GetURL(Url(Unique("echo"))));
    }

    [Test]
    public IEnumerator WebFilesAreOnlyNamedInTheLog()
    {
        List<string> logged = new List<string>();
        WWW www = new WWW(Url(Unique("echo")));
        Application.RegisterLogCallback((condition, stackTrace, type) => logged.Add(condition + "|" + type));
        try
        {
            www.LoadVornaWeb();
            Assert.AreEqual(0, logged.Count, "nothing before the download is done");
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        foreach (object step in WaitFor(www))
            yield return step;
        Application.RegisterLogCallback((condition, stackTrace, type) => logged.Add(condition + "|" + type));
        try
        {
            www.LoadVornaWeb();
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.AreEqual(new[] { "Requested loading vorna web file " + www.url + ". This will only be loaded in the web player.|Log" }, logged.ToArray());
    }
}
