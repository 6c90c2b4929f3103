using System;
using VornaEngine;
using VornaTest;

// Render textures from scripts: sizes and formats before the surfaces exist, the refusals once
// they do, buffers, temporaries and the switch that turns render textures off.
[TestFixture]
public class RenderTextureTests
{
    [Test]
    public void DepthBitsReadBackAsTheBufferMade()
    {
        RenderTexture rt = new RenderTexture(100, 64, 16);
        Assert.AreEqual(100, rt.width);
        Assert.AreEqual(64, rt.height);
        Assert.AreEqual(16, rt.depth);
        Assert.IsFalse(rt.isPowerOfTwo);
        int[][] cases = { new[] { 8, 16 }, new[] { 16, 16 }, new[] { 17, 24 }, new[] { 32, 24 }, new[] { 0, 0 }, new[] { -4, 0 } };
        foreach (int[] c in cases)
        {
            rt.depth = c[0];
            Assert.AreEqual(c[1], rt.depth, "depth " + c[0]);
        }
        rt.format = 0;
        Assert.AreEqual(0, rt.format);
        Assert.IsFalse(rt.IsCreated());
        Discard(rt);
    }

    static void Discard(VornaEngine.Object o)
    {
        VornaEngine.Object.DestroyImmediate(o);
    }

    [Test]
    public void PowerOfTwoIsReadFromTheSize()
    {
        RenderTexture square = new RenderTexture(256, 128, 0);
        Assert.IsTrue(square.isPowerOfTwo);
        square.isPowerOfTwo = false;
        Assert.IsTrue(square.isPowerOfTwo, "the setter changes nothing");
        RenderTexture wide = new RenderTexture(300, 256, 0);
        Assert.IsFalse(wide.isPowerOfTwo);
        wide.isPowerOfTwo = true;
        Assert.IsFalse(wide.isPowerOfTwo);
        Discard(square);
        Discard(wide);
    }

    [Test]
    public void ACreatedRenderTextureKeepsItsSettings()
    {
        RenderTexture rt = new RenderTexture(64, 32, 16);
        Assert.IsTrue(rt.Create());
        Assert.IsTrue(rt.IsCreated());
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            rt.width = 128;
            rt.height = 16;
            rt.depth = 24;
            rt.isCubemap = true;
            Assert.AreEqual("Resizing of render texture that is loaded not supported!", errors.Messages[0]);
            Assert.AreEqual(4, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
        }
        Assert.AreEqual(64, rt.width);
        Assert.AreEqual(32, rt.height);
        Assert.AreEqual(16, rt.depth);
        Assert.IsFalse(rt.isCubemap);
        rt.Release();
        Assert.IsFalse(rt.IsCreated());
        rt.width = 128;
        Assert.AreEqual(128, rt.width, "a released texture may change again");
        Discard(rt);
    }

    [Test]
    public void BuffersComeWithTheirSurfaces()
    {
        RenderTexture rt = new RenderTexture(32, 32, 16);
        RenderBufferRef depth = rt.depthBuffer;
        Assert.IsTrue(rt.IsCreated(), "asking for a buffer makes the surfaces");
        Assert.AreEqual(rt, depth.m_RenderTexture);
        Assert.AreNotEqual(IntPtr.Zero, depth.m_BufferPtr);
        RenderBufferRef color = rt.colorBuffer;
        Assert.AreEqual(rt, color.m_RenderTexture);
        Assert.AreNotEqual(IntPtr.Zero, color.m_BufferPtr);
        Assert.AreNotEqual(depth.m_BufferPtr, color.m_BufferPtr);
        Assert.AreEqual(Vector2.zero, rt.GetTexelOffset(), "GL devices have no half-texel offset");
        rt.SetGlobalShaderProperty("_GrabTexture");
        rt.SetGlobalShaderProperty(null);
        rt.DiscardContents();

        Discard(rt);
        RenderBufferRef gone = rt.colorBuffer;
        Assert.IsTrue((object)gone.m_RenderTexture == null);
        Assert.AreEqual(IntPtr.Zero, gone.m_BufferPtr);
        Assert.AreEqual(IntPtr.Zero, rt.depthBuffer.m_BufferPtr);
        Assert.Throws<NullReferenceException>(() => rt.Create());
    }

    [Test]
    public void TemporariesAreLentAndTakenBack()
    {
        RenderTexture deep = RenderTexture.GetTemporary(64, 64, 24);
        Assert.AreEqual(24, deep.depth);
        Assert.AreEqual(64, deep.width);
        RenderTexture flat = RenderTexture.GetTemporary(32, 16, 0);
        Assert.AreEqual(0, flat.depth);
        Assert.AreEqual(16, flat.height);
        RenderTexture.ReleaseTemporary(flat);
        RenderTexture again = RenderTexture.GetTemporary(32, 16, 0);
        Assert.AreEqual(flat, again, "a free match is lent again");
        RenderTexture.ReleaseTemporary(again);
        RenderTexture.ReleaseTemporary(deep);

        RenderTexture plain = new RenderTexture(16, 16, 0);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            RenderTexture.ReleaseTemporary(plain);
            RenderTexture.ReleaseTemporary(null);
            Assert.AreEqual(1, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages[0].StartsWith("Attempting to release RenderTexture that were not gotten as a temp buffer"), errors.Messages[0]);
        }
        Discard(plain);
    }

    [Test]
    public void TheActiveTargetFollowsTheSwitch()
    {
        RenderTexture rt = new RenderTexture(16, 16, 0);
        Assert.IsTrue(RenderTexture.enabled);
        RenderTexture.active = rt;
        Assert.AreEqual(rt, RenderTexture.active);
        Assert.IsTrue(rt.IsCreated());
        RenderTexture.active = null;
        Assert.IsNull(RenderTexture.active);

        RenderTexture.active = rt;
        RenderTexture.enabled = false;
        try
        {
            Assert.IsFalse(RenderTexture.enabled);
            Assert.IsNull(RenderTexture.active, "the screen becomes the target");
            Assert.IsFalse(rt.IsCreated(), "every render texture drops its surfaces");
            RenderTexture.active = rt;
            Assert.IsNull(RenderTexture.active);
            Assert.IsFalse(rt.Create());
        }
        finally
        {
            RenderTexture.enabled = true;
        }
        Assert.IsTrue(rt.Create());
        Discard(rt);
    }
}
