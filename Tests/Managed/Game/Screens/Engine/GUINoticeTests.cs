using System;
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
}
