using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;
using Object = VornaEngine.Object;

// The terrain component's own bookkeeping, on a terrain object made from a script-made asset.
[TestFixture]
public class ManagedTerrainTests
{
    static Terrain MakeTerrain(out TerrainData data)
    {
        data = new TerrainData();
        GameObject go = new GameObject("Terrain");
        Terrain terrain = go.AddComponent(typeof(Terrain)) as Terrain;
        terrain.terrainData = data;
        terrain.OnEnable();
        return terrain;
    }

    static int ActiveCount(Terrain terrain)
    {
        List<Terrain> active = (List<Terrain>)typeof(Terrain).GetField("activeTerrains", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
        int count = 0;
        foreach (Terrain t in active)
            if (t == terrain)
                count++;
        return count;
    }

    [Test]
    public void DensityAndLightmapSizeAreKeptInRange()
    {
        TerrainData data;
        Terrain terrain = MakeTerrain(out data);
        terrain.detailDensity = 1.5f;
        Assert.AreEqual(1.0f, terrain.detailDensity);
        terrain.detailDensity = -2.0f;
        Assert.AreEqual(0.0f, terrain.detailDensity);
        terrain.lightmapSize = 0;
        Assert.AreEqual(1, terrain.lightmapSize);
        terrain.lightmapSize = -7;
        Assert.AreEqual(1, terrain.lightmapSize);
        terrain.lightmapSize = 512;
        Assert.AreEqual(512, terrain.lightmapSize);
        Assert.AreEqual(terrain.basemapDistance, terrain.splatDistance);
        Assert.AreEqual(TerrainDrawFlags.All, terrain.drawFlags);
        Object.DestroyImmediate(terrain.gameObject);
        Object.DestroyImmediate(data);
    }

    [Test]
    public void EnablingTwiceKeepsOneEntryAndDisablingTheActiveTerrainClearsIt()
    {
        TerrainData data;
        Terrain terrain = MakeTerrain(out data);
        Assert.IsTrue(data.HasUser(terrain.gameObject));
        Assert.AreEqual(terrain, Terrain.activeTerrain);
        terrain.OnEnable();
        Assert.AreEqual(1, ActiveCount(terrain));
        terrain.OnDisable();
        Assert.AreEqual(0, ActiveCount(terrain));
        Assert.IsTrue(Terrain.activeTerrain == null);
        Assert.IsFalse(data.HasUser(terrain.gameObject));
        Object.DestroyImmediate(terrain.gameObject);
        Object.DestroyImmediate(data);
    }

    [Test]
    public void HeightsAreReadAboveTheTerrainsOwnOrigin()
    {
        TerrainData data;
        Terrain terrain = MakeTerrain(out data);
        data.size = new Vector3(64, 20, 64);
        float[,] heights = new float[33, 33];
        for (int y = 0; y < 33; y++)
            for (int x = 0; x < 33; x++)
                heights[y, x] = 0.5f;
        data.SetHeights(0, 0, heights);
        terrain.transform.position = new Vector3(100, 7, 0);
        Assert.IsTrue(Mathf.Abs(10.0f - terrain.GetHeightAtPosition(new Vector3(120, 0, 30))) < 1e-3f);
        Object.DestroyImmediate(terrain.gameObject);
        Object.DestroyImmediate(data);
    }

    static object FirstTreeRenderer(Terrain terrain)
    {
        object set = ((IList)typeof(Terrain).GetField("renderers", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(terrain))[0];
        return set.GetType().GetField("treeRenderer").GetValue(set);
    }

    static int LastUsedFrame(Terrain terrain, int index)
    {
        object set = ((IList)typeof(Terrain).GetField("renderers", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(terrain))[index];
        return (int)set.GetType().GetField("lastUsedFrame").GetValue(set);
    }

    static int SetCount(Terrain terrain)
    {
        return ((IList)typeof(Terrain).GetField("renderers", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(terrain)).Count;
    }

    [Test]
    public IEnumerator OnlyAChangedDetailDensityReloadsTheDetails()
    {
        TerrainData data;
        Terrain terrain = MakeTerrain(out data);
        data.size = new Vector3(64, 10, 64);
        GameObject viewer = new GameObject("Density Camera", typeof(Camera));
        viewer.transform.position = new Vector3(32, 20, -40);
        yield return null;
        yield return null;
        Assert.AreEqual(1, SetCount(terrain));
        Assert.AreEqual(1.0f, terrain.detailDensity);

        // A disposed detail renderer raises on a reload, so a reload is seen as the exception.
        object set = ((IList)typeof(Terrain).GetField("renderers", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(terrain))[0];
        FieldInfo detailField = set.GetType().GetField("detailRenderer");
        object details = detailField.GetValue(set);
        details.GetType().GetMethod("Dispose").Invoke(details, null);
        terrain.detailDensity = 1.5f;
        terrain.detailDensity = 1.0f;
        Assert.AreEqual(1.0f, terrain.detailDensity);
        Assert.Throws<NullReferenceException>(() => terrain.detailDensity = 0.5f);
        Assert.AreEqual(0.5f, terrain.detailDensity);

        detailField.SetValue(set, Activator.CreateInstance(details.GetType(), new object[] { data, terrain.transform.position, -1 }));
        Object.DestroyImmediate(viewer);
        Object.DestroyImmediate(terrain.gameObject);
        Object.DestroyImmediate(data);
    }

    [Test]
    public IEnumerator CamerasGetRendererSetsUntilTheyStopRendering()
    {
        TerrainData data;
        Terrain terrain = MakeTerrain(out data);
        data.size = new Vector3(64, 10, 64);
        GameObject first = new GameObject("First Camera", typeof(Camera));
        GameObject second = new GameObject("Second Camera", typeof(Camera));
        first.transform.position = new Vector3(32, 20, -40);
        second.transform.position = new Vector3(10, 20, -40);
        yield return null;
        yield return null;
        Assert.AreEqual(2, SetCount(terrain));

        // Moving the terrain rebuilds the sets at the next cull.
        object before = FirstTreeRenderer(terrain);
        terrain.transform.position = new Vector3(5, 0, 0);
        yield return null;
        Assert.AreEqual(2, SetCount(terrain));
        Assert.IsFalse(object.ReferenceEquals(before, FirstTreeRenderer(terrain)));

        // On data without trees a new tree is not injected: every set gets a new tree renderer.
        before = FirstTreeRenderer(terrain);
        TreeInstance tree = new TreeInstance();
        tree.position = new Vector3(0.5f, 0, 0.5f);
        terrain.AddTreeInstance(tree);
        Assert.IsFalse(object.ReferenceEquals(before, FirstTreeRenderer(terrain)));

        // Details changed and flush together: the dirty details go, then every set.
        terrain.OnTerrainChanged(16 | 8);
        Assert.AreEqual(0, SetCount(terrain));
        yield return null;
        Assert.AreEqual(2, SetCount(terrain));

        ((Camera)second.GetComponent(typeof(Camera))).enabled = false;
        yield return null;
        int last = LastUsedFrame(terrain, 1);
        // Here the count is one past the frame of the last cull: the cull 100 frames on keeps the
        // unrendered camera's set, the one 101 frames on drops it.
        while (Time.renderedFrameCount < last + 101)
            yield return null;
        Assert.AreEqual(2, SetCount(terrain));
        yield return null;
        Assert.AreEqual(1, SetCount(terrain));

        Object.DestroyImmediate(first);
        Object.DestroyImmediate(second);
        Object.DestroyImmediate(terrain.gameObject);
        Assert.AreEqual(0, SetCount(terrain));
        Object.DestroyImmediate(data);
    }
}
