using System.Collections;
using VornaEngine;
using VornaTest;

// The design-space arithmetic on the screen the run gives; the runs of their own start the player
// at 960 x 640, 1136 x 640, 1024 x 768 and 1023 x 640.
[TestFixture]
public class DesignLayoutTests
{
    static bool Screen(int w, int h)
    {
        return VornaEngine.Screen.width == w && VornaEngine.Screen.height == h;
    }

    static void Near(float expected, float actual, string what)
    {
        Assert.IsTrue(Mathf.Abs(expected - actual) <= 1e-5f * Mathf.Max(1, Mathf.Abs(expected)), what + ": " + actual + " instead of " + expected);
    }

    [Test]
    public void TheFittedViewportAndTheDesignScaleOfTheScreen()
    {
        Rect fitted = GuiButton.GetDesignViewport();
        Vector2 scale = GuiButton.GetDesignScale();
        if (Screen(960, 640))
        {
            Assert.IsTrue(fitted == new Rect(0, 0, 960, 640), "fitted " + fitted);
            Assert.IsTrue(scale == new Vector2(1, 1), "scale " + scale);
            int x, y;
            GuiButton.GetAnchorOrigin(8, out x, out y);
            Assert.AreEqual(new[] { 960, 640 }, new[] { x, y });
        }
        else if (Screen(1136, 640))
        {
            Assert.IsTrue(fitted == new Rect(88, 0, 960, 640), "fitted " + fitted);
            Assert.IsTrue(scale == new Vector2(1, 1), "scale " + scale);
        }
        else if (Screen(1024, 768))
        {
            Assert.IsTrue(fitted == new Rect(0, 43, 1024, 682), "fitted " + fitted);
            Near(1.0666667f, scale.x, "scale x");
            Near(1.065625f, scale.y, "scale y");
        }
        else if (Screen(1023, 640))
        {
            int x, y;
            GuiButton.GetAnchorOrigin(4, out x, out y);
            Assert.AreEqual(new[] { 511, 320 }, new[] { x, y });
        }
        Assert.IsTrue(fitted == CameraScreenFitter.GetFittedRect(960, 640));
        // Every size: the largest centred rectangle of the design aspect.
        Assert.IsTrue(fitted.width <= VornaEngine.Screen.width && fitted.height <= VornaEngine.Screen.height, "inside");
        Assert.IsTrue(fitted.width == VornaEngine.Screen.width || fitted.height == VornaEngine.Screen.height, "touching two edges");
        Assert.IsTrue(Mathf.Abs(fitted.width * 2 - fitted.height * 3) < 3, "3:2 " + fitted);
    }

    [Test]
    public void AnchorsOutsideTheNineAreTheTopLeftOriginWithTheBottomLeftPivot()
    {
        foreach (int anchor in new[] { 9, -1, 100 })
        {
            int x, y;
            float px, py;
            GuiButton.GetAnchorOrigin(anchor, out x, out y);
            GuiButton.GetAnchorPivot(anchor, out px, out py);
            Assert.AreEqual(new[] { 0, 0 }, new[] { x, y });
            Assert.AreEqual(new[] { 0f, 0f }, new[] { px, py });
        }
        float ax, ay;
        GuiButton.GetAnchorPivot(0, out ax, out ay);
        Assert.AreEqual(new[] { 0f, 1f }, new[] { ax, ay });
        GuiButton.GetAnchorPivot(5, out ax, out ay);
        Assert.AreEqual(new[] { 1f, 0.5f }, new[] { ax, ay });
    }

    [Test]
    public void ScreenToDesignUndoesDesignToScreenForEveryAnchor()
    {
        Vector2[] points = { new Vector2(0, 0), new Vector2(-37.5f, 12.25f), new Vector2(960, 640) };
        Vector2[] scales = { GuiButton.GetDesignScale(), new Vector2(1.0666667f, 1.065625f), new Vector2(0.25f, 3) };
        for (int anchor = -1; anchor <= 9; ++anchor)
            foreach (Vector2 s in scales)
                foreach (Vector2 p in points)
                {
                    Vector2 back = GuiButton.ScreenToDesign(GuiButton.DesignToScreen(p, s, anchor), s, anchor);
                    Near(p.x, back.x, "x at anchor " + anchor);
                    Near(p.y, back.y, "y at anchor " + anchor);
                }
    }

    [Test]
    public void RectanglesScaleFromTheAnchorAndFlip()
    {
        Rect r = new Rect(10, -20, 30, 40);
        Vector2 s = new Vector2(2, 0.5f);
        int ox, oy;
        GuiButton.GetAnchorOrigin(7, out ox, out oy);
        Assert.IsTrue(GuiButton.DesignRectToScreen(r, s, 7) == new Rect(ox + 20, oy - 10, 60, 20));
        Assert.IsTrue(GuiButton.ScaleRectFlipY(r, s) == new Rect(20, 10, 60, 20));
        Assert.IsTrue(GuiButton.ScaleDesignRect(r, 480, 1280) == new Rect(5, -40, 15, 80));
        Assert.IsTrue(CameraScreenFitter.ScaleRect(r, 100, 200, 10, 20) == new Rect(100, -200, 300, 400));
    }

    [Test]
    public void AButtonsAreaComesFromItsCentreAndTheProductOfItsScales()
    {
        GameObject go = new GameObject("Placed");
        GuiButton b = go.AddComponent<GuiButton>();
        b.anchor = 4;
        go.transform.position = new Vector3(0.5f, 0.5f, 0);
        go.transform.localScale = new Vector3(0.2f, 0.1f, 1);
        b.SyncHitRectFromTransform();
        Assert.IsTrue(b.hitRect == new Rect(-96, -32, 192, 64), "alone " + b.hitRect);
        GameObject outer = new GameObject("Outer");
        GameObject inner = new GameObject("Inner");
        outer.transform.localScale = new Vector3(0.5f, 1, 1);
        inner.transform.parent = outer.transform;
        inner.transform.localScale = new Vector3(1, 2, 1);
        go.transform.parent = inner.transform;
        go.transform.localScale = new Vector3(0.2f, 0.1f, 1);
        go.transform.position = new Vector3(0.5f, 0.5f, 0);
        b.SyncHitRectFromTransform();
        Assert.IsTrue(b.hitRect == new Rect(-48, -64, 96, 128), "nested " + b.hitRect);
        b.anchor = 6;
        b.SyncHitRectFromTransform();
        Assert.IsTrue(b.hitRect == new Rect(432, -384, 96, 128), "bottom-left " + b.hitRect);
        Object.Destroy(outer);
    }

    // The root scale at the screen's size; on a phone or tablet code the scaler stops after its
    // first apply, elsewhere it follows the screen.
    [Test]
    public IEnumerator TheRootScalerAppliesOnceOnPhonesAndFollowsElsewhere()
    {
        int[] codes = { 8, 11, 13 };
        try
        {
            foreach (int code in codes)
            {
                GamePlatform.Code = code;
                DesignRootScaler root = new GameObject("Design Root").AddComponent<DesignRootScaler>();
                root.transform.localScale = new Vector3(1, 1, 7);
                yield return null;
                yield return null;
                Vector3 s = root.transform.localScale;
                if (Screen(1136, 640))
                {
                    Near(1.0f / 1136, s.x, "x");
                    Near(0.0015625f, s.y, "y");
                }
                else if (Screen(960, 640) || Screen(1024, 768))
                {
                    Near(1.0f / 960, s.x, "x");
                    Near(VornaEngine.Screen.width / 960.0f / VornaEngine.Screen.height, s.y, "y");
                }
                Assert.AreEqual(7.0f, s.z);
                Assert.AreEqual(code == 13, root.enabled);
                // A screen of another size than the last apply's: only a following scaler applies.
                root.cachedWidth = 1;
                root.transform.localScale = new Vector3(1, 1, 7);
                yield return null;
                yield return null;
                Assert.AreEqual(code == 13, root.transform.localScale == s);
                Object.Destroy(root.gameObject);
            }
        }
        finally
        {
            GamePlatform.Reset();
        }
    }
}
