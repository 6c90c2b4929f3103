using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIGaugeTests
{
    [Test]
    public void TheRatioIsTheFilledShareClampedToOne()
    {
        int[,] cases = { { 3, 4 }, { 5, 4 }, { 0, 4 }, { -1, 0 }, { 2, 0 }, { 4, 4 }, { 1, -3 } };
        float[] expected = { 0.75f, 1, 0, 0, 1, 1, 1 };
        for (int i = 0; i < expected.Length; ++i)
            Assert.AreEqual(expected[i], GUIGauge.Ratio(cases[i, 0], cases[i, 1]), "Ratio(" + cases[i, 0] + ", " + cases[i, 1] + ")");
    }

    static GUIGauge Make(bool vertical)
    {
        GUIGauge g = new GameObject("Gauge").AddComponent<GUIGauge>();
        GameObject fill = new GameObject("Fill");
        fill.transform.parent = g.transform;
        fill.transform.localPosition = new Vector3(0.25f, 0.25f, 2);
        fill.transform.localScale = new Vector3(0.7f, 0.7f, 1);
        g.bar = fill.AddComponent<GUITexture>();
        g.vertical = vertical;
        return g;
    }

    [Test]
    public void TheBarGrowsFromTheLowEdgeAlongItsAxisOnly()
    {
        float[] values = { -0.2f, 0, 0.4f, 1, 1.5f };
        float[] lengths = { 0, 0, 0.4f, 1, 1 };
        foreach (bool vertical in new[] { false, true })
        {
            GUIGauge g = Make(vertical);
            for (int i = 0; i < values.Length; ++i)
            {
                g.SetValue(values[i]);
                Assert.AreEqual(values[i], g.GetValue());
                Transform t = g.bar.transform;
                Vector3 p = t.localPosition, s = t.localScale;
                float along = vertical ? s.y : s.x, at = vertical ? p.y : p.x;
                float across = vertical ? s.x : s.y, atAcross = vertical ? p.x : p.y;
                Assert.IsTrue(Mathf.Abs(along - lengths[i]) < 1e-6f, "length at " + values[i] + ": " + along);
                Assert.IsTrue(Mathf.Abs(at - (lengths[i] * 0.5f - 0.5f)) < 1e-6f, "position at " + values[i] + ": " + at);
                Assert.AreEqual(0.7f, across);
                Assert.AreEqual(0.25f, atAcross);
                Assert.AreEqual(2.0f, p.z);
            }
            Object.Destroy(g.gameObject);
        }
    }

    [Test]
    public void TheBarsColourIsHalfTheGaugesColour()
    {
        GUIGauge g = Make(false);
        g.SetColor(new Color(1, 0.5f, 0, 1));
        Assert.IsTrue(g.bar.color == new Color(0.5f, 0.25f, 0, 0.5f), "halved: " + g.bar.color);
        Assert.IsTrue(g.GetColor() == new Color(1, 0.5f, 0, 1));
        Object.Destroy(g.gameObject);
    }

    [Test]
    public void TheGaugesRectangleComesFromItsPlacementUnderScaledParents()
    {
        GameObject root = new GameObject("Root");
        root.transform.localScale = new Vector3(0.5f, 2, 1);
        GUIGauge g = Make(false);
        g.transform.parent = root.transform;
        g.transform.localPosition = new Vector3(0.5f, 0.5f, 0);
        g.transform.localScale = new Vector3(0.4f, 0.05f, 1);
        g.anchor = 4;
        g.SyncRectFromTransform();
        // Size (0.2, 0.1) of the screen centred at (0.25, 1) of the viewport.
        Assert.IsTrue(g.rect == new Rect(-336, -352, 192, 64), "rect " + g.rect);
        Object.Destroy(root);
    }
}
