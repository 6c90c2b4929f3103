using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class SoldierGroupPresentationTests
{
    class Scene
    {
        public BattleFlowManager Manager;
        public SoldierGroup Squad;
        public GUITexture Portrait;
        public GUITexture Other;
        public GUITexture Turn;
        public TextMesh Prefab;

        public void Destroy()
        {
            Object.DestroyImmediate(Squad.gameObject);
            Object.DestroyImmediate(Turn.gameObject);
            Object.DestroyImmediate(Prefab.gameObject);
            Object.DestroyImmediate(Manager.gameObject);
        }
    }

    static Scene Make()
    {
        Scene s = new Scene();
        s.Manager = new GameObject("Manager").AddComponent<BattleFlowManager>();
        s.Manager.enabled = false;
        s.Prefab = new GameObject("Popup").AddComponent<TextMesh>();
        s.Manager.damageNumberPrefab = s.Prefab;
        s.Turn = new GameObject("Turn").AddComponent<GUITexture>();
        s.Manager.turnFrames = new[] { s.Turn };
        s.Squad = new GameObject("Squad").AddComponent<SoldierGroup>();
        GameObject hud = new GameObject("Hud");
        hud.transform.parent = s.Squad.transform;
        s.Portrait = new GameObject("Portrait").AddComponent<GUITexture>();
        s.Portrait.transform.parent = hud.transform;
        s.Other = new GameObject("Other").AddComponent<GUITexture>();
        s.Other.transform.parent = hud.transform;
        s.Squad.hudRoot = hud;
        s.Squad.portrait = s.Portrait;
        s.Squad.portraitColour = new Color(1, 0.8f, 0.6f, 1);
        s.Squad.battleManager = s.Manager;
        s.Squad.Character = Squads.Commander("S");
        s.Squad.SetStats(Squads.Stats(1000, 0, 0, 0, 0, 100));
        s.Squad.StartBattle();
        return s;
    }

    static int Popups(SoldierGroup g)
    {
        return g.GetComponentsInChildren<TextMesh>().Length;
    }

    [Test]
    public void AMeleeAttackerSteps()
    {
        Scene s = Make();
        SoldierGroup other = Squads.Make("T", Squads.Stats(1000, 0, 0, 0, 0, 100), true);
        other.Position = new Vector3(10, 0, 0);
        s.Squad.target = other;
        s.Squad.PlayAttackPhase(true, 0);
        Assert.IsTrue(s.Squad.IsAttackPhaseDone(true, 0, 0.0f), "an advance of 0.01 takes one step");
        Assert.AreEqual(0.01f, s.Squad.Position.x);
        s.Squad.Position = new Vector3(50, 0, 0);
        Assert.IsFalse(s.Squad.IsAttackPhaseDone(true, 5, 0.0f), "the way back takes steps");
        Assert.IsTrue(s.Squad.Position.x < 50);
        Squads.Destroy(other);
        s.Destroy();
    }

    [Test]
    public void HitsShowTheirAmountAndADefeatGreysThePanel()
    {
        Scene s = Make();
        Assert.AreEqual(new Color(0.5f, 0.5f, 0.5f, 0.5f), s.Other.color, "the panel at battle start");
        Assert.AreEqual(new Color(1, 0.8f, 0.6f, 1), s.Portrait.color, "the portrait keeps its colour");
        Assert.AreEqual(new Color(0.5f, 0.5f, 0.5f, 0.5f), s.Turn.color);
        s.Squad.ApplyDamage(null, 0, 0);
        Assert.AreEqual(0, Popups(s.Squad), "no number for nothing");
        s.Squad.ApplyDamage(null, SoldierGroup.CriticalFlag | 50, 50);
        Assert.AreEqual(1, Popups(s.Squad), "the critical uses the normal popup without a critical one");
        Assert.AreEqual("50", s.Squad.GetComponentsInChildren<TextMesh>()[0].text);
        Assert.AreEqual(950, s.Squad.Troops);
        Assert.AreEqual(SoldierGroup.StateHit, s.Squad.groupState);
        s.Squad.ApplyDamage(null, SoldierGroup.DestroyedFlag | 2000, 2000);
        Assert.IsTrue(s.Squad.Defeated);
        Assert.AreEqual(0, s.Squad.Troops);
        Assert.AreEqual(SoldierGroup.StateDefeated, s.Squad.groupState);
        Assert.AreEqual(new Color(0.25f, 0.25f, 0.25f, 0.5f), s.Other.color);
        Assert.AreEqual(new Color(0.5f, 0.4f, 0.3f, 1), s.Portrait.color);
        Assert.AreEqual(new Color(0.25f, 0.25f, 0.25f, 0.5f), s.Turn.color);
        s.Squad.ApplyDamage(null, 5, 5);
        Assert.AreEqual(2, Popups(s.Squad), "a defeated squad shows nothing more");
        s.Manager.ResetBattle();
        s.Destroy();
    }

    [Test]
    public void ARangedAttackerAndTheDefenderFinishTheirQuickPhasesAtOnce()
    {
        Scene s = Make();
        DataTable bow = new GameObject("Bow").AddComponent<DataTable>();
        bow.kind = 3;
        s.Squad.Character.record = bow;
        SoldierGroup other = Squads.Make("T", Squads.Stats(1000, 0, 0, 0, 0, 100), true);
        other.Position = new Vector3(10, 0, 0);
        s.Squad.target = other;
        other.target = s.Squad;
        foreach (int phase in new[] { 0, 2, 3, 5, 6 })
            Assert.IsTrue(s.Squad.IsAttackPhaseDone(true, phase, 0.0f), "attacker phase " + phase);
        foreach (int phase in new[] { 0, 1, 2, 3, 5, 6 })
            Assert.IsTrue(other.IsAttackPhaseDone(false, phase, 0.0f), "defender phase " + phase);
        Assert.IsFalse(s.Squad.IsAttackPhaseDone(true, 1, 0.5f), "the strike lasts over 0.5 s");
        Assert.IsTrue(s.Squad.IsAttackPhaseDone(true, 1, 0.51f));
        Assert.IsFalse(other.IsAttackPhaseDone(false, 4, 0.5f), "so does the hit");
        Assert.IsTrue(other.IsAttackPhaseDone(false, 4, 0.51f));
        Assert.IsTrue(s.Squad.IsAttackPhaseDone(true, 9, 0.0f), "an unknown phase counts as done");
        other.Position = new Vector3(1, 0, 0);
        other.PlayAttackPhase(false, 3);
        other.Position = new Vector3(7, 0, 0);
        other.PlayAttackPhase(false, 4);
        Assert.AreEqual(new Vector3(1, 0, 0), other.Position, "the defender back where it was hit");
        Squads.Destroy(other, bow);
        s.Destroy();
    }

    static int CopiesOf(Projectile prefab)
    {
        int n = 0;
        foreach (Object o in Object.FindObjectsOfType(typeof(Projectile)))
            if (((Projectile)o).Source == prefab && o != prefab)
                n++;
        return n;
    }

    [Test]
    public IEnumerator EveryFigureShootsAndTheImpactHoldsTheStrike()
    {
        Scene s = Make();
        SoldierFigure figurePrefab = new GameObject("FigurePrefab").AddComponent<SoldierFigure>();
        s.Squad.leaderPrefab = figurePrefab;
        s.Squad.soldierPrefab = figurePrefab;
        s.Squad.StartBattle();
        Assert.AreEqual(9, s.Squad.figures.Count);
        Projectile shot = new GameObject("Shot").AddComponent<Projectile>();
        shot.gameObject.AddComponent<Rigidbody>().useGravity = false;
        shot.LaunchVelocity = new Vector3(0, 0, 20);
        GameObject impact = new GameObject("Impact");
        impact.AddComponent<ImpactAttachMarker>();
        s.Squad.attackEffects = new AttackEffectSet { projectilePrefab = shot, impactPrefab = impact.transform };
        SoldierGroup other = Squads.Make("T", Squads.Stats(1000, 0, 0, 0, 0, 100), true);
        other.Position = new Vector3(30, 0, 0);
        s.Squad.target = other;
        shot.PoolLimit = 9;
        Projectile.CreatePool();
        s.Squad.PlayAttackPhase(true, 2);
        Assert.AreEqual(9, CopiesOf(shot), "one shot per standing figure");
        Assert.IsTrue(s.Squad.ImpactPending);
        Assert.AreEqual(1, other.transform.childCount, "the marked impact sits on the target itself");
        Assert.IsFalse(s.Squad.IsAttackPhaseDone(true, 2, 0.29f));
        Assert.IsTrue(s.Squad.IsAttackPhaseDone(true, 2, 0.3f));
        s.Squad.PlayAttackPhase(true, 3);
        Assert.IsFalse(s.Squad.ImpactPending);
        Assert.IsTrue(s.Squad.IsAttackPhaseDone(true, 2, 0.0f), "no impact pending: done at once");
        float shotAt = Time.time;
        for (int i = 0; i < 600 && Time.time < shotAt + 0.6f; i++)
            yield return null;
        List<Projectile> parked;
        Assert.IsTrue(Projectile.Pool.TryGetValue(shot, out parked) && parked.Count == 9, "each goes back to the pool after its flight");
        Projectile again = Projectile.Spawn(shot, Vector3.zero, Quaternion.identity);
        Assert.IsTrue(parked.Count == 8 && again.Source == shot && again.gameObject.active, "and is handed out again");
        Projectile.ClearPool();
        s.Manager.ResetBattle();
        Squads.Destroy(other, shot, impact.transform, figurePrefab, again);
        s.Destroy();
    }
}
