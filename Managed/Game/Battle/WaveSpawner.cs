using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// Fills the battle field from a timed wave schedule: each due entry spawns when the caps leave
// room, at the spawn point scored best; spawned units and objects are counted until they go.
public class WaveSpawner : MonoBehaviour, IObjectSpawner, ISpawnGroup
{
    public const string NoSpawnPointsMessage = "WaveSpawner {0}: no spawn points, its entries spawn nothing";
    public const string LoadErrorMessage = "WaveSpawner: the unit data {0} failed to load";
    public const string NotReadyMessage = "WaveSpawner: the unit data {0} is not ready after loading";

    // The stage being played; none keeps the scene's own wave set.
    public static IWaveStage Stage;
    // Layers whose colliders keep a special object away.
    public static int ObstacleLayers;

    public SubWaveSpawner subSpawnerPrefab;
    public GameObject unitPrefab;
    public GameObject altUnitPrefab;
    public GameObject specialPrefab;
    // The battle HUD; it offers IWaveHud.
    public MonoBehaviour hud;
    public WaveSet waveSet;
    public WaveSpawner parent;
    public SpawnPoint[] spawnPoints;
    public event Action AllSpawned;
    public event Action UnitRemoved;
    public event Action AllCleared;
    public event Action AltUnitSpawning;
    public bool reportsToHud;
    public float elapsed;
    public int nextIndex;
    public int countedAlive, countedCost;
    public int alive, aliveCost;
    public int countedOthers, others;
    public int spawnedTotal;

    int total;
    bool cleared;
    bool registeringOther;
    int registeringCost;
    SubWaveSpawner registeringCarrier;
    readonly Dictionary<Component, int> unitCosts = new Dictionary<Component, int>();
    readonly Dictionary<Component, SubWaveSpawner> carried = new Dictionary<Component, SubWaveSpawner>();
    readonly HashSet<Component> otherTrackers = new HashSet<Component>();

    protected virtual void Awake()
    {
        spawnPoints = GetComponentsInChildren<SpawnPoint>(true);
        if (subSpawnerPrefab != null)
        {
            unitPrefab = subSpawnerPrefab.unitPrefab;
            altUnitPrefab = subSpawnerPrefab.altUnitPrefab;
            specialPrefab = subSpawnerPrefab.specialPrefab;
        }
        elapsed = 0;
        nextIndex = 0;
        countedAlive = countedCost = alive = aliveCost = countedOthers = others = spawnedTotal = 0;
    }

    protected virtual IEnumerator Start()
    {
        elapsed = 0;
        nextIndex = 0;
        if (!reportsToHud)
            yield break;
        if (spawnPoints == null || spawnPoints.Length == 0)
            Debug.LogError(string.Format(NoSpawnPointsMessage, name));
        foreach (SpawnPoint p in spawnPoints)
            p.gameObject.active = false;
        IWaveStage stage = Stage;
        if (stage != null && !string.IsNullOrEmpty(stage.WaveObjectName))
        {
            GameObject found = GameObject.Find(stage.WaveObjectName);
            if (found == null && !string.IsNullOrEmpty(stage.WaveLevelName))
            {
                Application.LoadLevelAdditive(stage.WaveLevelName);
                yield return null;
                found = GameObject.Find(stage.WaveObjectName);
            }
            WaveSet staged = found != null ? found.GetComponent<WaveSet>() : null;
            if (staged != null)
                waveSet = staged;
        }
        IWaveHud counters = Hud();
        if (counters == null || waveSet == null)
            yield break;
        SpawnEntry[] entries = waveSet.entries ?? new SpawnEntry[0];
        foreach (SpawnEntry e in entries)
            foreach (DataTableBase kind in new[] { e.kindA, e.kindB })
            {
                IEnumerator steps = Preload(kind);
                while (steps.MoveNext())
                    yield return steps.Current;
            }
        total = 0;
        int lastWave = 0;
        foreach (SpawnEntry e in entries)
        {
            total += e.Count;
            lastWave = Mathf.Max(lastWave, e.wave);
        }
        int resume = Mathf.Min(stage != null ? stage.ResumeWave : 0, lastWave);
        spawnedTotal = 0;
        if (resume > 0)
        {
            int passed = 0;
            for (int i = 0; i < entries.Length; ++i)
            {
                if (entries[i].wave == resume)
                {
                    nextIndex = i;
                    spawnedTotal = passed;
                    break;
                }
                passed += entries[i].Count;
            }
        }
        counters.SetUnitCounter(Mathf.Max(1, spawnedTotal), total);
        counters.SetWaveCounter(Mathf.Max(1, resume), lastWave);
    }

    static IEnumerator Preload(DataTableBase kind)
    {
        DataTable table = kind as DataTable;
        if (table == null || table.loader == null)
            yield break;
        if (table.loader.GetState().state == ResourceLoaderState.Failed)
        {
            Debug.LogError(string.Format(LoadErrorMessage, table.id));
            yield break;
        }
        if (!table.IsLoading() && !table.IsFinished())
        {
            IEnumerator steps = table.LoadResources();
            while (steps.MoveNext())
                yield return steps.Current;
        }
        if (!table.IsLoaded())
            Debug.LogError(string.Format(NotReadyMessage, table.id));
    }

    IWaveHud Hud()
    {
        return hud as IWaveHud;
    }

    void Update()
    {
        Tick();
    }

    public void Tick()
    {
        bool held = false, spawned = false;
        if (!IsScheduleDone())
        {
            SpawnEntry entry = waveSet.entries[nextIndex];
            if (elapsed >= entry.time)
            {
                if (CanSpawn(entry))
                {
                    Spawn(entry);
                    ++nextIndex;
                    spawned = true;
                }
                else
                {
                    held = true;
                }
            }
        }
        if (!held)
            elapsed += Time.deltaTime;
        if (spawned && IsScheduleDone())
            OnAllSpawned();
    }

    public bool IsScheduleDone()
    {
        return waveSet == null || waveSet.entries == null || nextIndex >= waveSet.entries.Length;
    }

    public bool CanSpawn(SpawnEntry entry)
    {
        int cap = entry.maxAlive != 0 ? entry.maxAlive : waveSet.maxAlive;
        int costCap = entry.maxCost != 0 ? entry.maxCost : waveSet.maxCost;
        return countedAlive + entry.Count <= cap &&
               countedCost + entry.countA * entry.costA + entry.countB * entry.costB <= costCap;
    }

    // The distance part of a spawn point's score: a penalty inside the 19 by 23 box around the
    // reference position, growing towards its centre, and a smaller one far outside it.
    public static float DistanceScore(Vector3 d)
    {
        float ax = Mathf.Abs(d.x) / 19 - 1, az = Mathf.Abs(d.z) / 23 - 1;
        if (ax > 0 || az > 0)
        {
            ax = Mathf.Max(ax - 1, 0);
            az = Mathf.Max(az - 1, 0);
        }
        else
        {
            ax = 2 - 8 * ax;
            az = 2 - 8 * az;
        }
        return ax * ax + az * az;
    }

    public float Score(SpawnPoint p, Vector3 reference, float pointLoad)
    {
        float l = p.GetLoad() - pointLoad;
        return DistanceScore(p.transform.position - reference) + l * l * 1.5f + VornaEngine.Random.value;
    }

    Vector3 ReferencePosition()
    {
        IWaveHud counters = Hud();
        Transform player = counters != null ? counters.GetTrackedPlayer() : null;
        return player != null ? player.position : Vector3.zero;
    }

    public void Spawn(SpawnEntry entry)
    {
        int n = entry.Count;
        if (n < 1 && !entry.spawnSpecial && entry.subWaveSet == null)
            return;
        Vector3 reference = ReferencePosition();
        SpawnPoint chosen = null;
        float best = float.MaxValue;
        if (spawnPoints != null)
            foreach (SpawnPoint p in spawnPoints)
            {
                if (p == null)
                    continue;
                float score = Score(p, reference, entry.pointLoad);
                if (chosen == null || score < best)
                {
                    chosen = p;
                    best = score;
                }
            }
        if (chosen == null)
            return;
        IWaveHud counters = Hud();
        if (reportsToHud && counters != null)
        {
            spawnedTotal += n;
            counters.SetUnitCounter(spawnedTotal, total);
            if (entry.wave > 0)
                counters.SetWaveCounter(entry.wave, LastWave());
        }
        chosen.SetLoad(chosen.GetLoad() + (n < 2 ? 1 : 2));
        SubWaveSpawner sub = null;
        if (entry.subWaveSet != null && subSpawnerPrefab != null)
        {
            sub = (SubWaveSpawner)Instantiate(subSpawnerPrefab);
            sub.transform.parent = transform;
            sub.hud = hud;
            sub.spawnPoints = spawnPoints;
            sub.parent = this;
            sub.waveSet = entry.subWaveSet;
            sub.reportsToHud = false;
        }
        List<ISpawnedUnit> squad = n > 1 ? new List<ISpawnedUnit>() : null;
        for (int i = 0; i < n; ++i)
        {
            bool first = i < entry.countA;
            SpawnUnit(chosen, reference, first ? entry.kindA : entry.kindB, first ? entry.costA : entry.costB, squad, sub);
        }
        if (entry.spawnSpecial)
            PlaceSpecial(chosen, entry.specialPayload);
    }

    int LastWave()
    {
        int last = 0;
        foreach (SpawnEntry e in waveSet.entries)
            last = Mathf.Max(last, e.wave);
        return last;
    }

    void SpawnUnit(SpawnPoint at, Vector3 reference, DataTableBase kind, int cost, List<ISpawnedUnit> squad, SubWaveSpawner sub)
    {
        Vector3 position = at.GetRandomPoint();
        float angle = Mathf.Atan2(position.x - reference.x, position.z - reference.z) * (float)(180.0 / System.Math.PI);
        Quaternion rotation = Quaternion.Euler(0, angle, 0);
        GameObject prefab = unitPrefab;
        DataTable table = kind as DataTable;
        if (table != null && table.loader != null)
        {
            if (AltUnitSpawning != null)
                AltUnitSpawning();
            prefab = altUnitPrefab;
        }
        if (prefab == null)
            return;
        GameObject unit = (GameObject)Instantiate(prefab, position, rotation);
        ISpawnedUnit parts = Find<ISpawnedUnit>(unit);
        if (parts != null)
        {
            parts.SetUnitData(kind);
            if (squad != null)
            {
                parts.JoinSquad(squad);
                squad.Add(parts);
            }
        }
        registeringCost = cost;
        registeringCarrier = sub;
        SpawnMember member = unit.GetComponent<SpawnMember>();
        if (member != null)
            member.Bind(this, cost);
        else
            (unit.GetComponent<SpawnedObjectTracker>() ?? unit.AddComponent<SpawnedObjectTracker>()).Attach(this);
        registeringCarrier = null;
        registeringCost = 0;
        // An inactive template keeps its copies waiting until they are placed and counted.
        if (!unit.active)
            unit.active = true;
    }

    void PlaceSpecial(SpawnPoint at, VornaEngine.Object payload)
    {
        if (specialPrefab == null)
            return;
        BoxCollider box = specialPrefab.GetComponent<BoxCollider>();
        float radius = box != null ? box.size.magnitude * 0.71f : 0;
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            Vector3 position = at.GetRandomPoint();
            if (Physics.CheckSphere(position, radius, ObstacleLayers))
                continue;
            GameObject special = (GameObject)Instantiate(specialPrefab, position, Quaternion.Euler(0, VornaEngine.Random.Range(0.0f, 360.0f), 0));
            ISpawnPayload target = Find<ISpawnPayload>(special);
            if (target != null)
                target.SetPayload(payload);
            SpawnedObjectTracker link = special.GetComponent<SpawnedObjectTracker>() ?? special.AddComponent<SpawnedObjectTracker>();
            registeringOther = true;
            link.Attach(this);
            registeringOther = false;
            return;
        }
    }

    static T Find<T>(GameObject go) where T : class
    {
        foreach (Component c in go.GetComponents<Component>())
        {
            T t = c as T;
            if (t != null)
                return t;
        }
        return null;
    }

    public virtual void ResetSchedule()
    {
        elapsed = 0;
        nextIndex = 0;
        cleared = false;
    }

    protected void RaiseAllSpawned()
    {
        if (AllSpawned != null)
            AllSpawned();
    }

    public virtual void OnAllSpawned()
    {
        RaiseAllSpawned();
        // An entry may have spawned nothing: the field is clear already.
        if (countedAlive < 1)
            RaiseCleared();
    }

    void RaiseCleared()
    {
        if (cleared)
            return;
        cleared = true;
        if (AllCleared != null)
            AllCleared();
    }

    public void Register(Component tracker, bool live)
    {
        if (registeringOther)
        {
            otherTrackers.Add(tracker);
            OnOtherSpawned(tracker, true);
            return;
        }
        Counted(tracker, registeringCost);
    }

    public void Unregister(Component tracker, bool live)
    {
        if (otherTrackers.Remove(tracker))
        {
            OnOtherRemoved(tracker, true);
            return;
        }
        Gone(tracker);
    }

    public void CountMember(SpawnMember member, int weight)
    {
        Counted(member, weight);
    }

    public void MemberGone(SpawnMember member, bool retired)
    {
        Gone(member);
    }

    void Counted(Component link, int cost)
    {
        unitCosts[link] = cost;
        if (registeringCarrier != null)
        {
            carried[link] = registeringCarrier;
            registeringCarrier.AttachCarrier();
        }
        OnUnitSpawned(link, true);
    }

    void Gone(Component link)
    {
        if (!unitCosts.ContainsKey(link))
            return;
        SubWaveSpawner sub;
        if (carried.TryGetValue(link, out sub))
        {
            carried.Remove(link);
            if (sub != null)
                sub.ReleaseCarrier();
        }
        OnUnitRemoved(link, true);
        unitCosts.Remove(link);
    }

    public int CostOf(object unit)
    {
        Component c = unit as Component;
        int cost;
        return c != null && unitCosts.TryGetValue(c, out cost) ? cost : 0;
    }

    public void OnUnitSpawned(object unit, bool counted)
    {
        OnUnitSpawned(unit, counted, CostOf(unit));
    }

    void OnUnitSpawned(object unit, bool counted, int cost)
    {
        if (counted)
        {
            countedAlive += 1;
            countedCost += cost;
        }
        alive += 1;
        aliveCost += cost;
        if (parent != null)
            parent.OnUnitSpawned(unit, counted && waveSet != null && waveSet.propagate, cost);
    }

    public virtual void OnUnitRemoved(object unit, bool counted)
    {
        OnUnitRemoved(unit, counted, CostOf(unit));
    }

    protected void OnUnitRemoved(object unit, bool counted, int cost)
    {
        alive -= 1;
        aliveCost -= cost;
        if (counted)
        {
            countedAlive -= 1;
            countedCost -= cost;
        }
        if (parent != null)
            parent.OnChildUnitRemoved(unit, counted && waveSet != null && waveSet.propagate, cost);
        if (countedAlive < 1 && IsScheduleDone())
            RaiseCleared();
        else if (UnitRemoved != null)
            UnitRemoved();
    }

    // A removal reported by a child spawner, with the cost the child knew.
    protected virtual void OnChildUnitRemoved(object unit, bool counted, int cost)
    {
        OnUnitRemoved(unit, counted, cost);
    }

    public void OnOtherSpawned(object other, bool counted)
    {
        others += 1;
        if (counted)
            countedOthers += 1;
        if (parent != null)
            parent.OnOtherSpawned(other, counted && waveSet != null && waveSet.propagate);
    }

    public virtual void OnOtherRemoved(object other, bool counted)
    {
        others -= 1;
        if (counted)
            countedOthers -= 1;
        if (parent != null)
            parent.OnOtherRemoved(other, counted && waveSet != null && waveSet.propagate);
    }
}
