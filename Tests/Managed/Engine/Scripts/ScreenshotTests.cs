using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// Screenshots of the running player, written into the documents folder ($XDG_DATA_HOME/vorna).
[TestFixture]
public class ScreenshotTests
{
    static string DocumentsFolder()
    {
        string data = Environment.GetEnvironmentVariable("XDG_DATA_HOME");
        if (string.IsNullOrEmpty(data) || data[0] != '/')
            data = Environment.GetEnvironmentVariable("HOME") + "/.local/share";
        return Path.Combine(data, "vorna");
    }

    static int BigEndian(byte[] bytes, int at)
    {
        return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    }

    [Test]
    public IEnumerator TheNextFrameIsSavedAsAnRGBPictureOfTheWindow()
    {
        Directory.CreateDirectory(DocumentsFolder());
        string name = "shot-" + System.Diagnostics.Process.GetCurrentProcess().Id + ".png";
        string path = Path.Combine(DocumentsFolder(), name);
        File.Delete(path);
        Application.CaptureScreenshot(name);
        // The file appears whole: it is renamed into place once written.
        for (int frame = 0; frame < 120 && !File.Exists(path); frame++)
            yield return null;
        Assert.IsTrue(File.Exists(path), path);
        byte[] bytes = File.ReadAllBytes(path);
        File.Delete(path);
        Assert.IsTrue(bytes.Length > 33);
        Assert.AreEqual(0x89, bytes[0]);
        Assert.AreEqual("IHDR", System.Text.Encoding.ASCII.GetString(bytes, 12, 4));
        // The player's default window, 8-bit RGB without alpha.
        Assert.AreEqual(320, BigEndian(bytes, 16));
        Assert.AreEqual(480, BigEndian(bytes, 20));
        Assert.AreEqual(8, bytes[24]);
        Assert.AreEqual(2, bytes[25]);
    }
}
