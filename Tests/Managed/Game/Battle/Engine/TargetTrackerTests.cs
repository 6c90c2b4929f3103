using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The own unit stands at the origin on side 0; hostiles are on side 2. Fillers are dead
// registered combatants that only bring the registry to a size.
[TestFixture]
public class TargetTrackerTests
{
    const int CombatLayer = 9;

    readonly List<GameObject> made = new List<GameObject>();
    TestTracker tracker;

    void SetUp(int fillers)
    {
        CombatantRegistry.Combatants.Clear();
        Unit.AllUnits.Clear();
        CombatantRegistry.CombatLayers = 1 << CombatLayer;
        Unit.UnitLayers = 1 << CombatLayer;
        GameObject own = Make("Own", Vector3.zero);
        Unit ownUnit = own.AddComponent<Unit>();
        ownUnit.IsAlive = true;
        tracker = own.AddComponent<TestTracker>();
        Assert.IsTrue(tracker.OwnUnit == ownUnit, "bound at creation");
        CombatantRegistry.Combatants.Add(ownUnit);
        Unit.AllUnits.Add(ownUnit);
        while (CombatantRegistry.Combatants.Count < fillers)
            CombatantRegistry.Combatants.Add(new FakeCombatant { Alive = false });
    }

    void TearDown()
    {
        foreach (GameObject go in made)
            if (go != null)
                VornaEngine.Object.DestroyImmediate(go);
        made.Clear();
        CombatantRegistry.Combatants.Clear();
        Unit.AllUnits.Clear();
        CombatantRegistry.CombatLayers = 0;
        Unit.UnitLayers = 0;
    }

    GameObject Make(string name, Vector3 position)
    {
        GameObject go = new GameObject(name);
        go.transform.position = position;
        made.Add(go);
        return go;
    }

    // A non-unit combatant without a collider, registered in front of the fillers' end.
    FakeCombatant Plain(string name, float z, int side)
    {
        FakeCombatant t = new FakeCombatant { Owner = Make(name, new Vector3(0, 0, z)), Side = side };
        CombatantRegistry.Combatants.Insert(1, t);
        return t;
    }

    Unit UnitAt(string name, float z, int side, bool withCollider)
    {
        GameObject go = Make(name, new Vector3(0, 0, z));
        go.layer = CombatLayer;
        if (withCollider)
            go.AddComponent<SphereCollider>();
        Unit u = go.AddComponent<Unit>();
        u.Side = side;
        u.IsAlive = true;
        CombatantRegistry.Combatants.Insert(1, u);
        Unit.AllUnits.Add(u);
        return u;
    }

    [Test]
    public void BelowThirtyTwoRegisteredTheListIsWalked()
    {
        SetUp(30);
        FakeCombatant near = Plain("Near", 5, 2);
        Assert.AreEqual(31, CombatantRegistry.Combatants.Count);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), near), "found without a collider");
        Plain("Extra", 7, 2);
        Assert.IsNull(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), "at 32 only physics is asked within 32");
        TearDown();
    }

    [Test]
    public void FromThirtyTwoOnALargeRadiusFallsBackToTheList()
    {
        SetUp(31);
        FakeCombatant far = Plain("Far", 80, 2);
        Assert.AreEqual(32, CombatantRegistry.Combatants.Count);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(100, tracker.IsHostileCombatant), far), "the list scan after an empty physics pass");
        Assert.IsNull(tracker.FindNearestCombatant(32, tracker.IsHostileCombatant), "not beyond a radius of 32");
        TearDown();
    }

    [Test]
    public void ThePhysicsPathSeesCollidersWithinTheRadiusOnly()
    {
        SetUp(31);
        Unit near = UnitAt("Near", 5, 2, true);
        Unit farther = UnitAt("Farther", 8, 2, true);
        UnitAt("Far", 20, 2, true);
        Plain("Closest", 1, 2);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), near));
        near.GetComponent<Collider>().enabled = false;
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), farther), "a disabled collider is skipped");
        farther.IsAlive = false;
        Assert.IsNull(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), "the dead are skipped");
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, t => true), null), "the own unit is never returned");
        TearDown();
    }

    [Test]
    public void InTheListPathAUnitBeatsANonUnitWhateverTheDistance()
    {
        SetUp(1);
        Plain("Near", 5, 2);
        Unit far = UnitAt("FarUnit", 50, 2, false);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), far));
        Unit nearer = UnitAt("NearerUnit", 40, 2, false);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), nearer), "the nearer of two units");
        UnitAt("Friend", 1, 1, false);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), nearer), "side 1 is a friend of side 0");
        TearDown();
    }

    [Test]
    public void OnEqualDistanceTheFirstRegisteredStays()
    {
        SetUp(1);
        FakeCombatant second = Plain("Second", 5, 2);
        FakeCombatant first = Plain("First", -5, 2);
        Assert.IsTrue(CombatantRegistry.Combatants.IndexOf(first) < CombatantRegistry.Combatants.IndexOf(second));
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(10, tracker.IsHostileCombatant), first));
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(float.MaxValue, tracker.IsHostileCombatant), first), "an infinite radius");
        TearDown();
    }

    [Test]
    public void AnInfiniteRadiusTakesAnyCandidate()
    {
        SetUp(1);
        FakeCombatant distant = Plain("Distant", 1e6f, 2);
        Assert.IsNull(tracker.FindNearestCombatant(100, tracker.IsHostileCombatant));
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestCombatant(float.MaxValue, tracker.IsHostileCombatant), distant));
        TearDown();
    }

    [Test]
    public void NearestUnitWalksTheLiveUnitsOrAsksPhysics()
    {
        SetUp(1);
        Unit far = UnitAt("Far", 80, 2, false);
        Unit near = UnitAt("Near", 20, 2, false);
        UnitAt("Friend", 10, 1, false);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestUnit(100, tracker.IsHostileUnit), near));
        Assert.IsNull(tracker.FindNearestUnit(10, tracker.IsHostileUnit), "the radius bounds units");
        near.IsAlive = false;
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestUnit(100, tracker.IsHostileUnit), far), "the dead are skipped");
        while (Unit.AllUnits.Count < 32)
            Unit.AllUnits.Add(far);
        Assert.IsNull(tracker.FindNearestUnit(30, tracker.IsHostileUnit), "32 units: physics only within 32");
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestUnit(100, tracker.IsHostileUnit), far), "then the list");
        Unit seen = UnitAt("Seen", 6, 2, true);
        Assert.IsTrue(ReferenceEquals(tracker.FindNearestUnit(30, tracker.IsHostileUnit), seen), "physics finds a unit with a collider");
        TearDown();
    }

    [Test]
    public void SidesFormCampsByAllButTheLowestBit()
    {
        SetUp(1);
        int[][] cases = { new[] { 1, 0 }, new[] { 2, 1 }, new[] { 3, 1 }, new[] { 0, 0 }, new[] { 4, 1 } };
        foreach (int[] c in cases)
        {
            Unit other = UnitAt("Side" + c[0], 3, c[0], false);
            Assert.AreEqual(c[1] == 1, tracker.IsHostileUnit(other), "unit of side " + c[0]);
            Assert.AreEqual(c[1] == 1, tracker.IsHostileCombatant(other), "combatant of side " + c[0]);
        }
        TearDown();
    }

    [Test]
    public void TheRelationMaskMatchesTheFirstRelationThatHolds()
    {
        SetUp(1);
        Unit own = tracker.OwnUnit;
        own.group = new List<Unit>();
        Unit mate = UnitAt("Mate", 1, 1, false);
        mate.group = own.group;
        Unit sameSide = UnitAt("SameSide", 1, 0, false);
        Unit ally = UnitAt("Ally", 1, 1, false);
        Unit enemy = UnitAt("Enemy", 1, 3, false);
        object[][] cases =
        {
            new object[] { own, 0x01 }, new object[] { mate, 0x02 }, new object[] { sameSide, 0x04 },
            new object[] { ally, 0x08 }, new object[] { enemy, 0x20 },
        };
        foreach (object[] c in cases)
        {
            Unit target = (Unit)c[0];
            int relation = (int)c[1];
            Assert.IsTrue(target.IsHostileTo(own, own.Side, relation), target.name + " matches " + relation);
            Assert.IsFalse(target.IsHostileTo(own, own.Side, 0x2F & ~relation), target.name + " only " + relation);
            Assert.IsTrue(target.IsHostileTo(own, own.Side, 0xFF), target.name + " with 0xFF");
            Assert.IsFalse(target.IsHostileTo(own, own.Side, 0), target.name + " with 0");
        }
        TearDown();
    }
}
