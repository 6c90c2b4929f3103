using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// A spawner with three spawn points 4 to 8 units in front of the player at the origin.
[TestFixture]
public class WaveSpawnerTests
{
    readonly List<GameObject> made = new List<GameObject>();
    WaveHudSpy hud;
    GameObject unitTemplate;

    GameObject Make(string name)
    {
        GameObject go = new GameObject(name);
        made.Add(go);
        return go;
    }

    void TearDown()
    {
        foreach (WaveUnit u in Object.FindObjectsOfType(typeof(WaveUnit)))
            Object.DestroyImmediate(u.gameObject);
        foreach (GameObject go in made)
            if (go != null)
                Object.DestroyImmediate(go);
        made.Clear();
        WaveSpawner.Stage = null;
        WaveSpawner.ObstacleLayers = 0;
        Time.captureFramerate = 0;
    }

    static SpawnEntry Entry(float time, int count, int wave)
    {
        return new SpawnEntry { time = time, countA = count, costA = 1, wave = wave };
    }

    WaveSpawner MakeSpawner(int points, params SpawnEntry[] entries)
    {
        hud = Make("Spy HUD").AddComponent<WaveHudSpy>();
        hud.player = Make("Player").transform;
        unitTemplate = Make("Unit Template");
        unitTemplate.AddComponent<WaveUnit>();
        GameObject root = Make("Spawner");
        for (int i = 0; i < points; ++i)
        {
            GameObject p = new GameObject("Point " + i);
            p.transform.parent = root.transform;
            p.transform.position = new Vector3(i - 1, 0, 4 + 2 * i);
            p.AddComponent<SpawnPoint>();
        }
        WaveSet set = root.AddComponent<WaveSet>();
        set.entries = entries;
        WaveSpawner s = root.AddComponent<WaveSpawner>();
        s.waveSet = set;
        s.hud = hud;
        s.unitPrefab = unitTemplate;
        s.reportsToHud = true;
        return s;
    }

    [Test]
    public void TheDistanceScorePrefersAMiddleDistance()
    {
        float[] distances = { 10, 30, 60 };
        float[] expected = { 133.5f, 0, 1.34f };
        for (int i = 0; i < distances.Length; ++i)
        {
            float score = WaveSpawner.DistanceScore(new Vector3(distances[i], 0, 0));
            Assert.IsTrue(Mathf.Abs(score - expected[i]) < 0.1f, distances[i] + " away: " + score);
        }
        Assert.AreEqual(200.0f, WaveSpawner.DistanceScore(Vector3.zero), "the centre of the box");
    }

    [Test]
    public IEnumerator APointsLoadHalvesEveryTenthOfASecond()
    {
        Time.captureFramerate = 10;
        yield return null;
        SpawnPoint p = Make("Point").AddComponent<SpawnPoint>();
        p.SetLoad(4);
        Assert.AreEqual(4.0f, p.GetLoad());
        yield return null;
        Assert.IsTrue(Mathf.Abs(p.GetLoad() - 2.0f) < 1e-3f, "after 0.1 s: " + p.load);
        yield return null;
        Assert.IsTrue(Mathf.Abs(p.GetLoad() - 1.0f) < 1e-3f, "after 0.2 s: " + p.load);
        TearDown();
    }

    [Test]
    public IEnumerator AnEntryWaitsForItsTimeAndForRoomUnderTheCaps()
    {
        WaveSpawner s = MakeSpawner(3, Entry(30, 3, 1), Entry(31, 2, 1));
        yield return null;
        yield return null;
        s.enabled = false;
        s.elapsed = 29.9f;
        s.Tick();
        Assert.AreEqual(0, s.nextIndex, "not yet due");
        Assert.AreEqual(0, s.alive);
        s.countedAlive = 14;
        s.elapsed = 30;
        s.Tick();
        Assert.AreEqual(0, s.nextIndex, "14 + 3 is over the cap of 16");
        Assert.AreEqual(30.0f, s.elapsed, "the clock is held");
        Assert.IsFalse(s.CanSpawn(s.waveSet.entries[0]));
        Assert.IsTrue(s.CanSpawn(s.waveSet.entries[1]), "14 + 2 fits");
        s.countedAlive = 0;
        s.Tick();
        Assert.AreEqual(1, s.nextIndex);
        Assert.AreEqual(3, s.alive);
        Assert.AreEqual(3, s.countedCost);
        TearDown();
    }

    [Test]
    public IEnumerator SpawnedUnitsAreCountedAndTheClearedFieldIsReportedOnce()
    {
        Time.captureFramerate = 30;
        WaveSpawner s = MakeSpawner(3, Entry(0, 2, 1), Entry(0.1f, 1, 2));
        int cleared = 0, spawned = 0, removed = 0;
        s.AllCleared += () => ++cleared;
        s.AllSpawned += () => ++spawned;
        s.UnitRemoved += () => ++removed;
        for (int i = 0; i < 10; ++i)
            yield return null;
        Assert.AreEqual(1, spawned);
        Assert.AreEqual(3, s.alive);
        Assert.AreEqual(new[] { "units 1/3", "wave 1/2", "units 2/3", "wave 1/2", "units 3/3", "wave 2/2" }, hud.calls.ToArray());
        WaveUnit[] units = (WaveUnit[])Object.FindObjectsOfType(typeof(WaveUnit));
        List<WaveUnit> spawnedUnits = new List<WaveUnit>();
        foreach (WaveUnit u in units)
            if (u.gameObject != unitTemplate)
            {
                spawnedUnits.Add(u);
                float z = u.transform.position.z;
                Assert.IsTrue(z > 3 && z < 9.5f, "near a point: " + u.transform.position);
            }
        Assert.AreEqual(3, spawnedUnits.Count);
        int squads = 0;
        foreach (WaveUnit u in spawnedUnits)
            if (u.squad != null)
                ++squads;
        Assert.AreEqual(2, squads, "the pair is a squad, the single unit is none");
        foreach (WaveUnit u in spawnedUnits)
            Object.Destroy(u.gameObject);
        yield return null;
        yield return null;
        Assert.AreEqual(0, s.alive);
        Assert.AreEqual(0, s.countedCost);
        Assert.AreEqual(2, removed);
        Assert.AreEqual(1, cleared);
        TearDown();
    }

    [Test]
    public IEnumerator ASpawnerWithoutPointsSaysSoAndStillClearsOnce()
    {
        Time.captureFramerate = 30;
        WaveSpawner s;
        int cleared = 0;
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            s = MakeSpawner(0, Entry(0, 2, 1), Entry(0.05f, 1, 1));
            s.AllCleared += () => ++cleared;
            for (int i = 0; i < 8; ++i)
                yield return null;
            Assert.AreEqual(new[] { string.Format(WaveSpawner.NoSpawnPointsMessage, "Spawner") }, errors.Messages.ToArray());
        }
        Assert.IsTrue(s.IsScheduleDone());
        Assert.AreEqual(0, s.alive);
        Assert.AreEqual(1, cleared);
        TearDown();
    }

    [Test]
    public IEnumerator AResumedStageStartsAtTheFirstEntryOfItsWave()
    {
        WaveSpawner.Stage = new FixedStage { ResumeWave = 3 };
        WaveSpawner s = MakeSpawner(3, Entry(100, 2, 1), Entry(100, 3, 2), Entry(100, 1, 3), Entry(100, 4, 3), Entry(100, 2, 4));
        yield return null;
        yield return null;
        Assert.AreEqual(2, s.nextIndex);
        Assert.AreEqual(5, s.spawnedTotal);
        Assert.AreEqual(new[] { "units 5/12", "wave 3/4" }, hud.calls.ToArray());
        TearDown();
        WaveSpawner.Stage = new FixedStage { ResumeWave = 0 };
        s = MakeSpawner(3, Entry(100, 2, 1), Entry(100, 3, 2));
        yield return null;
        yield return null;
        Assert.AreEqual(new[] { "units 1/5", "wave 1/2" }, hud.calls.ToArray());
        TearDown();
    }

    [Test]
    public IEnumerator ASpecialObjectWithEveryPlaceBlockedIsLeftOutAndTheUnitsStillSpawn()
    {
        const int obstacleLayer = 12;
        WaveSpawner s = MakeSpawner(1, Entry(0, 2, 0));
        s.waveSet.entries[0].spawnSpecial = true;
        GameObject special = Make("Special Template");
        special.AddComponent<BoxCollider>().size = new Vector3(1, 1, 1);
        special.layer = 0;
        s.specialPrefab = special;
        GameObject wall = Make("Wall");
        wall.layer = obstacleLayer;
        wall.transform.position = s.spawnPoints[0].transform.position;
        wall.AddComponent<BoxCollider>().size = new Vector3(6, 6, 6);
        WaveSpawner.ObstacleLayers = 1 << obstacleLayer;
        s.enabled = false;
        yield return null;
        yield return null;
        s.Tick();
        Assert.AreEqual(2, s.alive);
        Assert.AreEqual(0, s.others, "no place for the special object");
        WaveSpawner.ObstacleLayers = 0;
        s.Spawn(s.waveSet.entries[0]);
        Assert.AreEqual(1, s.others, "placed where nothing is in the way");
        TearDown();
    }
}
