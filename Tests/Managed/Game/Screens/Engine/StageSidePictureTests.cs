using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using VornaEngine;
using VornaTest;

// The stage screen's side list against the picture server on 127.0.0.1 in the run that starts it
// (VORNA_PICTURE_SERVER names its folder).
[TestFixture]
public class StageSidePictureTests
{
    static string ServerRoot()
    {
        string folder = Environment.GetEnvironmentVariable("VORNA_PICTURE_SERVER");
        return folder == null ? null : "http://127.0.0.1:" + File.ReadAllText(Path.Combine(folder, "port")).Trim();
    }

    static StageSideEntry Entry(string name, string address, string sortText)
    {
        return new StageSideEntry { name = name, pictureAddress = address, sortText = sortText, firstLabel = name + "1", secondLabel = name + "2" };
    }

    // Highest sort text first; the pictures come one at a time in that order; a missing picture is
    // logged and keeps none, bytes that are no picture give the placeholder, addresses that are no
    // http to this machine are never asked for; the rows then draw in a real GUI pass.
    [Test]
    public IEnumerator TheSideListDownloadsItsPicturesAndSurvivesBadOnes()
    {
        string root = ServerRoot();
        if (root == null)
            yield break;
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Root.SetChild(rig.Select, new StageListParam { chapter = 1, mode = 0 });
            WWW before = new WWW(root + "/log");
            yield return before;
            Texture old = new Texture2D(2, 2);
            StageSideEntry near = Entry("near", root + "/a.png", "1");
            StageSideEntry bad = Entry("bad", root + "/bad.png", "3");
            StageSideEntry missing = Entry("missing", root + "/missing.png", "2");
            StageSideEntry file = Entry("file", "file:///etc/passwd", "9");
            file.picture = old;
            StageSideEntry script = Entry("script", "javascript:alert(1)", "x");
            List<string> logged = new List<string>();
            Application.RegisterLogCallback((condition, stack, type) => logged.Add(type + ": " + condition));
            try
            {
                rig.Select.SetSideEntries(new[] { near, bad, null, missing, file, script });
                for (int i = 0; i < 600 && near.picture == null; ++i)
                    yield return null;
            }
            finally
            {
                Application.RegisterLogCallback(null);
            }
            string order = "";
            foreach (StageSideEntry e in rig.Select.sideEntries)
                order += e.name + " ";
            Assert.AreEqual("file bad missing near script ", order);
            Assert.IsTrue(near.picture != null && near.picture.width == 4, "the picture");
            Assert.IsTrue(bad.picture != null && bad.picture.width != 4, "the placeholder for bytes that are no picture");
            Assert.IsNull(missing.picture, "a 404 gives no picture");
            Assert.IsTrue(file.picture == old, "a refused address keeps its picture");
            Assert.IsNull(script.picture);
            string all = string.Join("\n", logged.ToArray());
            Assert.IsTrue(logged.Contains("Warning: " + string.Format(ImageDownloadCoroutine.RefusedMessage, file.pictureAddress)), all);
            Assert.IsTrue(logged.Contains("Warning: " + string.Format(ImageDownloadCoroutine.RefusedMessage, script.pictureAddress)), all);
            string failed = "Log: " + string.Format(ImageDownloadCoroutine.FailedMessage, missing.pictureAddress, "");
            Assert.IsTrue(logged.Exists(m => m.StartsWith(failed) && m.Length > failed.Length), all);
            Assert.IsTrue(logged.Exists(m => m.StartsWith("Warning: The image could not be loaded")), all);
            Assert.IsFalse(logged.Exists(m => m.StartsWith("Exception") || m.StartsWith("Error")), all);
            WWW log = new WWW(root + "/log");
            yield return log;
            Assert.AreEqual("begin /bad.png\nend /bad.png\nbegin /missing.png\nend /missing.png\nbegin /a.png\nend /a.png",
                            log.text.Substring(before.text.Length).Trim());

            // Each row drawn: pictures, the placeholder and a row without one.
            rig.Select.sideGroup.visible = true;
            GUIWidget row = GUIManagerRig.Widget(GUIStageSelectStateHandler.SideEntryWidgetName, GUIWidgetKind.Image, 0, 0, 300, 20);
            GUIPassProbe probe = Records.Component<GUIPassProbe>("Side Probe");
            bool drawn = false;
            logged.Clear();
            Application.RegisterLogCallback((condition, stack, type) => logged.Add(type + ": " + condition));
            try
            {
                probe.Add(() => drawn = rig.Select.OnDrawElement(rig.SelectSide, 0, row));
                for (int frames = 0; !probe.Idle; frames++)
                {
                    Assert.IsTrue(frames < 20, "no GUI pass");
                    yield return null;
                }
            }
            finally
            {
                Application.RegisterLogCallback(null);
            }
            Assert.IsTrue(drawn);
            Assert.AreEqual(0, logged.Count, string.Join("\n", logged.ToArray()));
        }
    }

    // A new list stops the old list's downloads after the request under way.
    [Test]
    public IEnumerator ANewListStopsTheOldDownloads()
    {
        string root = ServerRoot();
        if (root == null)
            yield break;
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            WWW before = new WWW(root + "/log");
            yield return before;
            StageSideEntry first = Entry("first", root + "/c.png", "2");
            StageSideEntry second = Entry("second", root + "/a.png", "1");
            rig.Select.SetSideEntries(new[] { second, first });
            yield return null;
            rig.Select.SetSideEntries(null);
            Assert.AreEqual(0, rig.Select.sideEntries.Count);
            // The download under way ends; the next would begin right after it, so a second and
            // a half past its end the second one would be in the log.
            string seen = "";
            float asked = Time.realtimeSinceStartup;
            while (!seen.Contains("end /c.png"))
            {
                Assert.IsTrue(Time.realtimeSinceStartup - asked < 30f, "the first download's end in the server's log: not after " +
                              (Time.realtimeSinceStartup - asked) + " s, the log has \"" + seen + "\"");
                WWW poll = new WWW(root + "/log");
                yield return poll;
                seen = poll.text.Substring(before.text.Length);
            }
            for (float end = Time.realtimeSinceStartup + 1.5f; Time.realtimeSinceStartup < end;)
                yield return null;
            Assert.IsNull(second.picture, "the second download never ran");
            WWW log = new WWW(root + "/log");
            yield return log;
            Assert.AreEqual("begin /c.png\nend /c.png", log.text.Substring(before.text.Length).Trim());
        }
    }
}
