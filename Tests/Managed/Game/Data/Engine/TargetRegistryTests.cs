using VornaEngine;
using VornaTest;

[TestFixture]
public class TargetRegistryTests
{
    static Component Find(Collider c)
    {
        return TargetRegistry.FindTarget<UnitMark, TargetMark>(c);
    }

    [Test]
    public void TheFourLookupsAnswerInOrderOnlyOnTargetableLayers()
    {
        int kept = TargetRegistry.targetableMask;
        GameObject parent = new GameObject("Parent");
        GameObject body = new GameObject("Body");
        GameObject hit = new GameObject("Hit");
        try
        {
            hit.transform.parent = parent.transform;
            BoxCollider c = hit.AddComponent<BoxCollider>();
            hit.layer = 9;
            TargetRegistry.targetableMask = 1 << 9;
            Assert.IsTrue(Find(c) == null);
            TargetMark parentTarget = parent.AddComponent<TargetMark>();
            Assert.IsTrue(Find(c) == parentTarget);
            TargetMark ownTarget = hit.AddComponent<TargetMark>();
            Assert.IsTrue(Find(c) == ownTarget);
            UnitMark ownUnit = hit.AddComponent<UnitMark>();
            Assert.IsTrue(Find(c) == ownUnit);
            TargetRegistry.targetableMask = 1 << 8;
            Assert.IsTrue(Find(c) == null, "layer not targetable");
            Assert.IsTrue(Find(null) == null);

            body.layer = 0;
            body.AddComponent<Rigidbody>();
            UnitMark bodyUnit = body.AddComponent<UnitMark>();
            GameObject part = new GameObject("Part");
            part.transform.parent = body.transform;
            part.layer = 9;
            BoxCollider pc = part.AddComponent<BoxCollider>();
            TargetRegistry.targetableMask = 1 << 9;
            Assert.IsTrue(pc.attachedRigidbody != null);
            Assert.IsTrue(Find(pc) == bodyUnit, "the rigid body's unit");
        }
        finally
        {
            TargetRegistry.targetableMask = kept;
            Object.DestroyImmediate(hit);
            Object.DestroyImmediate(parent);
            Object.DestroyImmediate(body);
        }
    }
}
