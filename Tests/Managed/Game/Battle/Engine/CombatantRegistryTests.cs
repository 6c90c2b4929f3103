using VornaEngine;
using VornaTest;

[TestFixture]
public class CombatantRegistryTests
{
    const int CombatLayer = 9;

    static GameObject Node(string name, Transform parent)
    {
        GameObject go = new GameObject(name);
        go.layer = CombatLayer;
        if (parent != null)
            go.transform.parent = parent;
        return go;
    }

    [Test]
    public void ACollidersCombatantIsFoundOnItsObjectBodyOrParent()
    {
        int kept = CombatantRegistry.CombatLayers;
        CombatantRegistry.CombatLayers = 1 << CombatLayer;
        GameObject root = Node("Root", null);
        Unit bodyUnit = root.AddComponent<Unit>();
        root.AddComponent<Rigidbody>().isKinematic = true;
        GameObject middle = Node("Middle", root.transform);
        middle.AddComponent<Crate>();
        Collider onBodyChild = Node("Leaf", middle.transform).AddComponent<SphereCollider>();
        Collider onCrate = Node("CrateBox", null).AddComponent<BoxCollider>();
        Crate ownCrate = onCrate.gameObject.AddComponent<Crate>();
        GameObject loose = Node("Loose", null);
        Crate parentCrate = loose.AddComponent<Crate>();
        Collider underCrate = Node("Child", loose.transform).AddComponent<SphereCollider>();
        Collider unitCollider = Node("UnitBody", null).AddComponent<SphereCollider>();
        Unit ownUnit = unitCollider.gameObject.AddComponent<Unit>();
        Collider nothing = Node("Nothing", null).AddComponent<SphereCollider>();
        try
        {
            Assert.IsTrue(ReferenceEquals(ownUnit, CombatantRegistry.FromCollider(unitCollider)), "the unit on the object");
            Assert.IsTrue(ReferenceEquals(ownCrate, CombatantRegistry.FromCollider(onCrate)), "another attackable on the object");
            Assert.IsTrue(ReferenceEquals(bodyUnit, CombatantRegistry.FromCollider(onBodyChild)), "the body's unit before the parent's crate");
            Assert.IsTrue(ReferenceEquals(parentCrate, CombatantRegistry.FromCollider(underCrate)), "the parent's attackable");
            Assert.IsNull(CombatantRegistry.FromCollider(nothing));
            Assert.IsNull(CombatantRegistry.FromCollider(null));
            CombatantRegistry.CombatLayers = 1 << (CombatLayer + 1);
            Assert.IsNull(CombatantRegistry.FromCollider(unitCollider), "a layer outside the mask");
        }
        finally
        {
            CombatantRegistry.CombatLayers = kept;
            foreach (GameObject go in new[] { root, onCrate.gameObject, loose, unitCollider.gameObject, nothing.gameObject })
                VornaEngine.Object.DestroyImmediate(go);
        }
    }
}
