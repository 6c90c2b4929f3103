using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Camera textures on a device without cameras (the player's default).
[TestFixture]
public class WebCamTextureTests
{
    [Test]
    public void WithoutACameraNothingIsCaptured()
    {
        WebCamTexture texture = new WebCamTexture();
        Assert.AreEqual("no camera available.", texture.deviceName);
        Assert.AreEqual(0, texture.requestedWidth);
        Assert.AreEqual(0, texture.requestedHeight);
        Assert.AreEqual(0.0f, texture.requestedFPS);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.AreEqual(0, WebCamTexture.devices.Length);
            Assert.AreEqual(new[] { "Video Capture is not available on this device. Make sure you are running iOS 4.0 or newer" },
                            errors.Messages.ToArray());
        }
        Assert.IsFalse(texture.isPlaying);
        Assert.IsFalse(texture.didUpdateThisFrame);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            texture.Play();
            Assert.IsTrue(texture.isPlaying, "playing is set even without a camera");
            Assert.IsTrue(errors.Messages.Contains("No available webcams are found. Either there is no webcam connected, or they are all in use by other applications (like Skype)."),
                          string.Join("; ", errors.Messages.ToArray()));
        }
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.AreEqual(new Color(0, 0, 0, 0), texture.GetPixel(1, 1));
            Assert.AreEqual(new[] { "Cannot get pixels when webcam is not running" }, errors.Messages.ToArray());
        }
        texture.Stop();
        Assert.IsFalse(texture.isPlaying);
        VornaEngine.Object.DestroyImmediate(texture);
    }

    [Test]
    public void RequestsAndTheDeviceNameAreKept()
    {
        WebCamTexture texture = new WebCamTexture("Side Camera", 640, 480, 30);
        Assert.AreEqual("Side Camera", texture.deviceName);
        Assert.AreEqual(640, texture.requestedWidth);
        Assert.AreEqual(480, texture.requestedHeight);
        Assert.AreEqual(30.0f, texture.requestedFPS);
        texture.requestedFPS = 12.5f;
        texture.requestedWidth = -3;
        texture.requestedHeight = 0;
        texture.deviceName = "Caméra";
        Assert.AreEqual(12.5f, texture.requestedFPS);
        Assert.AreEqual(-3, texture.requestedWidth);
        Assert.AreEqual(0, texture.requestedHeight);
        Assert.AreEqual("Caméra", texture.deviceName);
        texture.deviceName = "";
        Assert.AreEqual("no camera available.", texture.deviceName);
        VornaEngine.Object.DestroyImmediate(texture);
        Assert.Throws<NullReferenceException>(() => { string name = texture.deviceName; });
        Assert.Throws<NullReferenceException>(() => texture.Play());
    }

    [Test]
    public void PixelArraysOfTheWrongLengthAreRefused()
    {
        WebCamTexture texture = new WebCamTexture(320, 240);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsNull(texture.GetPixels32(new Color32[5]));
            string size = texture.width + " * " + texture.height;
            Assert.AreEqual(new[] { "Input color array length needs to match width * height, but 5 != " + size }, errors.Messages.ToArray());
        }
        Assert.IsNull(texture.GetPixels(0, 0, 65536, 65536), "a block whose size overflows");
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.AreEqual(0, texture.GetPixels(0, 0, 0, 7).Length);
            Assert.AreEqual(0, errors.Messages.Count, "an empty block reads nothing");
        }
        VornaEngine.Object.DestroyImmediate(texture);
    }
}

// Camera textures over the player's camera picture (vorna-player --camera with a 4x4 red picture);
// only in that run.
[TestFixture]
public class WebCamCaptureTests
{
    static readonly Color Red = new Color(1, 0, 0, 1);

    static bool Enabled()
    {
        return Environment.GetEnvironmentVariable("VORNA_CAMERA_PROBE") == "1";
    }

    [Test]
    public void TheCameraIsListed()
    {
        if (!Enabled())
            return;
        WebCamDevice[] devices = WebCamTexture.devices;
        Assert.AreEqual(1, devices.Length);
        Assert.AreEqual("Back Camera", devices[0].name);
        Assert.IsFalse(devices[0].isFrontFacing);
        Assert.AreEqual("Back Camera", new WebCamTexture().deviceName, "an empty name reads as the first camera's");
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            WebCamTexture unknown = new WebCamTexture("Front Camera");
            unknown.Play();
            Assert.AreEqual(new[] { "Cannot find webcam device Front Camera." }, errors.Messages.ToArray());
            unknown.Stop();
        }
    }

    [Test]
    public IEnumerator APlayingTextureShowsTheCamerasFrames()
    {
        if (!Enabled())
            yield break;
        WebCamTexture texture = new WebCamTexture(4, 4, 30);
        texture.Play();
        Assert.IsTrue(texture.isPlaying);
        int waited = 0;
        while (texture.width != 4 && waited++ < 400)
            yield return null;
        Assert.AreEqual(4, texture.width, "a frame arrived");
        Assert.AreEqual(4, texture.height);
        // The first frame only sizes the texture; the frames after it are copied in.
        bool updated = false;
        for (int i = 0; i < 400 && !updated; i++)
        {
            yield return null;
            updated = texture.didUpdateThisFrame;
        }
        Assert.IsTrue(updated, "frames keep arriving");
        Assert.AreEqual(Red, texture.GetPixel(1, 1));
        Color[] block = texture.GetPixels();
        Assert.AreEqual(16, block.Length);
        foreach (Color c in block)
            Assert.AreEqual(Red, c);

        Color32[] first = texture.GetPixels32();
        Color32[] second = texture.GetPixels32();
        Assert.AreEqual(16, first.Length);
        Assert.IsFalse(ReferenceEquals(first, second), "a new array per call");
        Color32[] mine = new Color32[16];
        Assert.IsTrue(ReferenceEquals(mine, texture.GetPixels32(mine)), "a given array is filled and returned");
        Assert.AreEqual(new Color32(255, 0, 0, 255), mine[5]);
        Assert.AreEqual(new Color32(255, 0, 0, 255), first[15]);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Color32[] five = new Color32[5];
            Assert.IsNull(texture.GetPixels32(five));
            Assert.AreEqual(new[] { "Input color array length needs to match width * height, but 5 != 4 * 4" }, errors.Messages.ToArray());
            Assert.AreEqual(new Color32(0, 0, 0, 0), five[0], "a refused array is not touched");
        }

        texture.Pause();
        Assert.IsFalse(texture.isPlaying);
        texture.Stop();
        Assert.IsFalse(texture.isPlaying);
        VornaEngine.Object.DestroyImmediate(texture);
    }
}
