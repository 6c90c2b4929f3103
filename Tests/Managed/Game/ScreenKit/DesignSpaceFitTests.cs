using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class DesignSpaceFitTests
{
    [Test]
    public void TheFittedAreaIsTheWholeDesignSpaceCentredInsideTheScreen()
    {
        int[][] sizes =
        {
            new[] { 1280, 720 }, new[] { 1136, 640 }, new[] { 960, 640 }, new[] { 1024, 768 },
            new[] { 1001, 667 }, new[] { 641, 961 }, new[] { 1, 1 }, new[] { 3840, 1080 },
        };
        foreach (int[] size in sizes)
        {
            int w = size[0], h = size[1];
            string name = w + "x" + h;
            float s;
            Vector2 offset;
            DesignSpaceFit.Fit(w, h, 960, 640, out s, out offset);
            Rect r = DesignSpaceFit.ScreenRect(w, h, 960, 640);
            Assert.IsTrue(r.x == offset.x && r.y == offset.y, name + " rect origin");
            Assert.IsTrue(Math.Abs(r.width / r.height - 1.5f) < 1e-4f, name + " aspect " + r.width / r.height);
            // One side fills the screen, the other is inside it with equal bars.
            bool fillsWidth = Math.Abs(r.width - w) < 1e-3f, fillsHeight = Math.Abs(r.height - h) < 1e-3f;
            Assert.IsTrue(fillsWidth || fillsHeight, name + " fills a side");
            Assert.IsTrue(r.width <= w + 1e-3f && r.height <= h + 1e-3f, name + " inside");
            Assert.IsTrue(Math.Abs(2 * r.x + r.width - w) < 1e-3f, name + " centred across");
            Assert.IsTrue(Math.Abs(2 * r.y + r.height - h) < 1e-3f, name + " centred down");
        }
    }

    [Test]
    public void TheLabelPlacerFitsByTheSharedFunction()
    {
        int[][] sizes = { new[] { 1280, 720 }, new[] { 1024, 768 }, new[] { 777, 333 } };
        foreach (int[] size in sizes)
        {
            float a, b;
            Vector2 oa, ob;
            DesignSpaceFit.Fit(size[0], size[1], 960, 640, out a, out oa);
            GUILabelPlacer.FitToScreen(size[0], size[1], out b, out ob);
            Assert.IsTrue(a == b && oa.x == ob.x && oa.y == ob.y, size[0] + "x" + size[1]);
        }
    }
}
