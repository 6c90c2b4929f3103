using System;
using VornaEngine;
using VornaTest;

// Cameras rendering into textures, blits and render targets set from scripts, read back with
// ReadPixels.
[TestFixture]
public class RenderTargetTests
{
    static readonly Color Green = new Color(0, 1, 0, 1);
    const string TwoPasses = "Shader \"Test/Two Passes\" {\n\tSubShader {\n\t\tPass {\n\t\t}\n\t\tPass {\n\t\t}\n\t}\n}\n";

    static Camera NewCamera(string name)
    {
        Camera camera = new GameObject(name).AddComponent<Camera>();
        camera.clearFlags = (CameraClearFlags)2;
        camera.backgroundColor = Green;
        return camera;
    }

    // The centre pixel of the render texture.
    static Color Read(RenderTexture rt)
    {
        RenderTexture previous = RenderTexture.active;
        RenderTexture.active = rt;
        Texture2D copy = new Texture2D(rt.width, rt.height, 5, false, false);
        copy.ReadPixels(new Rect(0, 0, rt.width, rt.height), 0, 0, false);
        RenderTexture.active = previous;
        Color pixel = copy.GetPixel(rt.width / 2, rt.height / 2);
        VornaEngine.Object.DestroyImmediate(copy);
        return pixel;
    }

    [Test]
    public void ACameraRendersIntoItsTargetTexture()
    {
        RenderTexture rt = new RenderTexture(64, 64, 16);
        Camera camera = NewCamera("Target Camera");
        Assert.IsNull(camera.targetTexture);
        camera.targetTexture = rt;
        Assert.AreEqual(rt, camera.targetTexture);
        camera.Render();
        Assert.AreEqual(Green, Read(rt));
        camera.targetTexture = null;
        Assert.IsNull(camera.targetTexture);

        RenderTexture dead = new RenderTexture(8, 8, 0);
        VornaEngine.Object.DestroyImmediate(dead);
        camera.targetTexture = dead;
        Assert.IsNull(camera.targetTexture, "a destroyed texture counts as none");
        VornaEngine.Object.DestroyImmediate(camera.gameObject);
        VornaEngine.Object.DestroyImmediate(rt);
    }

    [Test]
    public void CubeRendersNeedATexture()
    {
        Camera camera = NewCamera("Cube Camera");
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(camera.RenderToCubemap((RenderTexture)null, 63));
            Assert.AreEqual(1, errors.Messages.Count);
            Assert.AreEqual("Cubemap must not be null", errors.Messages[0]);
        }
        RenderTexture flat = new RenderTexture(16, 16, 16);
        using (LogCapture errors = new LogCapture(LogType.Error))
            Assert.IsFalse(camera.RenderToCubemap(flat, 63), "a texture that is not a cube map");
        VornaEngine.Object.DestroyImmediate(camera.gameObject);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(camera.RenderToCubemap((RenderTexture)null, 63), "the argument is tested before the camera");
            Assert.AreEqual(1, errors.Messages.Count);
        }
        Assert.Throws<NullReferenceException>(() => camera.RenderToCubemap(flat, 63));
        VornaEngine.Object.DestroyImmediate(flat);
    }

    [Test]
    public void ACameraRendersIntoTheChosenFacesOfACubemap()
    {
        Camera camera = NewCamera("Cubemap Camera");
        camera.cullingMask = 0;
        Cubemap cube = new Cubemap(16, 5, false);
        Color blue = new Color(0, 0, 1, 1);
        Color[] fill = new Color[16 * 16];
        for (int i = 0; i < fill.Length; i++)
            fill[i] = blue;
        for (int face = 0; face < 6; face++)
            cube.SetPixels(fill, face);
        cube.Apply();
        // Faces 0 (+x) and 2 (+y).
        Assert.IsTrue(camera.RenderToCubemap(cube, 1 | 4));
        for (int face = 0; face < 6; face++)
        {
            Color expected = face == 0 || face == 2 ? Green : blue;
            Assert.AreEqual(expected, cube.GetPixel(face, 8, 8), "face " + face);
            Assert.AreEqual(expected, cube.GetPixel(face, 0, 15), "face " + face + " corner");
        }

        Cubemap alphaOnly = new Cubemap(16, 1, false);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(camera.RenderToCubemap(alphaOnly, 63));
            Assert.AreEqual(new[] { "Unsupported cubemap format - needs to be ARGB32 or RGB24" }, errors.Messages.ToArray());
        }
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(camera.RenderToCubemap((Cubemap)null, 63));
            Assert.AreEqual(new[] { "Cubemap must not be null" }, errors.Messages.ToArray());
        }
        VornaEngine.Object.DestroyImmediate(camera.gameObject);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsFalse(camera.RenderToCubemap((Cubemap)null, 63), "the argument is tested before the camera");
            Assert.AreEqual(new[] { "Cubemap must not be null" }, errors.Messages.ToArray());
        }
        Assert.Throws<NullReferenceException>(() => camera.RenderToCubemap(cube, 63));
        Cubemap dead = new Cubemap(16, 5, false);
        VornaEngine.Object.DestroyImmediate(dead);
        using (LogCapture errors = new LogCapture(LogType.Error))
            Assert.IsFalse(camera.RenderToCubemap(dead, 63), "a destroyed cubemap counts as none");
        VornaEngine.Object.DestroyImmediate(cube);
        VornaEngine.Object.DestroyImmediate(alphaOnly);
    }

    [Test]
    public void BlitsCopyAnyTextureAndNeedAMaterial()
    {
        Texture2D blue = new Texture2D(4, 4, 5, false, false);
        Color[] pixels = new Color[16];
        for (int i = 0; i < pixels.Length; i++)
            pixels[i] = new Color(0, 0, 1, 1);
        blue.SetPixels(0, 0, 4, 4, pixels, 0);
        blue.Apply();
        RenderTexture rt = new RenderTexture(4, 4, 0);
        Graphics.Blit(blue, rt);
        Assert.AreEqual(new Color(0, 0, 1, 1), Read(rt), "a plain texture is a blit source too");

        Material two = new Material(TwoPasses);
        Assert.AreEqual(2, two.passCount);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Graphics.Blit(rt, null, (Material)null);
            Graphics.BlitMultiTap(rt, null, null, new Vector2(0, 0));
            Graphics.Blit(rt, rt, two, 5);
            Graphics.Blit(rt, rt, two, -2);
            Assert.AreEqual("Graphics.Blit: material is null", errors.Messages[0]);
            Assert.AreEqual("Graphics.BlitMultiTap: material is null", errors.Messages[1]);
            Assert.AreEqual("Invalid pass number for Graphics.Blit", errors.Messages[2]);
            Assert.AreEqual(4, errors.Messages.Count, string.Join("; ", errors.Messages.ToArray()));
        }
        RenderTexture.active = null;
        VornaEngine.Object.DestroyImmediate(rt);
    }

    [Test]
    public void RenderTargetsMixOnlyRenderTextureBuffers()
    {
        RenderTexture rt = new RenderTexture(32, 32, 16);
        RenderTexture.active = null;
        RenderBufferRef screenColor = Graphics.activeColorBuffer;
        RenderBufferRef screenDepth = Graphics.activeDepthBuffer;
        Assert.IsTrue((object)screenColor.m_RenderTexture == null && screenColor.m_BufferPtr == IntPtr.Zero);
        Assert.IsTrue((object)screenDepth.m_RenderTexture == null && screenDepth.m_BufferPtr == IntPtr.Zero);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Graphics.SetRenderTarget(rt.colorBuffer, screenDepth);
            Graphics.SetRenderTarget(screenColor, rt.depthBuffer);
            Graphics.SetRenderTarget(new RenderBufferRef[5], rt.depthBuffer);
            Graphics.SetRenderTarget(new RenderBufferRef[0], rt.depthBuffer);
            Graphics.SetRenderTarget(new RenderBufferRef[] { rt.colorBuffer }, screenDepth);
            Assert.AreEqual("SetRenderTarget can only mix color & depth buffers from RenderTextures. You're trying to set depth buffer from the screen.",
                            errors.Messages[0]);
            Assert.AreEqual("SetRenderTarget can only mix color & depth buffers from RenderTextures. You're trying to set color buffer from the screen.",
                            errors.Messages[1]);
            Assert.AreEqual("Invalid color buffer count for SetRenderTarget", errors.Messages[2]);
            Assert.AreEqual("Invalid color buffer count for SetRenderTarget", errors.Messages[3]);
            Assert.AreEqual(errors.Messages[0], errors.Messages[4]);
            Assert.AreEqual(5, errors.Messages.Count);
        }
        Assert.IsNull(RenderTexture.active, "refused targets change nothing");

        Graphics.SetRenderTarget(rt.colorBuffer, rt.depthBuffer);
        Assert.AreEqual(rt, RenderTexture.active);
        Assert.AreEqual(rt, Graphics.activeColorBuffer.m_RenderTexture);
        Assert.AreEqual(rt.colorBuffer.m_BufferPtr, Graphics.activeColorBuffer.m_BufferPtr);
        Assert.AreEqual(rt.depthBuffer.m_BufferPtr, Graphics.activeDepthBuffer.m_BufferPtr);
        GL.Clear(true, true, Green);
        Graphics.SetRenderTarget(screenColor, screenDepth);
        Assert.IsNull(RenderTexture.active);
        Assert.AreEqual(Green, Read(rt));

        Graphics.SetRenderTarget(new RenderBufferRef[] { rt.colorBuffer }, rt.depthBuffer);
        Assert.AreEqual(rt, RenderTexture.active);
        Graphics.SetRenderTarget(null);
        Assert.IsNull(RenderTexture.active);
        Graphics.SetRenderTarget(rt);
        Assert.AreEqual(rt, RenderTexture.active);
        RenderTexture.active = null;
        VornaEngine.Object.DestroyImmediate(rt);
    }
}

// Blits a render texture cleared green to the screen after the camera rendered, while
// VORNA_GREEN_BLIT is set.
public class GreenBlit : MonoBehaviour
{
    readonly bool draw = Environment.GetEnvironmentVariable("VORNA_GREEN_BLIT") == "1";
    RenderTexture green;

    void OnPostRender()
    {
        if (!draw)
            return;
        if (green == null)
            green = new RenderTexture(64, 64, 16);
        RenderTexture.active = green;
        GL.Clear(true, true, new Color(0, 1, 0, 1));
        RenderTexture.active = null;
        Graphics.Blit(green, (RenderTexture)null);
    }
}
