using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ResultScreenLayoutTests
{
    static void Near(float expected, float actual, float tolerance, string message = null)
    {
        Assert.IsTrue(System.Math.Abs(expected - actual) <= tolerance, (message ?? "") + ": " + expected + " against " + actual);
    }

    [Test]
    public void TheDesignSpaceIsScaledWithBarsOnTwoSides()
    {
        // width, height, scale, offset x, offset y, first bar, second bar
        object[][] cases =
        {
            new object[] { 1024f, 768f, 1024f / 960f, 0f, 42.6667f, new Rect(0, 0, 1024, 43), new Rect(0, 725.3333f, 1024, 42.6667f) },
            new object[] { 1136f, 640f, 1f, 88f, 0f, new Rect(0, 0, 88, 640), new Rect(1048, 0, 88, 640) },
            new object[] { 1280f, 720f, 1.125f, 100f, 0f, new Rect(0, 0, 100, 720), new Rect(1180, 0, 100, 720) },
            new object[] { 960f, 640f, 1f, 0f, 0f, new Rect(0, 0, 960, 0), new Rect(0, 640, 960, 0) },
        };
        foreach (object[] c in cases)
        {
            ResultScreenFrame f = ResultScreenFrame.For((float)c[0], (float)c[1]);
            string at = c[0] + "x" + c[1];
            Near((float)c[2], f.scale, 1e-4f, at + " scale");
            Near((float)c[3], f.offsetX, 1e-3f, at + " x");
            Near((float)c[4], f.offsetY, 1e-3f, at + " y");
            foreach (Rect[] bars in new[] { new[] { (Rect)c[5], f.barA }, new[] { (Rect)c[6], f.barB } })
            {
                Near(bars[0].x, bars[1].x, 1e-3f, at + " bar x");
                Near(bars[0].y, bars[1].y, 1e-3f, at + " bar y");
                Near(bars[0].width, bars[1].width, 1e-3f, at + " bar width");
                Near(bars[0].height, bars[1].height, 1e-3f, at + " bar height");
            }
        }
        Vector2 centre = ResultScreenFrame.For(1280, 720).ToDesign(new Vector2(640, 360));
        Near(480f, centre.x, 1e-3f);
        Near(320f, centre.y, 1e-3f);
        Vector2 corner = ResultScreenFrame.For(1024, 768).ToDesign(new Vector2(0, 42.6667f));
        Near(0f, corner.x, 1e-3f);
        Near(0f, corner.y, 1e-3f);
    }

    [Test]
    public void ThePrizeListScrollsOnlyWhenTallerThanItsArea()
    {
        ResultPrizeList few = ResultPrizeList.For(11, 378, 368, 72, 70, 76, 74);
        Assert.AreEqual(5, few.columns);
        Assert.AreEqual(3, few.rows);
        Assert.AreEqual(150f, few.lowestScroll);
        Assert.IsFalse(few.Scrolls);
        Assert.AreEqual(0f, few.Drag(0, -40), "no scrolling");
        ResultPrizeList many = ResultPrizeList.For(26, 378, 368, 72, 70, 76, 74);
        Assert.AreEqual(6, many.rows);
        Assert.AreEqual(-72f, many.lowestScroll);
        Assert.AreEqual(-40f, many.Drag(0, -40));
        Assert.AreEqual(-72f, many.Drag(-40, -40), "held at the lowest");
        Assert.AreEqual(0f, many.Drag(-10, 30), "held at the top");
        Assert.AreEqual(0, many.FirstVisibleRow(-72, 74));
        Assert.AreEqual(1, ResultPrizeList.For(26, 378, 368, 72, 70, 76, 74).FirstVisibleRow(-80, 74));
        ResultPrizeList none = ResultPrizeList.For(0, 378, 368, 72, 70, 76, 74);
        Assert.AreEqual(0, none.rows);
        Assert.IsFalse(none.Scrolls, "an empty list does not scroll");
        Assert.AreEqual(1, ResultPrizeList.For(3, 50, 368, 72, 70, 76, 74).columns, "an area narrower than a cell");
    }

    [Test]
    public void OnlyTheTopDialogIsDrawnAndAnswers()
    {
        ResultDialogStack stack = new ResultDialogStack();
        List<string> log = new List<string>();
        ResultDialog first = stack.Push(null, 1, "one", () => log.Add("ok 1"), null);
        ResultDialog second = stack.Push(null, 2, "two", () => log.Add("ok 2"), () => log.Add("cancel 2"));
        List<int> drawn = new List<int>();
        Assert.AreEqual(0, stack.Process(d => { drawn.Add(d.id); return 0; }), "still open: the press is the caller's to swallow");
        Assert.AreEqual(new[] { 2 }, drawn.ToArray());
        Assert.AreEqual(2, stack.Process(d => 2));
        Assert.IsTrue(second.closed);
        Assert.AreEqual(new[] { "cancel 2" }, log.ToArray());
        Assert.IsTrue(ReferenceEquals(first, stack.Top), "closing shows the one below");
        Assert.AreEqual(1, stack.Process(d => 1));
        Assert.AreEqual(new[] { "cancel 2", "ok 1" }, log.ToArray());
        Assert.IsFalse(stack.HasDialogs);
        Assert.AreEqual(0, stack.Process(d => { Assert.Fail("nothing to draw"); return 0; }));
        Assert.AreEqual(1, new ResultDialogStack().Process(null) + 1, "no draw call on an empty stack");
    }

    [Test]
    public void ARePushMovesAnOpenEntryToTheTop()
    {
        ResultDialogStack stack = new ResultDialogStack();
        ResultDialog a = stack.Push(null, 100, null, null, null);
        ResultDialog b = stack.Push(null, 103, null, null, null);
        ResultDialog again = stack.Push(a, 100, "t", null, null);
        Assert.IsTrue(ReferenceEquals(a, again));
        Assert.AreEqual(2, stack.Count);
        Assert.IsTrue(ReferenceEquals(a, stack.Top));
        stack.Close(a);
        Assert.IsTrue(a.closed);
        ResultDialog reopened = stack.Push(a, 100, null, null, null);
        Assert.IsFalse(reopened.closed);
        Assert.IsFalse(ReferenceEquals(a, reopened), "an entry no longer on the stack is replaced by a new one");
        stack.Close(null);
        stack.Close(a);
        Assert.AreEqual(2, stack.Count);
        Assert.IsTrue(ReferenceEquals(reopened, stack.Top));
        stack.Clear();
        Assert.IsTrue(b.closed && reopened.closed && !stack.HasDialogs);
    }

    [Test]
    public void TheSupporterIsEnumeratedOnceEachTime()
    {
        SupporterAttrib supporter = new SupporterAttrib();
        SupporterIterator iterator = new SupporterIterator(() => supporter);
        for (int pass = 0; pass < 2; pass++)
        {
            List<object> seen = new List<object>();
            foreach (object o in iterator)
                seen.Add(o);
            Assert.AreEqual(1, seen.Count, "pass " + pass);
            Assert.IsTrue(ReferenceEquals(supporter, seen[0]));
        }
        int count = 0;
        foreach (object o in new SupporterIterator(() => null))
            count++;
        Assert.AreEqual(0, count);
        IEnumerator<object> e = new SupporterIterator(() => supporter).GetEnumerator();
        e.Dispose();
        Assert.IsFalse(e.MoveNext(), "disposed");
        Assert.Throws<System.NotSupportedException>(() => e.Reset());
    }
}
