using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;
using Object = VornaEngine.Object;

// Hears the terrain changes of the game object it sits on.
public class TerrainListener : MonoBehaviour
{
    public readonly List<int> flags = new List<int>();

    void OnTerrainChanged(int changed)
    {
        flags.Add(changed);
    }
}

// The level holds "Ground": 65 x 65 samples over (128, 60, 128), 0.5 + 0.3 sin(0.21 x) cos(0.17 z).
[TestFixture]
public class TerrainTests
{
    const string OutOfBounds = "Trying to access out-of-bounds terrain height information.";

    static Exception Inner(Action action)
    {
        try
        {
            action();
        }
        catch (TargetInvocationException e)
        {
            return e.InnerException;
        }
        return null;
    }

    static void CallPrivate(TerrainData data, string name, params object[] arguments)
    {
        typeof(TerrainData).GetMethod(name, BindingFlags.NonPublic | BindingFlags.Instance).Invoke(data, arguments);
    }

    [Test]
    public void AScriptMadeAssetHasTheSmallestGrid()
    {
        TerrainData data = new TerrainData();
        Assert.AreEqual(33, data.heightmapWidth);
        Assert.AreEqual(33, data.heightmapHeight);
        Assert.AreEqual(33, data.heightmapResolution);
        Assert.AreEqual(new Vector3(32, 1, 32), data.size);
        Assert.AreEqual(new Vector3(1, 1, 1), data.heightmapScale);
        float[,] heights = data.GetHeights(0, 0, 33, 33);
        Assert.AreEqual(33, heights.GetLength(0));
        Assert.AreEqual(33, heights.GetLength(1));
        foreach (float h in heights)
            Assert.AreEqual(0.0f, h);
        Assert.AreEqual(129, data.GetAdjustedSize(100));
        data.heightmapResolution = 100;
        Assert.AreEqual(129, data.heightmapWidth);
        data.heightmapResolution = 10;
        Assert.AreEqual(33, data.heightmapWidth);
        Assert.AreEqual(0, data.alphamapTextures.Length);
        Object.DestroyImmediate(data);
    }

    [Test]
    public void HeightRectanglesAreChecked()
    {
        TerrainData data = new TerrainData();
        Assert.AreEqual(OutOfBounds, Assert.Throws<VornaException>(() => data.GetHeights(1, 0, 33, 33)).Message);
        Assert.AreEqual(OutOfBounds, Assert.Throws<VornaException>(() => data.GetHeights(-1, 0, 3, 3)).Message);
        Assert.AreEqual(OutOfBounds, Assert.Throws<VornaException>(() => data.GetHeights(0, 31, 3, 3)).Message);
        Assert.AreEqual(33 * 33, data.GetHeights(0, 0, 33, 33).Length);

        float[,] values = new float[3, 4];
        values[0, 0] = 1.0f;
        values[0, 1] = -0.2f;
        values[0, 2] = 1.7f;
        values[0, 3] = 0.5f;
        values[2, 3] = 0.25f;
        data.SetHeights(29, 0, values);
        float[,] read = data.GetHeights(29, 0, 4, 3);
        Assert.AreEqual(1.0f, read[0, 0]);
        Assert.AreEqual(0.0f, read[0, 1]);
        Assert.AreEqual(1.0f, read[0, 2]);
        Assert.AreEqual(16383 * (1.0f / 32766), read[0, 3]);
        Assert.AreEqual(8192 * (1.0f / 32766), read[2, 3]);
        Assert.AreEqual(0.0f, data.GetHeights(28, 0, 1, 1)[0, 0]);

        float[,] ones = new float[2, 5];
        for (int i = 0; i < 5; i++)
            ones[0, i] = ones[1, i] = 1;
        Assert.Throws<Exception>(() => data.SetHeights(29, 0, ones));
        Assert.Throws<Exception>(() => data.SetHeights(0, -1, ones));
        Assert.Throws<NullReferenceException>(() => data.SetHeights(0, 0, null));
        // The calls behind SetHeights refuse what does not fit, writing nothing.
        Assert.IsTrue(Inner(() => CallPrivate(data, "Internal_SetHeights", 29, 0, 5, 2, ones)) is ArgumentException);
        Assert.IsTrue(Inner(() => CallPrivate(data, "Internal_SetHeights", 0, 0, 6, 2, ones)) is ArgumentException);
        Assert.IsTrue(Inner(() => CallPrivate(data, "Internal_SetHeightsDelayLOD", -1, 0, 5, 2, ones)) is ArgumentException);
        Assert.AreEqual(0.0f, data.GetHeights(0, 0, 1, 1)[0, 0]);
        Assert.AreEqual(0.0f, data.GetHeights(32, 1, 1, 1)[0, 0]);
        Object.DestroyImmediate(data);
    }

    [Test]
    public void UsersHearHeightChangesAndDelayedLevelsComeBackOnce()
    {
        TerrainData data = new TerrainData();
        GameObject user = new GameObject("Terrain User");
        TerrainListener listener = user.AddComponent<TerrainListener>();
        data.AddUser(user);
        data.AddUser(user);
        Assert.IsTrue(data.HasUser(user));
        data.SetHeights(0, 0, new float[2, 2] { { 0.5f, 0.5f }, { 0.5f, 0.5f } });
        data.SetHeightsDelayLOD(20, 20, new float[2, 2] { { 0.5f, 0.5f }, { 0.5f, 0.5f } });
        // The plain write re-places the trees too.
        Assert.AreEqual(new int[] { 1, 2, 4 }, listener.flags.ToArray());
        int[] patches = data.ComputeDelayedLod();
        Assert.IsTrue(patches.Length > 0, "recomputed patches");
        Assert.AreEqual(0, data.ComputeDelayedLod().Length);
        data.RemoveUser(user);
        Assert.IsFalse(data.HasUser(user));
        data.size = new Vector3(64, 8, 64);
        Assert.AreEqual(3, listener.flags.Count);
        Assert.AreEqual(new Vector3(64, 8, 64), data.size);
        Assert.IsTrue(data.GetSteepness(0.5f, 0.5f) >= 0);
        Assert.IsTrue(data.GetInterpolatedNormal(0.9f, 0.9f).y > 0.99f);
        Assert.AreEqual(0.0f, data.GetHeight(40, 40));
        Object.DestroyImmediate(user);
        Object.DestroyImmediate(data);
    }

    [Test]
    public void TreesAreCheckedAndCopied()
    {
        TerrainData data = new TerrainData();
        Assert.AreEqual("(null)", Assert.Throws<NullReferenceException>(() => data.treeInstances = null).Message);
        TreePrototype kind = new TreePrototype();
        kind.bendFactor = 0.25f;
        data.treePrototypes = new TreePrototype[] { kind, new TreePrototype() };
        Assert.AreEqual("(null)", Assert.Throws<NullReferenceException>(() => data.treePrototypes = new TreePrototype[] { kind, null }).Message);
        Assert.AreEqual(2, data.treePrototypes.Length);
        Assert.AreEqual(0.25f, data.treePrototypes[0].bendFactor);

        TreeInstance tree = new TreeInstance();
        tree.position = new Vector3(1.5f, 0, -0.2f);
        tree.color = new Color(0.5f, 0.25f, 1, 1);
        tree.widthScale = 2;
        tree.index = 1;
        data.treeInstances = new TreeInstance[] { tree };
        TreeInstance stored = data.treeInstances[0];
        Assert.AreEqual(new Vector3(1, 0, 0), stored.position);
        Assert.AreEqual((Color)(Color32)new Color(0.5f, 0.25f, 1, 1), stored.color);
        Assert.AreEqual(2.0f, stored.widthScale);
        Assert.IsTrue(data.HasTreeInstances());
        tree.position = new Vector3(0.5f, 0, 0.5f);
        data.AddTree(ref tree);
        Assert.AreEqual(2, data.treeInstances.Length);
        Assert.AreEqual(0, data.RemoveTrees(new Vector2(0.2f, 0.2f), 0.1f, -1));
        Assert.AreEqual(1, data.RemoveTrees(new Vector2(0.5f, 0.5f), 0.01f, 1));
        data.RecalculateTreePositions();
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            data.RemoveTreePrototype(0);
            data.RemoveDetailPrototype(0);
            Assert.AreEqual(2, errors.Messages.Count);
            Assert.AreEqual("only implemented in editor", errors.Messages[0]);
        }
        Object.DestroyImmediate(data);
    }

    [Test]
    public void SplatLayersAndAlphamaps()
    {
        TerrainData data = new TerrainData();
        SplatPrototype fresh = new SplatPrototype();
        Assert.AreEqual(new Vector2(15, 15), fresh.tileSize);
        data.alphamapResolution = 8;
        Assert.AreEqual(16, data.alphamapResolution);
        Assert.AreEqual(16, data.alphamapWidth);
        Assert.AreEqual(16, data.alphamapHeight);
        data.baseMapResolution = 5000;
        Assert.AreEqual(2048, data.baseMapResolution);
        data.baseMapResolution = 16;
        SplatPrototype[] layers = new SplatPrototype[5];
        for (int i = 0; i < layers.Length; i++)
            layers[i] = new SplatPrototype();
        layers[2].tileOffset = new Vector2(3, 4);
        data.splatPrototypes = layers;
        Assert.AreEqual(5, data.alphamapLayers);
        Assert.AreEqual(5, data.splatPrototypes.Length);
        Assert.AreEqual(new Vector2(3, 4), data.splatPrototypes[2].tileOffset);
        Assert.AreEqual(2, data.alphamapTextureCount);
        Assert.AreEqual(2, data.alphamapTextures.Length);
        Assert.IsNotNull(data.alphamapTextures[1]);
        Assert.IsNull(data.GetAlphamapTexture(2));

        float[,,] map = data.GetAlphamaps(2, 3, 4, 2);
        Assert.AreEqual(2, map.GetLength(0));
        Assert.AreEqual(4, map.GetLength(1));
        Assert.AreEqual(5, map.GetLength(2));
        Assert.AreEqual(1.0f, map[1, 2, 0]);
        Assert.AreEqual(0.0f, map[1, 2, 4]);
        map[1, 2, 4] = 0.6f;
        map[1, 2, 0] = 0.4f;
        data.SetAlphamaps(2, 3, map);
        float[,,] read = data.GetAlphamaps(2, 3, 4, 2);
        Assert.IsTrue(Math.Abs(read[1, 2, 4] - 0.6f) < 0.003f, "layer 4 " + read[1, 2, 4]);
        Assert.IsTrue(Math.Abs(read[1, 2, 0] - 0.4f) < 0.003f, "layer 0 " + read[1, 2, 0]);
        Assert.Throws<Exception>(() => data.SetAlphamaps(0, 0, new float[2, 2, 6]));
        Assert.IsTrue(Inner(() => CallPrivate(data, "Internal_SetAlphamaps", 15, 0, 2, 2, new float[2, 2, 5])) is ArgumentException);
        Assert.IsTrue(Inner(() => CallPrivate(data, "Internal_SetAlphamaps", 0, 0, 2, 2, new float[2, 1, 5])) is ArgumentException);
        Assert.Throws<ArgumentException>(() => data.GetAlphamaps(-1, 0, 2, 2));
        data.SetBasemapDirty(true);
        data.RecalculateBasemapIfDirty();
        Object.DestroyImmediate(data);
    }

    [Test]
    public void DetailLayersAndPrototypes()
    {
        DetailPrototype fresh = new DetailPrototype();
        Assert.AreEqual(new Color(67 / 255f, 249 / 255f, 42 / 255f, 1), fresh.healthyColor);
        Assert.AreEqual(0.1f, fresh.noiseSpread);
        Assert.AreEqual(DetailRenderMode.WavingMesh, fresh.renderMode);
        TerrainData data = new TerrainData();
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.AreEqual(0, data.GetSupportedLayers(0, 0, 8, 8).Length);
            Assert.AreEqual("Terrain has zero detail resolution", errors.Messages[0]);
        }
        data.SetDetailResolution(64, 8);
        Assert.AreEqual(64, data.detailResolution);
        Assert.AreEqual(64, data.detailWidth);
        Assert.AreEqual(64, data.detailHeight);
        Assert.AreEqual(8, data.detailResolutionPerPatch);
        DetailPrototype grass = new DetailPrototype();
        grass.maxHeight = 3;
        grass.usePrototypeMesh = true;
        data.detailPrototypes = new DetailPrototype[] { grass, new DetailPrototype() };
        Assert.AreEqual(3.0f, data.detailPrototypes[0].maxHeight);
        Assert.IsTrue(data.detailPrototypes[0].usePrototypeMesh);
        Assert.Throws<NullReferenceException>(() => data.detailPrototypes = new DetailPrototype[] { null });

        int[,] counts = new int[2, 3] { { 300, -5, 4 }, { 0, 1, 2 } };
        data.SetDetailLayer(7, 6, 1, counts);
        int[,] read = data.GetDetailLayer(7, 6, 3, 2, 1);
        Assert.AreEqual(255, read[0, 0]);
        Assert.AreEqual(0, read[0, 1]);
        Assert.AreEqual(2, read[1, 2]);
        Assert.AreEqual(new int[] { 1 }, data.GetSupportedLayers(0, 0, 64, 64));
        Assert.IsTrue(Inner(() => CallPrivate(data, "Internal_SetDetailLayer", 0, 0, 4, 4, 1, new int[2, 2])) is ArgumentException);
        data.ResetDirtyDetails();
        data.RefreshPrototypes();

        data.wavingGrassStrength = 0.25f;
        data.wavingGrassAmount = 0.75f;
        data.wavingGrassSpeed = 2;
        data.wavingGrassTint = new Color(0.1f, 0.2f, 0.3f, 0.4f);
        Assert.AreEqual(0.25f, data.wavingGrassStrength);
        Assert.AreEqual(0.75f, data.wavingGrassAmount);
        Assert.AreEqual(2.0f, data.wavingGrassSpeed);
        Assert.AreEqual(new Color(0.1f, 0.2f, 0.3f, 0.4f), data.wavingGrassTint);
        Object.DestroyImmediate(data);
    }

    [Test]
    public void TheLevelsAssetHasItsHeights()
    {
        TerrainData ground = null;
        foreach (Object found in Object.FindObjectsOfTypeIncludingAssets(typeof(TerrainData)))
            if (found.name == "Ground")
                ground = (TerrainData)found;
        Assert.IsNotNull(ground, "Ground");
        Assert.AreEqual(65, ground.heightmapWidth);
        Assert.AreEqual(new Vector3(128, 60, 128), ground.size);
        float[,] heights = ground.GetHeights(0, 0, 65, 65);
        for (int z = 0; z < 65; z += 8)
            for (int x = 0; x < 65; x += 8)
            {
                float expected = 0.5f + 0.3f * (float)Math.Sin(0.21f * x) * (float)Math.Cos(0.17f * z);
                Assert.IsTrue(Math.Abs(heights[z, x] - expected) < 1e-4f, x + ", " + z);
            }
        Assert.IsTrue(Math.Abs(ground.GetInterpolatedHeight(0.5f, 0.25f) - 60 * heights[16, 32]) < 1e-3f);
    }

    [Test]
    public void TheLevelsTerrainColliderHoldsItsAssetAndTakesAnother()
    {
        GameObject holder = GameObject.Find("Ground Collider");
        Assert.IsNotNull(holder, "Ground Collider");
        TerrainCollider collider = (TerrainCollider)holder.GetComponent(typeof(TerrainCollider));
        Assert.IsNotNull(collider, "TerrainCollider");
        TerrainData ground = collider.terrainData;
        Assert.IsNotNull(ground, "loaded reference");
        Assert.AreEqual("Ground", ground.name);
        TerrainData made = new TerrainData();
        collider.terrainData = made;
        Assert.AreEqual(made, collider.terrainData);
        collider.terrainData = made;
        collider.terrainData = null;
        Assert.IsNull(collider.terrainData);
        collider.terrainData = ground;
        Assert.AreEqual(ground, collider.terrainData);
        Object.DestroyImmediate(made);
    }

    [Test]
    public IEnumerator ARayDownHitsTheTerrainAtItsHeightAndPlace()
    {
        yield return new WaitForFixedUpdate();
        GameObject holder = GameObject.Find("Ground Collider");
        TerrainCollider collider = (TerrainCollider)holder.GetComponent(typeof(TerrainCollider));
        TerrainData ground = collider.terrainData;
        Vector3 origin = holder.transform.position;
        Vector3 size = ground.size;
        Vector3 above = new Vector3(origin.x + 0.25f * size.x, origin.y + size.y + 10, origin.z + 0.75f * size.z);
        RaycastHit hit;
        Assert.IsTrue(Physics.Raycast(above, Vector3.down, out hit), "the ray hits the terrain");
        Assert.AreEqual(collider, hit.collider);
        Assert.IsTrue(Math.Abs(hit.point.y - (origin.y + ground.GetInterpolatedHeight(0.25f, 0.75f))) < 1e-3f, "height " + hit.point.y);
        Assert.IsTrue(Math.Abs(hit.textureCoord.x - 0.25f) < 1e-4f && Math.Abs(hit.textureCoord.y - 0.75f) < 1e-4f, "coordinate " + hit.textureCoord);
        Vector3 beside = new Vector3(origin.x - 5, origin.y + size.y + 10, origin.z - 5);
        Assert.IsFalse(Physics.Raycast(beside, Vector3.down, out hit), "a ray beside the terrain misses");
    }

    [Test]
    public IEnumerator AnAssetArrivesWithAnAsynchronousLevel()
    {
        AsyncOperation loading = Application.LoadLevelAdditiveAsync(1);
        for (int frame = 0; frame < 300 && !loading.isDone; frame++)
            yield return null;
        Assert.IsTrue(loading.isDone, "level loaded");
        yield return null;
        Assert.IsNotNull(GameObject.Find("Far Marker"), "Far Marker");
        TerrainData far = null;
        foreach (Object found in Object.FindObjectsOfTypeIncludingAssets(typeof(TerrainData)))
            if (found.name == "Far")
                far = (TerrainData)found;
        Assert.IsNotNull(far, "Far");
        Assert.AreEqual(129, far.heightmapWidth);
        Assert.AreEqual(new Vector3(300, 25, 200), far.size);
        Assert.IsTrue(Math.Abs(far.GetInterpolatedHeight(0.3f, 0.8f) - 12.5f) < 1e-3f, "height " + far.GetInterpolatedHeight(0.3f, 0.8f));
    }
}
