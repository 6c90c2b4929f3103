using System;
using System.Diagnostics;
using System.IO;
using VornaEngine;
using VornaTest;

// Texture settings, script-made textures and PNG encoding against the level's 3x2 textures.
[TestFixture]
public class TextureTests
{
    static string[] PixelsOf(string path)
    {
        ProcessStartInfo start = new ProcessStartInfo("convert", "\"" + path + "\" -depth 8 txt:-");
        start.UseShellExecute = false;
        start.RedirectStandardOutput = true;
        using (Process convert = Process.Start(start))
        {
            string text = convert.StandardOutput.ReadToEnd();
            convert.WaitForExit();
            Assert.AreEqual(0, convert.ExitCode, "convert " + path);
            System.Collections.Generic.List<string> pixels = new System.Collections.Generic.List<string>();
            foreach (string line in text.Split('\n'))
            {
                int hash = line.IndexOf('#');
                if (line.StartsWith("#") || hash < 0)
                    continue;
                // "x,y: (...)  #RRGGBBAA  name": the place and the hex colour.
                pixels.Add(line.Substring(0, line.IndexOf(':')) + " " + line.Substring(hash, 9));
            }
            return pixels.ToArray();
        }
    }

    [Test]
    public void ANonReadableTextureRefusesToEncode()
    {
        Texture2D t = RenderingAssets.Find().unreadable;
        VornaException e = Assert.Throws<VornaException>(() => t.EncodeToPNG());
        Assert.AreEqual("Texture 'T' is not readable, the texture memory can not be accessed from scripts. You can make the texture readable in the Texture Import Settings.", e.Message);
        Assert.AreEqual(3, t.width, "reading the size needs no pixel access");
    }

    [Test]
    public void AReadableTextureEncodesWithItsTopRowFirst()
    {
        Texture2D readable = RenderingAssets.Find().readable;
        Assert.AreEqual(5, readable.format);
        Assert.AreEqual(1, readable.mipmapCount);
        Assert.AreEqual(3, readable.width);
        Assert.AreEqual(2, readable.height);
        byte[] png = readable.EncodeToPNG();
        Assert.IsNotNull(png);
        string path = Path.Combine(Path.GetTempPath(), "vorna-encoded-" + Process.GetCurrentProcess().Id + ".png");
        File.WriteAllBytes(path, png);
        try
        {
            string fixture = Path.Combine(Environment.GetEnvironmentVariable("VORNA_SOURCE_DIR"), "Tests/Managed/Rendering/Textures/Pixels3x2.png");
            string[] expected = PixelsOf(fixture);
            Assert.AreEqual(6, expected.Length);
            Assert.AreEqual("0,0 #FF0000FF", expected[0]);
            Assert.AreEqual(expected, PixelsOf(path));
        }
        finally
        {
            File.Delete(path);
        }
    }

    [Test]
    public void TexturesMadeFromScriptsKeepTheirParameters()
    {
        Texture2D t = new Texture2D(64, 32, 5, true, false);
        Assert.AreEqual(5, t.format);
        Assert.AreEqual(7, t.mipmapCount);
        Assert.AreEqual(64, t.width);
        Assert.AreEqual(32, t.height);
        Assert.AreEqual(new Vector2(1.0f / 64, 1.0f / 32), t.texelSize);
        Assert.AreNotEqual(0, t.GetNativeTextureID());
        Texture2D plain = new Texture2D(5, 3, 3, false, true);
        Assert.AreEqual(1, plain.mipmapCount);
        Assert.AreEqual(3, plain.format);
        VornaEngine.Object.DestroyImmediate(t);
        VornaEngine.Object.DestroyImmediate(plain);
    }

    [Test]
    public void InvalidCreationParametersRaiseAndLeaveNoTexture()
    {
        int before = VornaEngine.Object.FindObjectsOfTypeIncludingAssets(typeof(Texture2D)).Length;
        int[,] refused = { { 10001, 4, 5 }, { 4, 10001, 5 }, { -1, 4, 5 }, { 4, 4, 999 } };
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            for (int i = 0; i < refused.GetLength(0); i++)
            {
                VornaException e = Assert.Throws<VornaException>(() => new Texture2D(refused[i, 0], refused[i, 1], refused[i, 2], false, false));
                Assert.AreEqual("Failed to create texture because of invalid parameters.", e.Message);
            }
            Assert.AreEqual(refused.GetLength(0), errors.Messages.Count, "the engine says why each time");
        }
        Assert.AreEqual(before, VornaEngine.Object.FindObjectsOfTypeIncludingAssets(typeof(Texture2D)).Length);
    }

    [Test]
    public void SettingsReadBackWhatWasSet()
    {
        Texture2D t = new Texture2D(4, 4, 5, false, false);
        t.filterMode = 2;
        t.wrapMode = 1;
        t.anisoLevel = 4;
        t.mipMapBias = -0.5f;
        Assert.AreEqual(2, t.filterMode);
        Assert.AreEqual(1, t.wrapMode);
        Assert.AreEqual(4, t.anisoLevel);
        Assert.AreEqual(-0.5f, t.mipMapBias);
        int limit = Texture.masterTextureLimit;
        Texture.masterTextureLimit = 1;
        Assert.AreEqual(1, Texture.masterTextureLimit);
        Assert.AreEqual(1, QualitySettings.masterTextureLimit);
        Texture.masterTextureLimit = limit;
        int aniso = Texture.anisotropicFiltering;
        Texture.anisotropicFiltering = 2;
        Assert.AreEqual(2, QualitySettings.anisotropicFiltering);
        Texture.anisotropicFiltering = aniso;
        VornaEngine.Object.DestroyImmediate(t);
        Assert.Throws<NullReferenceException>(() => { int f = t.filterMode; });
    }

    [Test]
    public void LoadImageDecodesAPNGIntoTheTexture()
    {
        string fixture = Path.Combine(Environment.GetEnvironmentVariable("VORNA_SOURCE_DIR"), "Tests/Managed/Rendering/Textures/Pixels3x2.png");
        Texture2D t = new Texture2D(2, 2, 5, false, false);
        Assert.IsTrue(t.LoadImage(File.ReadAllBytes(fixture)));
        Assert.AreEqual(3, t.width);
        Assert.AreEqual(2, t.height);
        Assert.AreEqual(5, t.format);
        VornaEngine.Object.DestroyImmediate(t);
    }
}
