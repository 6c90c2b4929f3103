using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class EffectScriptTests
{
    static void Near(float expected, float actual, float tolerance, string message)
    {
        Assert.IsTrue(System.Math.Abs(expected - actual) <= tolerance, message + ": expected " + expected + ", got " + actual);
    }

    static Texture2D Frame(string name)
    {
        Texture2D t = new Texture2D(2, 2);
        t.name = name;
        return t;
    }

    static GameObject Shown(string name)
    {
        GameObject go = new GameObject(name);
        go.AddComponent<MeshFilter>();
        go.AddComponent<MeshRenderer>();
        go.renderer.material = new Material("Shader \"Tests/Scrolled\" { Properties { _MainTex (\"Picture\", 2D) = \"white\" {} } SubShader { Pass { SetTexture [_MainTex] { combine texture } } } }");
        return go;
    }

    [Test]
    public void TheFlipBookWrapsOverItsFrames()
    {
        object[][] cases =
        {
            new object[] { 0f, 0 }, new object[] { 0.05f, 0 }, new object[] { 0.15f, 1 },
            new object[] { 0.35f, 3 }, new object[] { 0.4f, 0 }, new object[] { 0.45f, 0 }, new object[] { 1.25f, 0 },
        };
        foreach (object[] c in cases)
            Assert.AreEqual((int)c[1], TextureFrameAnimator.FrameAt((float)c[0], 10, 4), "at " + c[0]);
    }

    [Test]
    public IEnumerator TheFlipBookShowsTheFrameOfTheLevelTime()
    {
        GameObject go = Shown("Flip Book");
        TextureFrameAnimator flip = go.AddComponent<TextureFrameAnimator>();
        Assert.AreEqual(10.0f, flip.framesPerSecond, "default rate");
        flip.frames = new Texture[] { Frame("f0"), Frame("f1"), Frame("f2"), Frame("f3") };
        yield return null;
        flip.Update();
        int expected = TextureFrameAnimator.FrameAt(Time.timeSinceLevelLoad, 10, 4);
        Assert.AreEqual("f" + expected, go.renderer.material.mainTexture.name, "the frame of now");

        GameObject plain = Shown("Empty Flip Book");
        Texture2D own = Frame("own");
        plain.renderer.material.mainTexture = own;
        plain.AddComponent<TextureFrameAnimator>().frames = new Texture[0];
        yield return null;
        Assert.AreEqual("own", plain.renderer.material.mainTexture.name, "no frames: untouched");
        Object.Destroy(go);
        Object.Destroy(plain);
    }

    [Test]
    public IEnumerator TheScrollerWrapsEveryTenSecondsAndTurnsTheDepthTextureOn()
    {
        Assert.AreEqual(new Vector2(0.5f, 0), TextureOffsetScroller.OffsetAt(5, 0.1f, 0), "half way");
        Near(0f, TextureOffsetScroller.OffsetAt(10, 0.1f, 0).x, 0.0001f, "wrapped after ten seconds");
        Near(0.25f, TextureOffsetScroller.OffsetAt(12.5f, 0.1f, 0).x, 0.0001f, "and on");
        Assert.AreEqual(new Vector2(0.5f, 0.75f), TextureOffsetScroller.OffsetAt(2.5f, 0.2f, -0.1f), "both, a negative speed wrapped up");

        GameObject eye = new GameObject("Effects Camera");
        Camera cam = eye.AddComponent<Camera>();
        eye.tag = "MainCamera";
        cam.depthTextureMode = DepthTextureMode.None;
        GameObject go = Shown("Scrolled");
        TextureOffsetScroller scroller = go.AddComponent<TextureOffsetScroller>();
        Assert.AreEqual(0.1f, scroller.speedU, "default speed");
        yield return null;
        bool supported = go.renderer.material.shader.isSupported;
        Assert.AreEqual(supported, (cam.depthTextureMode & DepthTextureMode.Depth) != 0, "depth texture as the shader allows");
        scroller.Update();
        Vector2 offset = go.renderer.material.GetTextureOffset(TextureOffsetScroller.TextureProperty);
        Vector2 expected = TextureOffsetScroller.OffsetAt(Time.timeSinceLevelLoad, 0.1f, 0);
        Near(expected.x, offset.x, 0.0001f, "scrolled by the level time");
        Assert.AreEqual(0f, offset.y, "no vertical scroll");
        Object.Destroy(go);
        Object.Destroy(eye);
    }

    [Test]
    public IEnumerator TheEmitterWaitsRunsAndFades()
    {
        GameObject go = new GameObject("Fading Sparks");
        ParticleEmitter e = (ParticleEmitter)go.AddComponent("EllipsoidParticleEmitter");
        e.minEmission = 10;
        e.maxEmission = 20;
        e.emit = true;
        ParticleEmissionFade fade = go.AddComponent<ParticleEmissionFade>();
        fade.enabled = false;
        fade.delay = 0;
        fade.duration = 0;
        fade.Start();
        Assert.IsFalse(e.emit, "off at start-up");
        Assert.AreEqual(1.0f, fade.fade, "full factor");
        yield return null;
        float dt = Time.deltaTime;
        fade.Update();
        Assert.IsTrue(e.emit, "on in the first frame");
        Assert.AreEqual(10f, e.minEmission, "the first frame at factor 1");
        Assert.AreEqual(20f, e.maxEmission, "the first frame at factor 1");
        Near(1 - dt, fade.fade, 0.00001f, "fading from the same frame");
        fade.Update();
        Near(10f * (1 - dt), e.minEmission, 0.0001f, "falling");
        fade.fade = 0.001f;
        fade.Update();
        fade.Update();
        Assert.AreEqual(0f, fade.fade, "never below zero");
        Assert.AreEqual(0f, e.maxEmission, "silent at the end");
        Assert.IsTrue(e.emit, "but still emitting");

        fade.delay = 0.5f;
        fade.duration = 1;
        fade.fade = 1;
        e.emit = false;
        fade.Update();
        Assert.IsFalse(e.emit, "waiting out the delay");
        Near(0.5f - dt, fade.delay, 0.00001f, "the delay counts down");
        Object.Destroy(go);
    }
}
