using System;
using VornaEngine;
using VornaTest;

// Colliders made at run time, far from the level's objects.
[TestFixture]
public class ColliderScriptTests
{
    static float Value(string text)
    {
        return float.Parse(text, System.Globalization.CultureInfo.InvariantCulture);
    }

    static T Make<T>(string name, Vector3 at) where T : Component
    {
        GameObject holder = new GameObject(name);
        holder.transform.position = at;
        return (T)holder.AddComponent(typeof(T));
    }

    [Test]
    public void ExtentsAreHalfTheSize()
    {
        BoxCollider box = Make<BoxCollider>("Extents", new Vector3(0, 0, 500));
        box.extents = new Vector3(Value("1"), Value("2"), Value("3"));
        Assert.IsTrue(box.size == new Vector3(2, 4, 6), "size " + box.size);
        Assert.IsTrue(box.extents == new Vector3(1, 2, 3), "extents " + box.extents);
        Bounds bounds = box.bounds;
        Assert.IsTrue((bounds.center - new Vector3(0, 0, 500)).magnitude < 1e-4f, "bounds centre " + bounds.center);
        Assert.IsTrue((bounds.extents - new Vector3(1, 2, 3)).magnitude < 0.05f, "bounds extents " + bounds.extents);
        Assert.IsTrue(box.attachedRigidbody == null, "static");
        Assert.IsTrue(box.enabled && !box.isTrigger, "enabled, solid");
        UnityEngineDestroy(box.gameObject);
    }

    [Test]
    public void ReadingMaterialMakesOneCopyPerCollider()
    {
        SphereCollider ball = Make<SphereCollider>("Icy", new Vector3(0, 0, 520));
        PhysicMaterial ice = new PhysicMaterial("Ice");
        ice.dynamicFriction = Value("0.05");
        ice.bounceCombine = PhysicMaterialCombine.Maximum;
        ball.sharedMaterial = ice;
        PhysicMaterial first = ball.material;
        PhysicMaterial second = ball.material;
        Assert.IsTrue(first == second, "one copy");
        Assert.AreEqual("Ice (Instance)", first.name);
        Assert.IsTrue(first != ice && ball.sharedMaterial == first, "the copy is now shared");
        Assert.AreEqual(0.05f, first.dynamicFriction);
        Assert.AreEqual(PhysicMaterialCombine.Maximum, first.bounceCombine);
        CapsuleCollider plain = Make<CapsuleCollider>("Plain", new Vector3(0, 0, 540));
        Assert.AreEqual("Default (Instance)", plain.material.name);
        ice.bouncyness = Value("0.7");
        Assert.AreEqual(0.7f, ice.bounciness);
        ice.frictionDirection = new Vector3(0, 0, 2);
        Assert.IsTrue(ice.frictionDirection2 == new Vector3(0, 0, 2), "friction direction " + ice.frictionDirection2);
        UnityEngineDestroy(ball.gameObject);
        UnityEngineDestroy(plain.gameObject);
    }

    [Test]
    public void ACollidersOwnRayTakesItsDirectionAsGiven()
    {
        SphereCollider ball = Make<SphereCollider>("Target", new Vector3(0, 0, 560));
        ball.radius = Value("0.5");
        Assert.AreEqual(0.5f, ball.radius);
        RaycastHit hit;
        Ray ray = new Ray(new Vector3(0, 0, 555), Vector3.forward);
        Assert.IsTrue(ball.Raycast(ray, out hit, 10), "hit");
        Assert.IsTrue(hit.collider == ball, "the collider itself");
        Assert.IsTrue(Mathf.Abs(hit.distance - 4.5f) < 1e-3f, "distance " + hit.distance);
        Assert.IsFalse(ball.Raycast(ray, out hit, 4), "short");
        Assert.IsTrue(hit.collider == null, "missed: no collider");
        UnityEngineDestroy(ball.gameObject);
        Assert.Throws<NullReferenceException>(() => ball.Raycast(ray, out hit, 10));
    }

    [Test]
    public void ACapsuleSweepReportsAtMost128Hits()
    {
        GameObject[] row = new GameObject[200];
        for (int i = 0; i < row.Length; i++)
            row[i] = Make<SphereCollider>("Row" + i, new Vector3(1000, 0, 2 * i)).gameObject;
        Vector3 start = new Vector3(1000, 0, -10);
        RaycastHit[] hits = Physics.CapsuleCastAll(start, start + Vector3.up, 0.25f, Vector3.forward);
        Assert.AreEqual(128, hits.Length);
        Assert.AreEqual(200, Physics.RaycastAll(start, Vector3.forward).Length);
        foreach (GameObject item in row)
            UnityEngineDestroy(item);
    }

    static void UnityEngineDestroy(VornaEngine.Object target)
    {
        VornaEngine.Object.DestroyImmediate(target);
    }
}
