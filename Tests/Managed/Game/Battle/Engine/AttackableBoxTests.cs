using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class AttackableBoxTests
{
    const int BoxLayer = 11;

    static AttackableBox Box(string name)
    {
        GameObject go = new GameObject(name);
        go.layer = BoxLayer;
        go.AddComponent<BoxCollider>();
        AttackableBox box = go.AddComponent<AttackableBox>();
        box.Start();
        return box;
    }

    [Test]
    public IEnumerator TheFirstHitBreaksTheBoxAndASecondDoesNothing()
    {
        AttackableBox box = Box("Crate Box");
        box.transform.position = new Vector3(2, 0, 3);
        GameObject effect = new GameObject("Crate Burst");
        effect.AddComponent<ValueEffect>();
        WeightedEffectTable table = box.gameObject.AddComponent<WeightedEffectTable>();
        table.entries = new[] { new WeightedEffect { prefab = effect, effectValue = 7, weight = 1 } };
        box.effectTable = table;
        ClearCounter listener = new GameObject("Crate Watcher").AddComponent<ClearCounter>();
        box.GetTrackers().Add(listener);
        Assert.IsTrue(CombatantRegistry.Combatants.Contains(box), "registered");
        Assert.IsTrue((CombatantRegistry.CombatLayers & (1 << BoxLayer)) != 0, "its layer is a combat layer");

        Assert.AreEqual(0x8000000, box.TakeHit(null, 1, null, 0, 0, 0), "broken");
        Assert.IsTrue(box.IsDead() && !box.IsAlive(), "dead");
        Assert.IsFalse(box.GetComponent<Collider>().enabled, "its collider is off");
        Assert.AreEqual(1, listener.Cleared, "the listener is told");
        Assert.AreEqual(0, box.GetTrackers().Count, "and forgotten");
        Assert.IsFalse(CombatantRegistry.Combatants.Contains(box), "no longer a target");
        Assert.AreEqual(0, box.TakeHit(null, 1, null, 0, 0, 0), "a second hit");
        Assert.AreEqual(1, listener.Cleared, "told once");

        GameObject spawned = GameObject.Find("Crate Burst(Clone)");
        Assert.IsTrue(spawned != null, "the effect is spawned");
        Assert.AreEqual(new Vector3(2, 0, 3), spawned.transform.position, "at the box");
        Assert.AreEqual(7, spawned.GetComponent<ValueEffect>().Value, "with its number");
        yield return null;
        yield return null;
        Assert.IsTrue(box == null, "gone after its (empty) clip");
        Object.Destroy(spawned);
        Object.Destroy(effect);
        Object.Destroy(listener.gameObject);
    }

    [Test]
    public IEnumerator AnUnhitBoxGoesAfterThirtySecondsOfGameTime()
    {
        GameObject go = new GameObject("Unhit Box");
        go.layer = BoxLayer;
        go.AddComponent<BoxCollider>();
        // The box's clock starts no earlier than its creation.
        float start = Time.time;
        go.AddComponent<AttackableBox>();
        yield return null;
        // Thirty seconds of scaled time pass in about a second and a half.
        Time.timeScale = 20;
        try
        {
            float until = Time.realtimeSinceStartup + 10;
            float lastSeen = 0;
            while (go != null && Time.realtimeSinceStartup < until)
            {
                lastSeen = Time.time - start;
                yield return null;
            }
            Assert.IsTrue(go == null, "gone");
            Assert.IsTrue(Time.time - start >= 30.0f, "not before 30 s: " + (Time.time - start));
            Assert.IsTrue(lastSeen < 33.0f, "soon after: last seen at " + lastSeen);
        }
        finally
        {
            Time.timeScale = 1;
        }
        if (go != null)
            Object.Destroy(go);
    }

    [Test]
    public void FromComponentKnowsTheBoxAndItsChildrenOnlyOnBoxLayers()
    {
        AttackableBox box = Box("Crate Parent");
        GameObject child = new GameObject("Crate Lid");
        child.layer = BoxLayer;
        child.transform.parent = box.transform;
        Collider lid = child.AddComponent<BoxCollider>();
        GameObject other = new GameObject("Crate Elsewhere");
        other.layer = 12;
        other.transform.parent = box.transform;
        Collider far = other.AddComponent<BoxCollider>();
        Assert.IsTrue(ReferenceEquals(box, AttackableBox.FromComponent(box.GetComponent<Collider>())), "its own collider");
        Assert.IsTrue(ReferenceEquals(box, AttackableBox.FromComponent(lid)), "a child's collider");
        Assert.IsNull(AttackableBox.FromComponent(far), "a layer no box is on");
        Assert.IsTrue(ReferenceEquals(box, CombatantRegistry.FromCollider(lid)), "the combatant lookup finds it too");
        CombatantRegistry.Combatants.Remove(box);
        Object.DestroyImmediate(box.gameObject);
    }
}
