using System;
using VornaEngine;
using VornaTest;

// The scene's lightmap list as scripts read and replace it.
[TestFixture]
public class LightmapTests
{
    [Test]
    public void LightmapsReadBackTheTexturesThatWereSet()
    {
        LightmapData[] start = LightmapSettings.lightmaps;
        Texture2D readable = RenderingAssets.Find().readable;
        Texture2D unreadable = RenderingAssets.Find().unreadable;
        LightmapData first = new LightmapData();
        first.lightmap = readable;
        first.indirectLightmap = unreadable;
        LightmapData second = new LightmapData();
        second.indirectLightmap = readable;
        LightmapSettings.lightmaps = new[] { first, second };
        LightmapData[] read = LightmapSettings.lightmaps;
        Assert.AreEqual(2, read.Length);
        Assert.IsTrue(read[0].lightmap == readable && read[0].indirectLightmap == unreadable);
        Assert.IsTrue(read[1].lightmap == null && read[1].indirectLightmap == readable);
        Assert.IsFalse(ReferenceEquals(read[0], first), "each read makes new records");
        LightmapSettings.lightmaps = read;
        Assert.AreEqual(2, LightmapSettings.lightmaps.Length);
        LightmapSettings.lightmaps = start;
        Assert.AreEqual(start.Length, LightmapSettings.lightmaps.Length);
    }

    [Test]
    public void ANullListOrEntryIsRefusedBeforeAnythingIsStored()
    {
        LightmapData entry = new LightmapData();
        entry.lightmap = RenderingAssets.Find().readable;
        LightmapSettings.lightmaps = new[] { entry };
        NullReferenceException e = Assert.Throws<NullReferenceException>(() => LightmapSettings.lightmaps = null);
        Assert.AreEqual("(null)", e.Message);
        e = Assert.Throws<NullReferenceException>(() => LightmapSettings.lightmaps = new[] { new LightmapData(), null });
        Assert.AreEqual("(null)", e.Message);
        Assert.AreEqual(1, LightmapSettings.lightmaps.Length);
        LightmapSettings.lightmaps = new LightmapData[0];
        Assert.AreEqual(0, LightmapSettings.lightmaps.Length);
    }
}
