using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Net.Sockets;
using System.Security.Cryptography;
using System.Text;
using System.Text.RegularExpressions;
using VornaEngine;
using VornaTest;

// Asset bundles in the running player: a probe container from memory, the streamed level "Extra",
// and bundle downloads through the download cache from the test server. The containers sit in
// Data/Raw, packed at build time (ProbeBundle.vorna, ExtraLevel.vorna).
[TestFixture]
public class AssetBundleTests
{
    const int kFrameLimit = 500;
    const string kCacheMismatch = "Cannot load cached AssetBundle. A file of the same name is already loaded from another AssetBundle.";

    static string Raw(string name)
    {
        return Path.Combine(Path.Combine(Application.dataPath, "Raw"), name);
    }

    static string Sha1Hex(byte[] bytes)
    {
        StringBuilder text = new StringBuilder();
        using (SHA1 sha1 = SHA1.Create())
        {
            foreach (byte b in sha1.ComputeHash(bytes))
                text.Append(b.ToString("x2"));
        }
        return text.ToString();
    }

    static IEnumerable Frames(Func<bool> done, string what)
    {
        for (int frames = 0; !done(); frames++)
        {
            Assert.IsTrue(frames < kFrameLimit, what + " did not end");
            yield return null;
        }
    }

    static void ExpectProbeAssets(AssetBundle bundle)
    {
        Texture2D texture = bundle.Load("TEX", typeof(Texture2D)) as Texture2D;
        Assert.IsNotNull(texture, "no texture TEX");
        Assert.AreEqual(8, texture.width);
        Assert.AreEqual(4, texture.height);
        // A red picture with a lime square of 2x2 in its middle.
        Assert.AreEqual(new Color(0, 1, 0, 1), texture.GetPixel(texture.width / 2, texture.height / 2));
        Assert.AreEqual(new Color(0, 1, 0, 1), texture.GetPixel(3, 1));
        Assert.AreEqual(new Color(1, 0, 0, 1), texture.GetPixel(0, 0));
        Assert.AreEqual(new Color(1, 0, 0, 1), texture.GetPixel(5, 2));
        TextAsset text = bundle.Load("text", typeof(TextAsset)) as TextAsset;
        Assert.IsNotNull(text, "no text asset");
        Assert.AreEqual(Sha1Hex(File.ReadAllBytes(Raw("probe.txt"))), Sha1Hex(text.bytes));
        Assert.IsNull(bundle.Load("TEX", typeof(TextAsset)));
    }

    [Test]
    public IEnumerator AProbeContainerFromMemoryGivesItsTextureAndText()
    {
        AssetBundleCreateRequest request = AssetBundle.CreateFromMemory(File.ReadAllBytes(Raw("ProbeBundle.vorna")));
        foreach (object frame in Frames(() => request.isDone, "the bundle request"))
            yield return frame;
        AssetBundle bundle = request.assetBundle;
        Assert.IsNotNull(bundle);
        Assert.IsTrue(bundle == request.assetBundle);
        Assert.IsTrue(bundle.Contains("tex"));
        Assert.IsTrue(bundle.Load("tex", typeof(Texture2D)) == bundle.mainAsset);
        ExpectProbeAssets(bundle);

        // The same files cannot come in twice while the bundle lives.
        List<string> errors = new List<string>();
        Application.RegisterLogCallback((condition, stackTrace, type) =>
        {
            if (type == LogType.Error)
                errors.Add(condition);
        });
        AssetBundleCreateRequest twice = AssetBundle.CreateFromMemory(File.ReadAllBytes(Raw("ProbeBundle.vorna")));
        try
        {
            for (int frames = 0; !twice.isDone && frames < kFrameLimit; frames++)
                yield return null;
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.IsNull(twice.assetBundle);
        Assert.IsTrue(errors.Contains("The asset bundle '<unknown>' can't be loaded because another asset bundle with the same files are already loaded"),
            string.Join("\n", errors.ToArray()));
        bundle.Unload(true);
    }

    // The messages logged while the request runs, and whether it gave a bundle.
    class Refusal
    {
        public readonly List<string> messages = new List<string>();
        public AssetBundle bundle;
    }

    static IEnumerable RunRefused(byte[] bytes, Refusal refusal)
    {
        Application.RegisterLogCallback((condition, stackTrace, type) => refusal.messages.Add(type + ": " + condition));
        try
        {
            AssetBundleCreateRequest request = AssetBundle.CreateFromMemory(bytes);
            foreach (object frame in Frames(() => request.isDone, "the refused request"))
                yield return frame;
            refusal.bundle = request.assetBundle;
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
    }

    // "Type: text": a message of that type holding the text.
    static bool HasMessage(Refusal refusal, string expected)
    {
        int colon = expected.IndexOf(": ");
        string type = expected.Substring(0, colon + 2);
        string text = expected.Substring(colon + 2);
        foreach (string message in refusal.messages)
        {
            if (message.StartsWith(type) && message.Contains(text))
                return true;
        }
        return false;
    }

    static byte[] WithBody(byte[] container, byte[] body)
    {
        // The header size: a big-endian word after the signature, the version and the two version texts.
        int headerSize = (container[31] << 24) | (container[32] << 16) | (container[33] << 8) | container[34];
        byte[] bytes = new byte[headerSize + body.Length];
        Array.Copy(container, bytes, headerSize);
        Array.Copy(body, 0, bytes, headerSize, body.Length);
        return bytes;
    }

    static byte[] Concat(byte[] bytes, int length, params byte[] more)
    {
        byte[] result = new byte[length + more.Length];
        Array.Copy(bytes, result, length);
        Array.Copy(more, 0, result, length, more.Length);
        return result;
    }

    [Test]
    public IEnumerator RefusedContainersLogTheirErrorsAndGiveNoBundle()
    {
        byte[] web = File.ReadAllBytes(Raw("ProbeBundle.vorna"));
        byte[] raw = File.ReadAllBytes(Raw("ProbeRaw.vorna"));
        object[][] cases =
        {
            new object[] { "5-byte body", WithBody(web, new byte[] { 0x5d, 0, 0, 0x80, 0 }),
                           "Error: Invalid Vorna Web File (LZMA header to short, got 5, needed 13)." },
            new object[] { "props 0x67", WithBody(web, new byte[] { 0x67, 0, 0, 0x80, 0, 3, 0, 0, 0, 0, 0, 0, 0 }),
                           "Error: Invalid Vorna Web File (Couldn't Decode LZMA Header, Error 8, props: 6700008000)" },
            new object[] { "raw body one byte longer", Concat(raw, raw.Length, (byte)'!'), "Error: Failed to load asset bundle '<unknown>': Bad file length." },
            new object[] { "fewer levels than required", File.ReadAllBytes(Raw("ProbeTwoLevels.vorna")), "Error: Error parsing asset bundle" },
            new object[] { "cut header", Concat(raw, 30), "Error: Asset bundle is incomplete" },
            new object[] { "class hash mismatch", File.ReadAllBytes(Raw("MismatchBundle.vorna")),
                           "Warning: AssetBundle loading failed because the AssetBundle class serialization hash does not match. Supported: 00001234, loading: 00009999" },
            new object[] { "class hash mismatch", File.ReadAllBytes(Raw("MismatchBundle.vorna")),
                           "Error: The asset bundle '<unknown>' couldn't be loaded because it contains run-time classes of incompatible version. Rebuild the AssetBundle to fix this error." },
        };
        foreach (object[] c in cases)
        {
            Refusal refusal = new Refusal();
            foreach (object frame in RunRefused((byte[])c[1], refusal))
                yield return frame;
            string seen = string.Join("\n", refusal.messages.ToArray());
            Assert.IsNull(refusal.bundle, (string)c[0] + " gave a bundle");
            Assert.IsTrue(HasMessage(refusal, (string)c[2]), (string)c[0] + ": " + seen);
            // Nothing of a refused bundle stays loaded: the second run says the same, not "already loaded".
            Assert.IsFalse(seen.Contains("already loaded"), (string)c[0] + ": " + seen);
        }

        List<string> fromFile = ErrorsWhile(() => Assert.IsNull(AssetBundle.CreateFromFile(Raw("ProbeBundle.vorna"))));
        Assert.IsTrue(fromFile.Contains("This asset bundle was not created with UncompressedAssetBundle flag, expected id 'VornaRaw', got 'VornaWeb'"),
            string.Join("\n", fromFile.ToArray()));

        // The raw form itself loads, from memory and from its file in place.
        Refusal none = new Refusal();
        AssetBundle inPlace = AssetBundle.CreateFromFile(Raw("ProbeRaw.vorna"));
        Assert.IsNotNull(inPlace);
        ExpectProbeAssets(inPlace);
        inPlace.Unload(true);
        foreach (object frame in RunRefused(raw, none))
            yield return frame;
        Assert.IsNotNull(none.bundle, string.Join("\n", none.messages.ToArray()));
        ExpectProbeAssets(none.bundle);
        none.bundle.Unload(true);
    }

    // VORNA_STREAMED_LEVEL_RUN=1: the level replaces the scene, so it runs on its own.
    [Test]
    public IEnumerator AStreamedLevelFromABundleLoadsByName()
    {
        if (Environment.GetEnvironmentVariable("VORNA_STREAMED_LEVEL_RUN") != "1")
            yield break;
        Assert.IsFalse(Application.CanStreamedLevelBeLoaded("Extra"));
        AssetBundleCreateRequest request = AssetBundle.CreateFromMemory(File.ReadAllBytes(Raw("ExtraLevel.vorna")));
        foreach (object frame in Frames(() => request.isDone, "the level bundle request"))
            yield return frame;
        Assert.IsNotNull(request.assetBundle);
        Assert.IsTrue(Application.CanStreamedLevelBeLoaded("Extra"));
        Assert.IsNull(GameObject.Find("Extra Object"));
        GameObject runner = GameObject.Find("Test Runner");
        VornaEngine.Object.DontDestroyOnLoad(runner);
        Application.LoadLevel("Extra");
        yield return null;
        yield return null;
        Assert.IsNotNull(GameObject.Find("Extra Object"));
        Assert.IsTrue(runner == GameObject.Find("Test Runner"));
    }

    static string Hex(byte[] bytes)
    {
        StringBuilder text = new StringBuilder();
        foreach (byte b in bytes)
            text.Append(b.ToString("x2"));
        return text.ToString();
    }

    static int GetCount(string prefix)
    {
        int count = 0;
        foreach (WWWTests.Recorded request in WWWTests.Requests(prefix))
            count += request.Method == "GET" ? 1 : 0;
        return count;
    }

    static List<string> ErrorsWhile(Action action)
    {
        return RenderingLog.ErrorsOf(action);
    }

    static IEnumerable Ready()
    {
        return Frames(() => Caching.ready, "the cache scan");
    }

    static byte[] Head(byte[] bytes, int length)
    {
        byte[] head = new byte[length];
        Array.Copy(bytes, head, length);
        return head;
    }

    // The server announces the whole container, sends half of it and closes: the request ends with
    // an error and asking for its bundle gives none at once, the LZMA and the raw form alike.
    [Test]
    public IEnumerator ADownloadCutShortGivesItsErrorAndNoBundle()
    {
        string unique = "/cut-" + System.Diagnostics.Process.GetCurrentProcess().Id;
        foreach (string name in new[] { "ProbeBundle.vorna", "ProbeRaw.vorna" })
        {
            byte[] whole = File.ReadAllBytes(Raw(name));
            WWW www = new WWW(WWWTests.Url("/cut/" + whole.Length + unique + "/" + name + "?hex=" + Hex(Head(whole, whole.Length / 2))));
            foreach (object frame in Frames(() => www.isDone, "the cut download of " + name))
                yield return frame;
            Assert.IsNotNull(www.error, name);
            AssetBundle bundle = null;
            List<string> errors = ErrorsWhile(() => { bundle = www.assetBundle; });
            Assert.IsNull(bundle, name);
            Assert.AreEqual(1, errors.Count, name + ": " + string.Join("\n", errors.ToArray()));
            // The failed download is refused before its partial container is read.
            Assert.IsTrue(errors[0].Contains("WWW: no asset bundle from ") && errors[0].Contains(": the download failed ("), name + ": " + errors[0]);
            Assert.IsNotNull(www.error, name);
            www.Dispose();
        }
    }

    // A cached download whose container is refused is asked for once and gives the reason.
    [Test]
    public IEnumerator ARefusedCachedDownloadIsFetchedOnceWithItsReason()
    {
        foreach (object frame in Ready())
            yield return frame;
        byte[] refused = WithBody(File.ReadAllBytes(Raw("ProbeBundle.vorna")), new byte[] { 0x67, 0, 0, 0x80, 0, 3, 0, 0, 0, 0, 0, 0, 0 });
        string path = "/text/refused-" + System.Diagnostics.Process.GetCurrentProcess().Id + "/probe.vorna";
        WWW www = WWW.LoadFromCacheOrDownload(WWWTests.Url(path) + "?hex=" + Hex(refused), 3);
        foreach (object frame in Frames(() => www.isDone, "the refused cached download"))
            yield return frame;
        Assert.AreEqual("Invalid Vorna Web File (Couldn't Decode LZMA Header, Error 8, props: 6700008000)", www.error);
        AssetBundle bundle = null;
        ErrorsWhile(() => { bundle = www.assetBundle; });
        Assert.IsNull(bundle);
        www.Dispose();
        Assert.AreEqual(1, GetCount(path));
    }

    // VORNA_CACHE_RUN=download: an empty cache downloads the probe once into it; =reuse: the next
    // player run loads it from the cache with no request; unset: both in this run.
    [Test]
    public IEnumerator ACachedDownloadIsKeptForTheNextRun()
    {
        string run = Environment.GetEnvironmentVariable("VORNA_CACHE_RUN");
        string path = Environment.GetEnvironmentVariable("VORNA_CACHE_PROBE_PATH");
        if (path == null)
            path = "/text/cache-probe-" + System.Diagnostics.Process.GetCurrentProcess().Id + "/probe.vorna";
        string plainUrl = WWWTests.Url(path);
        string url = plainUrl + "?hex=" + Hex(File.ReadAllBytes(Raw("ProbeBundle.vorna")));
        string root = Path.Combine(Path.Combine(Environment.GetEnvironmentVariable("XDG_CACHE_HOME"), "vorna"), "VornaCache");
        string entry = Path.Combine(Path.Combine(root, "Shared"), Sha1Hex(Encoding.ASCII.GetBytes(plainUrl + "@5")));
        foreach (object frame in Ready())
            yield return frame;

        if (run != "reuse")
        {
            if (run == null)
                Assert.IsTrue(Caching.CleanCache());
            Assert.IsFalse(Caching.IsVersionCached(url, 5));
            WWW www = WWW.LoadFromCacheOrDownload(url, 5);
            foreach (object frame in Frames(() => www.isDone, "the cached download"))
                yield return frame;
            Assert.IsNull(www.error);
            byte[] data = new byte[1];
            List<string> refused = ErrorsWhile(() => { data = www.bytes; });
            Assert.IsNull(data);
            Assert.IsTrue(refused.Contains("WWWCached data can only be accessed using the assetBundle property!"), string.Join("\n", refused.ToArray()));
            AssetBundle bundle = www.assetBundle;
            Assert.IsNotNull(bundle);
            ExpectProbeAssets(bundle);

            Assert.IsTrue(Regex.IsMatch(File.ReadAllText(Path.Combine(entry, "__info")), "^-1\n[0-9]+\n2\nCustomAssetBundle-1\nCustomAssetBundle-1.second\n$"));
            Assert.IsTrue(Regex.IsMatch(File.ReadAllText(Path.Combine(Path.Combine(root, "Shared"), "__info")), "^[0-9]+\n1\n[0-9]+\n$"));
            long files = 0;
            foreach (string file in Directory.GetFiles(entry))
                files += new FileInfo(file).Length;
            Assert.AreEqual(files, Caching.spaceUsed);
            Assert.IsTrue(Caching.IsVersionCached(url, 5));

            // While the bundle lives its entry is in use.
            WWW again = WWW.LoadFromCacheOrDownload(url, 5);
            foreach (object frame in Frames(() => again.isDone, "the second cached request"))
                yield return frame;
            Assert.AreEqual(kCacheMismatch, again.error);
            again.Dispose();
            Assert.IsFalse(Caching.CleanCache());
            List<string> capped = ErrorsWhile(() => { Caching.expirationDelay = 12960001; });
            Assert.IsTrue(capped.Contains("Cache expiration may not be higher then 12960000"), string.Join("\n", capped.ToArray()));
            Assert.AreEqual(12960000, Caching.expirationDelay);
            bundle.Unload(true);
            www.Dispose();
            Assert.AreEqual(1, GetCount(path));
        }
        if (run != "download")
        {
            Assert.IsTrue(Caching.IsVersionCached(url, 5));
            WWW cached = WWW.LoadFromCacheOrDownload(url, 5);
            foreach (object frame in Frames(() => cached.isDone, "the load from the cache"))
                yield return frame;
            Assert.IsNull(cached.error);
            AssetBundle bundle = cached.assetBundle;
            Assert.IsNotNull(bundle);
            ExpectProbeAssets(bundle);
            bundle.Unload(true);
            cached.Dispose();
            Assert.AreEqual(1, GetCount(path));
            Assert.IsTrue(Caching.CleanCache());
            Assert.AreEqual(0L, Caching.spaceUsed);
            Assert.IsFalse(Caching.IsVersionCached(url, 5));
        }
    }
}
