using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class SoldierFigureTests
{
    static Material[] Frames(int n)
    {
        GameObject probe = GameObject.CreatePrimitive(PrimitiveType.Plane);
        Material source = probe.GetComponent<Renderer>().sharedMaterial;
        Material[] m = new Material[n];
        for (int i = 0; i < n; i++)
            m[i] = new Material(source) { name = "frame" + i };
        Object.DestroyImmediate(probe);
        return m;
    }

    // A frame set whose idle and attack lists have four frames and whose other lists are empty.
    static SoldierFrameSet FrameSet()
    {
        SoldierFrameSet set = new GameObject("Frames").AddComponent<SoldierFrameSet>();
        set.lists = new SoldierFrameList[5];
        set.lists[0] = new SoldierFrameList { frames = Frames(4) };
        set.lists[2] = new SoldierFrameList { frames = Frames(4) };
        set.lists[4] = new SoldierFrameList { frames = new Material[0] };
        return set;
    }

    static Renderer Sprite(string name)
    {
        GameObject go = GameObject.CreatePrimitive(PrimitiveType.Plane);
        go.name = name;
        return go.GetComponent<Renderer>();
    }

    [Test]
    public void FramesLoopInIdleAndWalkAndStopOnTheLastOtherwise()
    {
        Assert.AreEqual(1, SoldierFigure.FrameIndex(SoldierFigure.StateIdle, 1.25f, 4));
        Assert.AreEqual(3, SoldierFigure.FrameIndex(SoldierFigure.StateAttack, 2.0f, 4));
        Assert.AreEqual(0, SoldierFigure.FrameIndex(SoldierFigure.StateAttack, 0.0f, 4));
        Assert.AreEqual(2, SoldierFigure.FrameIndex(SoldierFigure.StateHit, 0.3f, 4));
        Assert.AreEqual(3, SoldierFigure.FrameIndex(SoldierFigure.StateWalk, 0.99f, 4));
        Assert.AreEqual(0, SoldierFigure.FrameIndex(SoldierFigure.StateWalk, 1.0f, 4));
        Assert.AreEqual(0, SoldierFigure.FrameIndex(SoldierFigure.StateFall, -1.0f, 3));
    }

    [Test]
    public void AStateWithFramesShowsTheSpritesAndOneWithoutHidesThem()
    {
        SoldierFigure f = new GameObject("Figure").AddComponent<SoldierFigure>();
        f.spriteA = Sprite("A");
        f.spriteB = Sprite("B");
        SoldierFrameSet set = FrameSet();
        f.Setup(null, set, null);
        f.SetState(SoldierFigure.StateAttack);
        Assert.IsTrue(f.spriteA.enabled && f.spriteB.enabled, "one layer with frames shows both renderers");
        Assert.IsTrue(f.spriteA.sharedMaterial == set.lists[2].frames[0], "frame 0 of the attack list");
        f.stateElapsed = 2.0f;
        f.UpdateFrames();
        Assert.IsTrue(f.spriteA.sharedMaterial == set.lists[2].frames[3], "without a manager the elapsed time stays");
        f.SetState(SoldierFigure.StateHit);
        Assert.IsFalse(f.spriteA.enabled || f.spriteB.enabled, "an empty list: sprites hidden");
        f.SetState(SoldierFigure.StateWalk);
        Assert.IsFalse(f.spriteA.enabled, "no list: sprites hidden");
        Assert.AreEqual(5, f.boneAttachments.Length);
        Object.DestroyImmediate(f.spriteA.gameObject);
        Object.DestroyImmediate(f.spriteB.gameObject);
        Object.DestroyImmediate(f.gameObject);
        Object.DestroyImmediate(set.gameObject);
    }

    [Test]
    public void APausedBattleClockKeepsTheFrame()
    {
        BattleFlowManager m = new GameObject("Clock").AddComponent<BattleFlowManager>();
        m.enabled = false;
        m.SetPaused(true);
        SoldierGroup g = new GameObject("G").AddComponent<SoldierGroup>();
        g.battleManager = m;
        SoldierFigure f = new GameObject("Figure").AddComponent<SoldierFigure>();
        f.spriteA = Sprite("A");
        SoldierFrameSet set = FrameSet();
        f.Setup(g, set, null);
        Assert.IsTrue(f.transform.parent == g.transform);
        f.SetState(SoldierFigure.StateIdle);
        f.stateElapsed = 0.5f;
        f.UpdateFrames();
        f.UpdateFrames();
        Assert.AreEqual(0.5f, f.stateElapsed);
        Assert.IsTrue(f.spriteA.sharedMaterial == set.lists[0].frames[2]);
        Object.DestroyImmediate(f.spriteA.gameObject);
        Object.DestroyImmediate(g.gameObject);
        Object.DestroyImmediate(set.gameObject);
        m.SetPaused(false);
        Object.DestroyImmediate(m.gameObject);
        Time.timeScale = 1.0f;
    }

    [Test]
    public void ReleasableEntriesYieldTheDefinitionOnce()
    {
        SoldierFigure f = new GameObject("Figure").AddComponent<SoldierFigure>();
        DataTable entry = new GameObject("Entry").AddComponent<DataTable>();
        f.Character = new CharAttrib { record = entry };
        f.modelAvailable = true;
        List<DataTable> first = new List<DataTable>(f.ReleasableEntries);
        List<DataTable> second = new List<DataTable>(f.ReleasableEntries);
        Assert.AreEqual(1, first.Count);
        Assert.IsTrue(first[0] == entry);
        Assert.AreEqual(0, second.Count);
        Assert.IsFalse(f.modelAvailable);
        Object.DestroyImmediate(f.gameObject);
        Object.DestroyImmediate(entry.gameObject);
    }

    static SoldierGroup SquadWithFigures(int troops, out SoldierFigure prefab)
    {
        prefab = new GameObject("FigurePrefab").AddComponent<SoldierFigure>();
        SoldierGroup g = new GameObject("Squad").AddComponent<SoldierGroup>();
        g.leaderPrefab = prefab;
        g.soldierPrefab = prefab;
        g.Character = Squads.Commander("S");
        g.SetStats(Squads.Stats(troops, 0, 0, 0, 0, 100));
        g.StartBattle();
        return g;
    }

    static int Count(SoldierGroup g, System.Predicate<SoldierFigure> p)
    {
        return g.figures.FindAll(p).Count;
    }

    [Test]
    public void SquadsStandInFormationAndTheRearFallsFirst()
    {
        SoldierFigure prefab;
        SoldierGroup g = SquadWithFigures(1000, out prefab);
        Assert.AreEqual(9, g.figures.Count);
        Assert.AreEqual(new Vector3(0, 0, 0), g.figures[0].LocalPosition);
        Assert.AreEqual(new Vector3(-3.5f, 0, 0), g.figures[1].LocalPosition);
        Assert.AreEqual(new Vector3(3.5f, 0, 0), g.figures[2].LocalPosition);
        Assert.AreEqual(new Vector3(0, 0, -2), g.figures[3].LocalPosition);
        Assert.AreEqual(new Vector3(3.5f, 0, -4), g.figures[8].LocalPosition);
        Assert.IsTrue(g.figures[0].Character == g.Character, "the leader shows the commander");
        Assert.IsTrue(g.figures[1].Character != g.Character);
        Assert.AreEqual(CharAttrib.SlotCount, g.figures[1].Character.equipment.Length);

        g.ApplyDamage(null, 0, 500);
        Assert.AreEqual(500, g.Troops);
        Assert.AreEqual(SoldierGroup.StateHit, g.groupState);
        Assert.AreEqual(3, Count(g, f => f.State == SoldierFigure.StateFall));
        for (int i = 6; i < 9; i++)
            Assert.AreEqual(SoldierFigure.StateFall, g.figures[i].State, "rear figure " + i);
        g.SetFiguresState(SoldierFigure.StateIdle);
        Assert.AreEqual(SoldierFigure.StateFall, g.figures[8].State, "the fallen stay down");
        g.RemoveFallenFigures();
        Assert.AreEqual(6, Count(g, f => f.IsActive));

        g.ApplyDamage(null, 0, 499);
        Assert.AreEqual(4, Count(g, f => f.IsActive && f.State != SoldierFigure.StateFall));
        Assert.IsTrue(g.figures[0].State != SoldierFigure.StateFall, "the leader stands longest");
        g.ApplyDamage(null, 0, 5);
        Assert.IsTrue(g.Defeated);
        Assert.AreEqual(SoldierGroup.StateDefeated, g.groupState);
        Assert.AreEqual(0, Count(g, f => f.IsActive && f.State != SoldierFigure.StateFall));

        g.SetStats(Squads.Stats(1000, 0, 0, 0, 0, 100));
        g.StartBattle();
        Assert.AreEqual(9, g.figures.Count, "figures are reused");
        Assert.AreEqual(9, Count(g, f => f.IsActive && f.State == SoldierFigure.StateIdle));
        Object.DestroyImmediate(g.gameObject);
        Object.DestroyImmediate(prefab.gameObject);
    }

    [Test]
    public void ClosingRanksWalksTheFiguresToTheirNewRows()
    {
        SoldierFigure prefab;
        SoldierGroup g = SquadWithFigures(1000, out prefab);
        g.figures[0].SetActive(false);
        Assert.IsTrue(g.CloseRanks());
        Assert.AreEqual(0, g.figures[3].Row, "figure 3 moves up into column 0's first row");
        Assert.AreEqual(SoldierFigure.StateWalk, g.figures[3].State);
        Assert.AreEqual(0, g.figures[1].Row);
        Assert.AreEqual(SoldierFigure.StateIdle, g.figures[1].State);
        Assert.IsFalse(g.CloseRanks(), "nothing left to close");
        g.groupState = SoldierGroup.StateRegrouping;
        g.UpdateRegroup();
        Object.DestroyImmediate(g.gameObject);
        Object.DestroyImmediate(prefab.gameObject);
    }
}
