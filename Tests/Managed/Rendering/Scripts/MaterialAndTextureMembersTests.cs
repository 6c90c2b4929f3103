using System;
using VornaEngine;
using VornaTest;

// The managed members of materials and textures over the engine's own calls.
[TestFixture]
public class MaterialAndTextureMembersTests
{
    [Test]
    public void VectorsRoundTripThroughColoursAndTheMainMembersUseTheMainNames()
    {
        Material m = new Material(RenderingAssets.Find().onePass);
        m.SetVector("_V", new Vector4(1, 2, 3, 4));
        Assert.AreEqual(new Color(1, 2, 3, 4), m.GetColor("_V"));
        Assert.AreEqual(new Vector4(1, 2, 3, 4), m.GetVector("_V"));
        m.color = new Color(0.25f, 0.5f, 0.75f, 1);
        Assert.AreEqual(new Color(0.25f, 0.5f, 0.75f, 1), m.GetColor("_Color"));
        Texture2D t = new Texture2D(4, 4);
        m.mainTexture = t;
        Assert.IsTrue(m.GetTexture("_MainTex") == t);
        Assert.IsTrue(m.mainTexture == t);
        m.mainTextureOffset = new Vector2(0.5f, 0.25f);
        Assert.AreEqual(new Vector2(0.5f, 0.25f), m.GetTextureOffset("_MainTex"));
        m.mainTextureScale = new Vector2(2, 3);
        Assert.AreEqual(new Vector2(2, 3), m.GetTextureScale("_MainTex"));
        Assert.AreEqual("", m.GetTag("Nope", true));
        Assert.AreEqual("", m.GetTag("Nope", false));
        VornaEngine.Object.DestroyImmediate(m);
        VornaEngine.Object.DestroyImmediate(t);
    }

    [Test]
    public void TheShortTextureConstructorMakesAnARGB32TextureWithMipMaps()
    {
        Texture2D t = new Texture2D(64, 32);
        Assert.AreEqual(5, t.format);
        Assert.AreEqual(7, t.mipmapCount);
        Texture2D plain = new Texture2D(64, 32, 3, false);
        Assert.AreEqual(3, plain.format);
        Assert.AreEqual(1, plain.mipmapCount);

        Exception e = Assert.Catch<Exception>(() => t.width = 10);
        Assert.AreEqual(typeof(Exception), e.GetType());
        Assert.AreEqual("Texture width and height can only be set on render textures.", e.Message);
        Assert.AreEqual(typeof(Exception), Assert.Catch<Exception>(() => t.height = 10).GetType());
        Assert.AreEqual(64, t.width);
        Assert.AreEqual(32, t.height);
        VornaEngine.Object.DestroyImmediate(t);
        VornaEngine.Object.DestroyImmediate(plain);
    }
}
