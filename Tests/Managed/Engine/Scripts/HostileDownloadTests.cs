using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Text;
using VornaEngine;
using VornaTest;

// Downloads that fail, run past the download bound or bring damaged sound, each asked for its
// clip: every case ends with one line and no clip, and the player goes on. The real Ogg is made
// here with oggenc and served by the test server. In the runs of its own (VORNA_HOSTILE_BOUND: the
// player's downloadByteLimit) an endless body runs into the bound, or into the end of memory under
// an address-space cap.
[TestFixture]
public class HostileDownloadTests
{
    const int kFrameLimit = 900;

    sealed class Case
    {
        public string Name;
        public string Path;
        // What the one line holds.
        public string Line;
    }

    static byte[] s_Ogg;

    static byte[] Ogg()
    {
        if (s_Ogg != null)
            return s_Ogg;
        string folder = System.IO.Path.Combine(System.IO.Path.GetTempPath(), "vorna-hostile-" + Process.GetCurrentProcess().Id);
        Directory.CreateDirectory(folder);
        string wav = System.IO.Path.Combine(folder, "tone.wav"), ogg = System.IO.Path.Combine(folder, "tone.ogg");
        const int rate = 22050, count = rate / 2;
        using (BinaryWriter w = new BinaryWriter(File.Create(wav)))
        {
            w.Write(Encoding.ASCII.GetBytes("RIFF"));
            w.Write(36 + count * 2);
            w.Write(Encoding.ASCII.GetBytes("WAVEfmt "));
            w.Write(16);
            w.Write((short)1);
            w.Write((short)1);
            w.Write(rate);
            w.Write(rate * 2);
            w.Write((short)2);
            w.Write((short)16);
            w.Write(Encoding.ASCII.GetBytes("data"));
            w.Write(count * 2);
            for (int i = 0; i < count; i++)
                w.Write((short)(Math.Sin(2 * Math.PI * 440 * i / rate) * 12000));
        }
        using (Process encoder = Process.Start(new ProcessStartInfo("oggenc", "-Q -o \"" + ogg + "\" \"" + wav + "\"") { UseShellExecute = false }))
        {
            encoder.WaitForExit();
            Assert.AreEqual(0, encoder.ExitCode, "oggenc made no Ogg");
        }
        s_Ogg = File.ReadAllBytes(ogg);
        Directory.Delete(folder, true);
        return s_Ogg;
    }

    static string Hex(byte[] bytes, int count)
    {
        StringBuilder text = new StringBuilder(count * 2);
        for (int i = 0; i < count; i++)
            text.Append(bytes[i].ToString("x2"));
        return text.ToString();
    }

    static string Served(string name, byte[] bytes, int count)
    {
        return WWWTests.Url("/typed/0/hostile-" + name + "?type=audio/ogg&hex=" + Hex(bytes, count));
    }

    static IEnumerable WaitFor(WWW www)
    {
        for (int frames = 0; !www.isDone; frames++)
        {
            Assert.IsTrue(frames < kFrameLimit, "the download did not end: " + www.url);
            yield return null;
        }
    }

    [Test]
    public IEnumerator EachHostileDownloadEndsWithOneLineAndNoClip()
    {
        byte[] ogg = Ogg();
        byte[] damaged = (byte[])ogg.Clone();
        for (int i = 60; i < damaged.Length; i += 7)
            damaged[i] ^= 0x5a;
        List<Case> cases = new List<Case>
        {
            new Case { Name = "zero-byte Ogg", Path = Served("zero.ogg", ogg, 0), Line = "the download is empty" },
            new Case { Name = "cut Ogg", Path = Served("cut.ogg", ogg, 90), Line = "could not be loaded" },
            new Case { Name = "damaged Ogg", Path = Served("damaged.ogg", damaged, damaged.Length), Line = "could not be loaded" },
            new Case { Name = "404 with a body", Path = WWWTests.Url("/status/404/hostile.ogg"), Line = "the download failed (404 not found)" },
            new Case { Name = "refused connection", Path = "http://127.0.0.1:1/hostile.ogg", Line = "the download failed" },
        };
        string bound = Environment.GetEnvironmentVariable("VORNA_HOSTILE_BOUND");
        if (bound != null)
        {
            string capped = Environment.GetEnvironmentVariable("VORNA_ADDRESS_SPACE_HEADROOM");
            cases.Add(new Case { Name = "endless body", Path = WWWTests.Url("/endless/hostile.ogg"),
                                 Line = capped != null ? "WWW: out of memory" : "is larger than the download bound of " + bound + " bytes" });
            if (capped == null)
                cases.Add(new Case { Name = "body past the bound", Path = WWWTests.Url("/bytes/" + (long.Parse(bound) + 1) + "/hostile.ogg"),
                                     Line = "is larger than the download bound of " + bound + " bytes" });
        }
        foreach (Case c in cases)
        {
            List<string> lines = new List<string>();
            Application.RegisterLogCallback((condition, stackTrace, type) => { if (type != LogType.Log) lines.Add(type + ": " + condition); });
            try
            {
                WWW www = new WWW(c.Path);
                foreach (object step in WaitFor(www))
                    yield return step;
                Assert.IsNull(www.oggVorbis, c.Name);
                Assert.IsNull(www.oggVorbis, c.Name + ", asked again");
                // 14: the Ogg Vorbis type, named rather than read from the URL.
                AudioClip whole = www.GetAudioClip(false, false, 14);
                Assert.IsTrue(whole == null || !whole.isReadyToPlay, c.Name + ": a clip from the whole body");
                www.Dispose();
            }
            finally
            {
                Application.RegisterLogCallback(null);
            }
            Assert.AreEqual(1, lines.Count, c.Name + ": " + string.Join(" | ", lines.ToArray()));
            Assert.IsTrue(lines[0].Contains(c.Line), c.Name + ": " + lines[0]);
        }
        yield return null;
        Assert.IsTrue(Time.frameCount > 0, "the player goes on");
    }

    // A whole download of an .oga gives its clip, typed by the extension, and its samples.
    [Test]
    public IEnumerator AWholeOggGivesItsClipAndItsData()
    {
        byte[] ogg = Ogg();
        foreach (string path in new[] { WWWTests.Url("/typed/0/sound.oga?type=application/octet-stream&hex=" + Hex(ogg, ogg.Length)),
                                        WWWTests.Url("/typed/0/sound?type=audio/ogg&hex=" + Hex(ogg, ogg.Length)) })
        {
            WWW www = new WWW(path);
            foreach (object step in WaitFor(www))
                yield return step;
            Assert.IsNull(www.error, path);
            Assert.AreEqual(1.0f, www.progress, path);
            AudioClip clip = www.GetAudioClip(false, false);
            Assert.IsNotNull(clip, path);
            for (int frames = 0; !clip.isReadyToPlay; frames++)
            {
                Assert.IsTrue(frames < kFrameLimit, "the clip never became ready: " + path);
                yield return null;
            }
            Assert.AreEqual(22050, clip.frequency, path);
            Assert.AreEqual(11025, clip.samples, path);
            float[] data = new float[clip.samples];
            clip.GetData(data, 0);
            float loudest = 0;
            foreach (float v in data)
                loudest = Math.Max(loudest, Math.Abs(v));
            Assert.IsTrue(loudest > 0.3f && loudest < 0.45f, path + ": the tone's samples, loudest " + loudest);
            www.Dispose();
        }
    }
}
