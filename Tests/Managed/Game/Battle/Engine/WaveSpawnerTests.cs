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

    // An entry that starts a sub-spawner: its units carry it, its own schedule spawns through the
    // same points and counts toward the parent when it propagates; it goes once nothing of it lives.
    [Test]
    public IEnumerator ASubSpawnerLivesWhileItsCarriersAndUnitsDo()
    {
        Time.captureFramerate = 30;
        WaveSpawner s = MakeSpawner(3, Entry(0, 1, 1));
        GameObject subTemplate = Make("Sub Template");
        SubWaveSpawner subPrefab = subTemplate.AddComponent<SubWaveSpawner>();
        subPrefab.unitPrefab = unitTemplate;
        s.subSpawnerPrefab = subPrefab;
        WaveSet inner = Make("Inner Waves").AddComponent<WaveSet>();
        inner.entries = new[] { Entry(0, 2, 0) };
        inner.propagate = true;
        s.waveSet.entries[0].subWaveSet = inner;
        int cleared = 0;
        s.AllCleared += () => ++cleared;
        for (int i = 0; i < 10; ++i)
            yield return null;
        SubWaveSpawner sub = s.GetComponentInChildren<SubWaveSpawner>();
        Assert.IsTrue(sub != null && sub != subPrefab, "made under the spawner");
        Assert.IsTrue(sub.parent == s && !sub.reportsToHud && sub.waveSet == inner);
        Assert.AreEqual(1, sub.carriers);
        Assert.AreEqual(2, sub.alive, "the sub-spawner's own units");
        Assert.AreEqual(3, s.alive, "the parent counts all");
        Assert.AreEqual(3, s.countedAlive, "propagated counts count toward the parent");
        Assert.IsFalse(sub.enabled, "its schedule is done");
        foreach (WaveUnit u in Object.FindObjectsOfType(typeof(WaveUnit)))
            if (u.gameObject != unitTemplate)
                Object.Destroy(u.gameObject);
        yield return null;
        yield return null;
        Assert.IsTrue(sub == null, "gone with the last of its units");
        Assert.AreEqual(0, s.alive);
        Assert.AreEqual(1, cleared);
        TearDown();
    }

    // A unit prefab with a spawn member is bound through it with the entry's cost; its retirement
    // is the removal.
    [Test]
    public IEnumerator AUnitsSpawnMemberCarriesItsCostAndItsRetirement()
    {
        WaveSpawner s = MakeSpawner(2, new SpawnEntry { countA = 1, costA = 5, wave = 1 });
        unitTemplate.AddComponent<SpawnMember>();
        int cleared = 0;
        s.AllCleared += () => ++cleared;
        yield return null;
        yield return null;
        yield return null;
        Assert.AreEqual(1, s.countedAlive);
        Assert.AreEqual(5, s.countedCost);
        SpawnMember spawned = null;
        foreach (SpawnMember m in Object.FindObjectsOfType(typeof(SpawnMember)))
            if (m.gameObject != unitTemplate)
                spawned = m;
        Assert.IsTrue(spawned != null && spawned.Group == (ISpawnGroup)s, "bound to the spawner");
        Assert.IsTrue(spawned.GetComponent<SpawnedObjectTracker>() == null, "no second link");
        spawned.Retire();
        Assert.AreEqual(0, s.alive);
        Assert.AreEqual(0, s.countedCost);
        Assert.AreEqual(1, cleared);
        TearDown();
    }

    static DataTable FailingTable(int id)
    {
        GameObject go = new GameObject("Unit Data " + id);
        DataTable t = go.AddComponent<DataTable>();
        t.id = id;
        t.loader = go.AddComponent<TransformResourceLoader>();
        t.loader.assetPath = "Assets/Resources/loaders/none.prefab";
        return t;
    }

    // A kind whose data failed before is named at once; one that fails while preloading is named
    // once its load has run.
    [Test]
    public IEnumerator PreloadErrorsNameTheUnitData()
    {
        DataTable failed = FailingTable(7001), failing = FailingTable(7002);
        made.Add(failed.gameObject);
        made.Add(failing.gameObject);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            IEnumerator steps = failed.LoadResources();
            while (steps.MoveNext())
            {
            }
            errors.Messages.Clear();
            WaveSpawner s = MakeSpawner(1, new SpawnEntry { time = 1000, kindA = failed, kindB = failing, countA = 1, countB = 1 });
            for (int i = 0; i < 6; ++i)
                yield return null;
            Assert.IsTrue(errors.Messages.Contains(string.Format(WaveSpawner.LoadErrorMessage, 7001)), string.Join("|", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages.Contains(string.Format(WaveSpawner.NotReadyMessage, 7002)), string.Join("|", errors.Messages.ToArray()));
            Assert.IsFalse(errors.Messages.Contains(string.Format(WaveSpawner.NotReadyMessage, 7001)), "one error per kind");
            Assert.AreEqual(0, s.nextIndex);
        }
        TearDown();
    }
}
