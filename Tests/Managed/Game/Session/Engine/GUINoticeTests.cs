using System;
using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUINoticeTests
{
    [Test]
    public void TheNoticeKeepsFourShortLinesForTenSeconds()
    {
        Func<float> saved = GUINotice.Now;
        float now = 100f;
        GUINotice.Now = () => now;
        GUINotice notice = GUINotice.GetInstance();
        try
        {
            Assert.IsTrue(ReferenceEquals(notice, GUINotice.GetInstance()));
            Assert.AreEqual("GUINotice", notice.gameObject.name);
            Assert.IsFalse(notice.IsShowing(), "nothing to show yet");
            for (int i = 1; i <= 5; i++)
                notice.AddLine("line " + i);
            Assert.AreEqual(string.Join(ListTexts.NoticeSeparator, new[] { "line 2", "line 3", "line 4", "line 5" }), notice.shownText);
            notice.AddLine(new string('x', 100));
            Assert.AreEqual(new string('x', 90), notice.lines[3]);
            now = 109.9f;
            Assert.IsTrue(notice.IsShowing());
            now = 110f;
            Assert.IsFalse(notice.IsShowing());
            notice.AddLine("again");
            Assert.IsTrue(notice.IsShowing(), "a new line shows again");

            GameObject second = new GameObject("Second Notice");
            second.AddComponent<GUINotice>();
            Assert.IsTrue(ReferenceEquals(notice, GUINotice.GetInstance()));
        }
        finally
        {
            GUINotice.Now = saved;
            VornaEngine.Object.DestroyImmediate(notice.gameObject);
        }
    }

    [Test]
    public IEnumerator DrawingLeavesTheColourAndTheStylesAsTheyWere()
    {
        GUINotice notice = GUINotice.GetInstance();
        GameObject host = new GameObject("Notice Probe");
        Texture2D background = new Texture2D(8, 6);
        try
        {
            notice.AddLine("a notice");
            GUIPassProbe probe = host.AddComponent<GUIPassProbe>();
            string before = null, after = null;
            probe.Add(() =>
            {
                before = State();
                notice.Draw(new Rect(10, 10, 200, 40), background);
                notice.Draw(new Rect(10, 60, 200, 40), null);
                after = State();
            });
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.AreEqual(before, after);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(background);
            VornaEngine.Object.DestroyImmediate(host);
            VornaEngine.Object.DestroyImmediate(notice.gameObject);
        }
    }

    static string State()
    {
        GUIStyle box = GUI.skin.box, label = GUI.skin.label;
        return GUI.color + " " + box.border + " " + (box.normal.background != null) + " " + label.normal.textColor + " " + label.wordWrap;
    }
}
