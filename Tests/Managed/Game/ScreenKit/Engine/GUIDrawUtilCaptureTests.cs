using System.Collections;
using VornaEngine;
using VornaTest;

// Text drawn in a real GUI pass over a black screen, read back from the frame.
[TestFixture]
public class GUIDrawUtilCaptureTests
{
    internal static Texture2D Filled(int w, int h, Color c)
    {
        Texture2D t = new Texture2D(w, h);
        Color[] pixels = new Color[w * h];
        for (int i = 0; i < pixels.Length; ++i)
            pixels[i] = c;
        t.SetPixels(pixels);
        t.Apply();
        return t;
    }

    [Test]
    public IEnumerator CentredTextSitsInTheMiddleOfItsArea()
    {
        GUIDrawUtil font = new GameObject("Capture Font").AddComponent<GUIDrawUtil>();
        font.firstChar = 'A';
        Texture2D white = Filled(10, 16, Color.white);
        font.glyphs = new Texture[] { white, white };
        font.spacing = 2;
        Texture2D black = Filled(4, 4, Color.black);
        GUIPassProbe probe = font.gameObject.AddComponent<GUIPassProbe>();
        Texture2D frame = null;
        int w = 0, h = 0;
        probe.Add(() =>
        {
            w = Screen.width;
            h = Screen.height;
            GUI.DrawTexture(new Rect(0, 0, w, h), black);
            // "AB": 22 by 16 in the area (100, 100, 200, 100): from (189, 142) to (211, 158).
            font.DrawText(new Rect(100, 100, 200, 100), "AB", 1, 1, 4);
            frame = new Texture2D(w, h);
            frame.ReadPixels(new Rect(0, 0, w, h), 0, 0);
        });
        for (int i = 0; i < 20 && !probe.Idle; ++i)
            yield return null;
        Assert.IsTrue(probe.Idle, "a GUI pass ran");
        int left = w, right = -1, top = h, bottom = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (frame.GetPixel(x, y).r > 0.5f)
                {
                    int gy = h - 1 - y;
                    left = Mathf.Min(left, x);
                    right = Mathf.Max(right, x);
                    top = Mathf.Min(top, gy);
                    bottom = Mathf.Max(bottom, gy);
                }
        string box = left + ".." + right + " x " + top + ".." + bottom;
        Assert.IsTrue(Mathf.Abs(left - 189) <= 1 && Mathf.Abs(right - 210) <= 1, "columns " + box);
        Assert.IsTrue(Mathf.Abs(top - 142) <= 1 && Mathf.Abs(bottom - 157) <= 1, "rows " + box);
        Object.Destroy(font.gameObject);
    }
}
