using System;
using VornaEngine;
using VornaTest;

// Pixel reads and writes of textures and cube maps from scripts: the readable check, the array
// sizes of levels and blocks, uploads that drop the pixels, atlases and the refusals that log.
[TestFixture]
public class TexturePixelTests
{
    const string NotReadable = "Texture 'T' is not readable, the texture memory can not be accessed from scripts. You can make the texture readable in the Texture Import Settings.";
    static readonly Color Red = new Color(1, 0, 0, 1);
    static readonly Color Blue = new Color(0, 0, 1, 1);

    static void Near(Color expected, Color actual, string message = null)
    {
        bool near = Math.Abs(expected.r - actual.r) < 0.01f && Math.Abs(expected.g - actual.g) < 0.01f &&
                    Math.Abs(expected.b - actual.b) < 0.01f && Math.Abs(expected.a - actual.a) < 0.01f;
        Assert.IsTrue(near, "expected " + expected + ", got " + actual + (message != null ? ": " + message : ""));
    }

    static Texture2D Filled(int width, int height, bool mipmap, Color color)
    {
        Texture2D texture = new Texture2D(width, height, 5, mipmap, false);
        Color[] colors = new Color[width * height];
        for (int i = 0; i < colors.Length; i++)
            colors[i] = color;
        texture.SetPixels(0, 0, width, height, colors, 0);
        return texture;
    }

    [Test]
    public void AnUnreadableTextureRefusesEveryPixelCall()
    {
        Texture2D t = RenderingAssets.Find().unreadable;
        Action[] calls = {
            () => t.GetPixel(0, 0), () => t.GetPixelBilinear(0.5f, 0.5f), () => t.SetPixel(0, 0, Blue),
            () => t.GetPixels(0, 0, 1, 1, 0), () => t.SetPixels(0, 0, 1, 1, new Color[1], 0), () => t.GetPixels32(0),
            () => t.SetPixels32(new Color32[6], 0), () => t.Apply(false, false), () => t.Resize(4, 4),
            () => t.ReadPixels(new Rect(0, 0, 1, 1), 0, 0, false),
        };
        foreach (Action call in calls)
        {
            VornaException e = Assert.Throws<VornaException>(() => call());
            Assert.AreEqual(NotReadable, e.Message);
        }
        Assert.AreEqual(3, t.width);
        Assert.AreEqual(2, t.height);
    }

    [Test]
    public void ReadableLevelsKeepWhatIsWrittenIntoThem()
    {
        Texture2D readable = RenderingAssets.Find().readable;
        // Row 0 is the image's bottom row.
        Assert.AreEqual(Red, readable.GetPixel(0, 1), "the image's top left pixel");
        Assert.AreEqual(new Color(1, 1, 1, 1), readable.GetPixel(0, 0));
        Assert.AreEqual(new Color(0, 0, 0, 1), readable.GetPixel(1, 0));
        Near(new Color(0, 0, 1, 127 / 255.0f), readable.GetPixel(2, 1));

        Texture2D texture = Filled(8, 4, true, Red);
        Assert.AreEqual(4, texture.mipmapCount);
        Color[] level1 = new Color[8];
        for (int i = 0; i < level1.Length; i++)
            level1[i] = new Color(0, i / 8.0f, 1, 1);
        texture.SetPixels(0, 0, 4, 2, level1, 1);
        Color[] read = texture.GetPixels(0, 0, 4, 2, 1);
        Assert.AreEqual(8, read.Length);
        for (int i = 0; i < read.Length; i++)
            Near(level1[i], read[i], "element " + i);
        Assert.AreEqual(Red, texture.GetPixel(7, 3), "level 0 is left as it was");
        Color32[] smallest = texture.GetPixels32(3);
        Assert.AreEqual(1, smallest.Length);

        texture.SetPixel(2, 1, Blue);
        Assert.AreEqual(Blue, texture.GetPixel(2, 1));
        Assert.AreEqual(8 * 4, texture.GetPixels32(0).Length);
        Assert.AreEqual(new Color32(0, 0, 255, 255), texture.GetPixels32(0)[1 * 8 + 2]);
    }

    [Test]
    public void BlockAndLevelSizesFollowTheRules()
    {
        Texture2D texture = Filled(256, 64, true, Red);
        Assert.AreEqual(9, texture.mipmapCount);
        Assert.AreEqual(1, texture.GetPixels32(8).Length);
        Assert.AreEqual(128 * 32, texture.GetPixels32(1).Length);
        Assert.IsNull(texture.GetPixels(0, 0, 65536, 65536, 0), "a block of 2^32 colours overflows");
        Assert.AreEqual(0, texture.GetPixels(0, 0, 0, 5, 0).Length);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Color[] outside = texture.GetPixels(250, 0, 10, 1, 0);
            Assert.AreEqual(10, outside.Length, "the array is returned as made");
            Assert.AreEqual(new Color(0, 0, 0, 0), outside[0]);
            Assert.AreEqual(1, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
        }
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.AreEqual(1, texture.GetPixels32(9).Length, "a level past the chain");
            Assert.AreEqual(1, texture.GetPixels32(-1).Length);
            texture.SetPixels32(new Color32[1], 9);
            Assert.AreEqual(3, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
        }
    }

    [Test]
    public void AShortPixels32ArrayIsRefusedWhole()
    {
        Texture2D texture = Filled(4, 4, false, Red);
        Color32[] shortArray = new Color32[15];
        for (int i = 0; i < shortArray.Length; i++)
            shortArray[i] = new Color32(0, 0, 255, 255);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            texture.SetPixels32(shortArray, 0);
            Assert.AreEqual(1, errors.Messages.Count);
        }
        foreach (Color32 pixel in texture.GetPixels32(0))
            Assert.AreEqual(new Color32(255, 0, 0, 255), pixel);
        Color32[] full = new Color32[16];
        full[15] = new Color32(0, 255, 0, 255);
        texture.SetPixels32(full, 0);
        Assert.AreEqual(new Color32(0, 255, 0, 255), texture.GetPixels32(0)[15]);
    }

    [Test]
    public void ApplyCanDropThePixelsForGood()
    {
        Texture2D texture = Filled(4, 4, true, Red);
        texture.name = "T";
        texture.Apply(false, true);
        VornaException e = Assert.Throws<VornaException>(() => texture.Apply());
        Assert.AreEqual(NotReadable, e.Message);
        Assert.Throws<VornaException>(() => texture.GetPixel(0, 0));
    }

    [Test]
    public void ResizingGivesNewStorage()
    {
        Texture2D texture = Filled(4, 4, false, Red);
        Assert.IsTrue(texture.Resize(8, 2));
        Assert.AreEqual(8, texture.width);
        Assert.AreEqual(2, texture.height);
        Assert.AreEqual(5, texture.format);
        Assert.IsTrue(texture.Resize(2, 2, 3, false));
        Assert.AreEqual(3, texture.format);
        texture.Compress(true);
        Assert.AreEqual(3, texture.format, "compression is a no-op here");
    }

    [Test]
    public void PackingSkipsNullAndUnreadableTextures()
    {
        Texture2D atlas = new Texture2D(4, 4, 5, false, false);
        Texture2D red = Filled(8, 8, false, Red);
        Texture2D blue = Filled(4, 4, false, Blue);
        Rect[] rects;
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            rects = atlas.PackTextures(new Texture2D[] { red, null, RenderingAssets.Find().unreadable, blue }, 0, 64, false);
            Assert.AreEqual(1, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
            Assert.AreEqual("Texture atlas needs textures to have Readable flag set!", errors.Messages[0]);
        }
        Assert.IsNotNull(rects);
        Assert.AreEqual(4, rects.Length);
        Assert.AreEqual(new Rect(0, 0, 0, 0), rects[1]);
        Assert.AreEqual(new Rect(0, 0, 0, 0), rects[2]);
        Assert.IsTrue(rects[0].width > 0 && rects[3].width > 0, rects[0] + " " + rects[3]);
        Near(Red, atlas.GetPixelBilinear(rects[0].center.x, rects[0].center.y));
        Near(Blue, atlas.GetPixelBilinear(rects[3].center.x, rects[3].center.y));
    }

    [Test]
    public void CubemapFacesAreReadAndWrittenOneByOne()
    {
        Cubemap cube = new Cubemap(64, 5, false);
        Assert.AreEqual(5, cube.format);
        Color[] face0 = cube.GetPixels(0, 0);
        Assert.AreEqual(4096, face0.Length);
        Color[] green = new Color[4096];
        for (int i = 0; i < green.Length; i++)
            green[i] = new Color(0, 1, 0, 1);
        cube.SetPixels(green, 3, 0);
        cube.SetPixel(3, 5, 6, Red);
        cube.Apply(false);
        Assert.AreEqual(Red, cube.GetPixel(3, 5, 6));
        Assert.AreEqual(new Color(0, 1, 0, 1), cube.GetPixel(3, 0, 0));
        Assert.AreNotEqual(new Color(0, 1, 0, 1), cube.GetPixel(2, 0, 0), "other faces are untouched");
        Assert.AreEqual(new Color(0, 1, 0, 1), cube.GetPixels(3, 0)[63]);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Color[] none = cube.GetPixels(6, 0);
            Assert.AreEqual(4096, none.Length);
            Assert.AreEqual(new Color(0, 0, 0, 0), none[0]);
            cube.SetPixels(green, -1, 0);
            Assert.AreEqual(2, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages[0].Contains("face 6"), errors.Messages[0]);
        }
        VornaException e = Assert.Throws<VornaException>(() => new Cubemap(10001, 5, false));
        Assert.AreEqual("Failed to create texture because of invalid parameters.", e.Message);
    }
}
