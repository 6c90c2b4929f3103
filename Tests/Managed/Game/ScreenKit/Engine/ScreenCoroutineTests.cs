using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using VornaEngine;
using VornaTest;

// The blink cycle, and downloads from the picture server on 127.0.0.1 in the runs that start it
// (VORNA_PICTURE_SERVER names its folder).
[TestFixture]
public class ScreenCoroutineTests
{
    class Entry : IImageEntry
    {
        public string ImageAddress { get; set; }
        public Texture Image { get; set; }
    }

    [Test]
    public IEnumerator ABlinkShowsEightTenthsAndHidesTwoTenthsOfEachSecond()
    {
        Time.captureFramerate = 20;
        BlinkOwner owner = new GameObject("Blink Owner").AddComponent<BlinkOwner>();
        for (int i = 0; i < 44; ++i)
            yield return null;
        owner.enabled = false;
        Time.captureFramerate = 0;
        // Runs of shown and hidden frames from the first draw on: about 16 and 4 (a frame either
        // way where a wait ends exactly on a frame).
        List<int> runs = new List<int>();
        string last = null;
        foreach (string f in owner.seen)
        {
            if (f == last)
                runs[runs.Count - 1]++;
            else
                runs.Add(1);
            last = f;
        }
        Assert.AreEqual("x", owner.seen[0], "shown at once");
        Assert.IsTrue(runs.Count >= 4, "two cycles: " + string.Join("", owner.seen.ToArray()));
        for (int i = 0; i < 4; ++i)
        {
            int expected = i % 2 == 0 ? 16 : 4;
            Assert.IsTrue(Math.Abs(runs[i] - expected) <= 1, "run " + i + ": " + string.Join("", owner.seen.ToArray()));
        }
        VornaEngine.Object.Destroy(owner.gameObject);
    }

    [Test]
    public void OnlyHttpsToAllowedHostsAndHttpToThisMachineAreAllowed()
    {
        ImageDownloadCoroutine.AllowedHosts.Clear();
        ImageDownloadCoroutine.AllowedHosts.Add("pictures.example.org");
        string[] allowed = { "https://pictures.example.org/a.png", "https://PICTURES.example.org:8443/b.png", "http://127.0.0.1:81/a.png", "http://localhost/x" };
        string[] refused = { "https://other.example.org/a.png", "http://pictures.example.org/a.png", "file:///etc/passwd", "ftp://127.0.0.1/a", "", null, "not an address", "/a.png" };
        foreach (string a in allowed)
            Assert.IsTrue(ImageDownloadCoroutine.IsAllowed(a), a);
        foreach (string a in refused)
            Assert.IsFalse(ImageDownloadCoroutine.IsAllowed(a), a ?? "null");
        ImageDownloadCoroutine.AllowedHosts.Clear();
    }

    [Test]
    public IEnumerator PicturesDownloadOneAtATimeInOrderAndAFailureKeepsTheOldOne()
    {
        string folder = Environment.GetEnvironmentVariable("VORNA_PICTURE_SERVER");
        if (folder == null)
            yield break;
        string root = "http://127.0.0.1:" + File.ReadAllText(Path.Combine(folder, "port")).Trim();
        Texture old = new Texture2D(2, 2);
        List<Entry> entries = new List<Entry>
        {
            new Entry { ImageAddress = root + "/a.png" },
            new Entry { ImageAddress = root + "/b.png", Image = old },
            new Entry { ImageAddress = "https://off.the.list.example/c.png", Image = old },
            new Entry { ImageAddress = root + "/c.png" },
        };
        BlinkOwner host = new GameObject("Download Host").AddComponent<BlinkOwner>();
        host.enabled = false;
        List<IImageEntry> list = new List<IImageEntry>(entries.ToArray());
        bool done = false;
        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            host.StartCoroutine(Finish(ImageDownloadCoroutine.Run(list), () => done = true));
            for (int i = 0; i < 600 && !done; ++i)
                yield return null;
            Assert.IsTrue(done, "the downloads end");
            Assert.AreEqual(new[] { string.Format(ImageDownloadCoroutine.RefusedMessage, entries[2].ImageAddress) }, warnings.Messages.ToArray());
        }
        Assert.IsTrue(entries[0].Image != null && entries[0].Image.width == 4, "the first picture");
        Assert.IsTrue(entries[1].Image == old, "a 404 keeps the old picture");
        Assert.IsTrue(entries[2].Image == old, "a refused address keeps it too");
        Assert.IsTrue(entries[3].Image != null && entries[3].Image.width == 4, "the last picture");
        WWW log = new WWW(root + "/log");
        yield return log;
        Assert.AreEqual("begin /a.png\nend /a.png\nbegin /b.png\nend /b.png\nbegin /c.png\nend /c.png", log.text);
        VornaEngine.Object.Destroy(host.gameObject);
    }

    static IEnumerator Finish(IEnumerator steps, Action done)
    {
        while (steps.MoveNext())
            yield return steps.Current;
        done();
    }
}
