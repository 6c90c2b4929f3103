using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Projectiles touching combatants: piercing, the support kinds, refusals, expiry and the pool.
[TestFixture]
public class ProjectileTests
{
    const int UnitLayer = 10;

    readonly List<Component> made = new List<Component>();

    T Made<T>(T c) where T : Component
    {
        made.Add(c);
        return c;
    }

    // Every hit may be critical (at least one in a hundred): the cases count exact damage, so the
    // draws start from one seed whatever ran before.
    TestCharacter Fighter(string name, int side, Vector3 position)
    {
        Random.seed = 1;
        TestCharacter c = Made(Battlers.Character(name, 1000, 0));
        c.gameObject.layer = UnitLayer;
        c.transform.position = position;
        c.gameObject.AddComponent<CharacterController>();
        c.gameObject.AddComponent<Rigidbody>().isKinematic = true;
        c.Definition = new TestUnitDefinition();
        c.Base.Attack = 100;
        c.Unit.Side = side;
        c.Unit.Start();
        CombatantRegistry.CombatLayers |= 1 << UnitLayer;
        return c;
    }

    Projectile Prefab(string name)
    {
        GameObject go = new GameObject(name);
        Rigidbody body = go.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.isKinematic = true;
        Projectile p = Made(go.AddComponent<Projectile>());
        p.Lifetime = 10;
        return p;
    }

    ActionData Info()
    {
        return Made(new GameObject("Projectile Action").AddComponent<ActionData>());
    }

    void Clear()
    {
        Projectile.ClearPool();
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(made.ToArray());
        made.Clear();
    }

    static ActionEvent Hit(ActionEventType kind)
    {
        return new ActionEvent { Type = (int)kind, DamageKind = 1 };
    }

    static Collider ColliderOf(Component c)
    {
        return c.GetComponent<Collider>();
    }

    [Test]
    public IEnumerator APiercingProjectileHitsEachUnitOncePerFlight()
    {
        TestCharacter archer = Fighter("Archer", 0, new Vector3(0, 0, -20));
        TestCharacter a = Fighter("First", 2, new Vector3(0, 0, 5));
        TestCharacter b = Fighter("Second", 2, new Vector3(0, 0, 9));
        Projectile p = Made(Projectile.Spawn(Prefab("Arrow"), Vector3.zero, Quaternion.identity));
        p.PiercesUnits = true;
        p.Launch(archer.Unit, Info(), Hit(ActionEventType.HitNearest), Battlers.Stats(100, 100, 0), Vector3.zero);
        Assert.IsFalse(p.enabled, "idle until something touches it");

        p.Consider(ColliderOf(a));
        p.Consider(ColliderOf(a));
        Assert.IsTrue(p.enabled, "a touch wakes it");
        yield return null;
        yield return null;
        Assert.AreEqual(100000 - 10000, a.Hp, "first unit hit once");
        p.Consider(ColliderOf(a));
        Assert.IsFalse(p.enabled, "an already hit unit is no new touch");
        p.Consider(ColliderOf(b));
        yield return null;
        p.Consider(ColliderOf(a));
        p.Consider(ColliderOf(b));
        yield return null;
        Assert.AreEqual(100000 - 10000, a.Hp, "first unit still hit once");
        Assert.AreEqual(100000 - 10000, b.Hp, "second unit hit once");
        Assert.IsTrue(p != null && p.gameObject.active, "a piercing projectile flies on");
        Clear();
    }

    [Test]
    public IEnumerator ANonPiercingProjectileFinishesOnItsFirstUnitAndSpawnsItsImpact()
    {
        TestCharacter archer = Fighter("Archer", 0, new Vector3(0, 0, -20));
        TestCharacter a = Fighter("Target", 2, new Vector3(0, 0, 5));
        Projectile prefab = Prefab("Bolt");
        Transform impact = Made(new GameObject("Bolt Impact").transform);
        prefab.ImpactEffect = impact;
        Projectile p = Projectile.Spawn(prefab, new Vector3(1, 2, 3), Quaternion.identity);
        p.Launch(archer.Unit, Info(), Hit(ActionEventType.HitNearest), Battlers.Stats(100, 100, 0), Vector3.zero);
        p.Consider(ColliderOf(a));
        yield return null;
        yield return null;
        Assert.IsTrue(p == null, "finished and destroyed without a pool");
        Assert.AreEqual(100000 - 10000, a.Hp, "hit");
        GameObject copy = GameObject.Find("Bolt Impact(Clone)");
        Assert.IsTrue(copy != null, "impact spawned");
        Assert.AreEqual(new Vector3(1, 2, 3), copy.transform.position, "at the projectile");
        Object.Destroy(copy);
        Clear();
    }

    [Test]
    public IEnumerator TheSupportKindsForOneTargetStopPiercing()
    {
        ActionEventType[] kinds = { ActionEventType.HealNearest, ActionEventType.AddStatusNearest, ActionEventType.DispelNearest };
        foreach (ActionEventType kind in kinds)
        {
            TestCharacter healer = Fighter("Healer", 0, new Vector3(0, 0, -20));
            TestCharacter friend = Fighter("Friend", 0, new Vector3(0, 0, 5));
            ActionData info = Info();
            info.TargetRelation = 0x04;
            Projectile p = Projectile.Spawn(Prefab("Support"), Vector3.zero, Quaternion.identity);
            p.PiercesUnits = true;
            p.Launch(healer.Unit, info, Hit(kind), null, Vector3.zero);
            p.Consider(ColliderOf(friend));
            yield return null;
            yield return null;
            Assert.IsTrue(p == null, kind + ": finished on the first target");
            Assert.AreEqual(100000, friend.Hp, kind + ": no damage");
            Clear();
        }
    }

    [Test]
    public IEnumerator ARefusedTargetStaysRefusedAndAnObstacleEndsTheFlight()
    {
        TestCharacter archer = Fighter("Archer", 0, new Vector3(0, 0, -20));
        TestCharacter friend = Fighter("Friend", 0, new Vector3(0, 0, 5));
        Projectile p = Made(Projectile.Spawn(Prefab("Arrow"), Vector3.zero, Quaternion.identity));
        p.Launch(archer.Unit, Info(), Hit(ActionEventType.HitNearest), Battlers.Stats(100, 100, 0), Vector3.zero);
        p.Consider(ColliderOf(friend));
        Assert.IsFalse(p.enabled, "a friend is no target");
        Assert.IsFalse(p.Resolved[friend.Unit.GetInstanceID()], "refused for the flight");
        Assert.AreEqual(100000, friend.Hp, "the friend is untouched");

        GameObject wall = new GameObject("Wall");
        Collider wallCollider = wall.AddComponent<BoxCollider>();
        made.Add(wallCollider);
        p.Consider(wallCollider);
        Assert.IsTrue(p.HitObstacle && p.enabled, "a solid collider without a target is an obstacle");
        yield return null;
        yield return null;
        Assert.IsTrue(p == null, "the obstacle ends the flight");
        Clear();
    }

    [Test]
    public IEnumerator AnExpiredProjectileDespawnsWhereItIs()
    {
        TestCharacter archer = Fighter("Archer", 0, new Vector3(0, 0, -20));
        Projectile prefab = Prefab("Short Arrow");
        prefab.Lifetime = 0.05f;
        Projectile p = Projectile.Spawn(prefab, Vector3.zero, Quaternion.identity);
        p.Launch(archer.Unit, Info(), Hit(ActionEventType.HitNearest), null, Vector3.zero);
        float until = Time.time + 1;
        while (p != null && Time.time < until)
            yield return null;
        Assert.IsTrue(p == null, "gone after its lifetime");
        Clear();
    }

    [Test]
    public IEnumerator ThePoolKeepsUpToItsLimitAndHandsBackTheLastParked()
    {
        Projectile.CreatePool();
        Projectile prefab = Prefab("Pooled Arrow");
        prefab.PoolLimit = 3;
        prefab.LaunchVelocity = new Vector3(0, 0, 7);
        Projectile[] flying = new Projectile[4];
        for (int i = 0; i < flying.Length; i++)
            flying[i] = Projectile.Spawn(prefab, Vector3.zero, Quaternion.identity);
        for (int i = 0; i < flying.Length; i++)
            flying[i].Despawn();
        yield return null;
        List<Projectile> parked = Projectile.Pool[prefab];
        Assert.AreEqual(3, parked.Count, "parked up to the limit");
        Assert.IsTrue(flying[3] == null, "the fourth is destroyed");
        Assert.IsTrue(flying[0].InPool && !flying[0].gameObject.active, "parked and inactive");
        Assert.AreEqual(1, (int)flying[0].gameObject.hideFlags, "hidden");

        Projectile again = Projectile.Spawn(flying[1], new Vector3(4, 0, 0), Quaternion.identity);
        Assert.IsTrue(ReferenceEquals(flying[2], again), "the last parked one, found through any copy's root");
        Assert.IsTrue(!again.InPool && again.gameObject.active, "back in play");
        Assert.AreEqual(new Vector3(4, 0, 0), again.transform.position, "placed");
        Assert.AreEqual(new Vector3(0, 0, 7), again.LaunchVelocity, "the prefab's flight");
        Assert.IsTrue(ReferenceEquals(prefab, again.Source), "rooted at the prefab");
        Assert.AreEqual(2, parked.Count, "taken out of the list");

        Object.Destroy(flying[0].gameObject);
        yield return null;
        Assert.AreEqual(1, parked.Count, "a destroyed parked instance leaves the list");

        Projectile.ClearPool();
        yield return null;
        Assert.IsTrue(Projectile.Pool == null, "no pool after clearing");
        Assert.IsTrue(flying[1] == null, "parked instances destroyed");
        Object.Destroy(again.gameObject);
        Clear();
    }

    [Test]
    public void TheCollisionMaskIsComputedOnce()
    {
        int mask = Projectile.CollisionMask();
        Assert.AreEqual(mask, Projectile.CollisionMask(), "computed once");
        Assert.AreNotEqual(0, mask, "some layer collides");
        Clear();
    }

    [Test]
    public IEnumerator AnAreaProjectileStrikesTheTouchedAndTheAreaOnce()
    {
        TestCharacter mage = Fighter("Mage", 0, new Vector3(0, 0, -20));
        TestCharacter touched = Fighter("Touched", 2, new Vector3(0, 0, 1));
        TestCharacter near = Fighter("Near", 2, new Vector3(0.5f, 0, 2));
        TestCharacter behind = Fighter("Behind", 2, new Vector3(0, 0, -3));
        TestCharacter friend = Fighter("Friend", 0, new Vector3(-0.5f, 0, 2));
        ActionEvent blast = Hit(ActionEventType.HitAll);
        blast.Offset = new Vector3(1, 1, 3);
        Projectile p = Made(Projectile.Spawn(Prefab("Fireball"), Vector3.zero, Quaternion.identity));
        p.PiercesUnits = true;
        p.Launch(mage.Unit, Info(), blast, Battlers.Stats(100, 100, 0), Vector3.zero);
        p.Consider(ColliderOf(touched));
        yield return null;
        yield return null;
        Assert.AreEqual(90000, touched.Hp, "the touched unit once");
        Assert.AreEqual(90000, near.Hp, "a unit in the area");
        Assert.AreEqual(100000, behind.Hp, "behind the area");
        Assert.AreEqual(100000, friend.Hp, "a friend in the area");
        p.Consider(ColliderOf(near));
        p.Consider(ColliderOf(touched));
        Assert.IsFalse(p.enabled, "both already struck this flight");
        Clear();
    }

    [Test]
    public IEnumerator ADelayedAreaHitStrikesOnceAfterItsDelayAndGoes()
    {
        TestCharacter caster = Fighter("Caster", 0, new Vector3(0, 0, -20));
        caster.Base.Attack = 100;
        TestCharacter inside = Fighter("Inside", 2, new Vector3(0, 0, 2));
        TestCharacter outside = Fighter("Outside", 2, new Vector3(0, 0, 6));
        GameObject go = new GameObject("Delayed Blast");
        DelayedAreaHit blast = go.AddComponent<DelayedAreaHit>();
        blast.HitData = Hit(ActionEventType.HitAll);
        blast.HitData.Offset = new Vector3(1, 1, 3);
        blast.HitData.Time = 0.1f;
        blast.DestroyAfterHit = true;
        blast.Bind(caster.Unit, Info());
        Assert.AreEqual(0, blast.Side, "the caster's side");
        yield return null;
        Assert.AreEqual(100000, inside.Hp, "nothing before the delay");
        float until = Time.time + 1;
        while (go != null && Time.time < until)
            yield return null;
        Assert.IsTrue(go == null, "gone after its strike");
        Assert.IsTrue(inside.Hp < 100000, "the unit in the area is struck");
        Assert.AreEqual(100000, outside.Hp, "beyond the area");
        Clear();
    }
}
