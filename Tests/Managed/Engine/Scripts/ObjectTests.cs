using System;
using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ObjectTests
{
    [Test]
    public IEnumerator ADestroyedGameObjectTurnsNullInTheNextFrame()
    {
        GameObject go = new GameObject("Doomed");
        int id = go.GetInstanceID();
        VornaEngine.Object.Destroy(go);
        Assert.IsFalse(go == null, "destruction waits for the end of the frame");
        yield return null;
        Assert.IsTrue(go == null);
        Assert.IsTrue(!go);
        Assert.IsTrue(go.Equals(null));
        Assert.AreEqual(id, go.GetInstanceID());
    }

    [Test]
    public void TwoWrappersOfOneObjectAreEqual()
    {
        GameObject go = new GameObject("Twice");
        Transform t = go.transform;
        Assert.IsTrue(t == go.GetComponent(typeof(Transform)));
        Assert.IsTrue(t.Equals(go.GetComponent<Transform>()));
        Assert.IsTrue(go.Equals(t.gameObject));
        Assert.IsFalse(go.Equals("Twice"));
        VornaEngine.Object.DestroyImmediate(go);
        Assert.IsTrue(t == null && go == null);
    }

    [Test]
    public void InstantiateClonesAndRefusesNull()
    {
        GameObject go = new GameObject("Source");
        GameObject clone = (GameObject)VornaEngine.Object.Instantiate(go, new Vector3(1, 2, 3), Quaternion.identity);
        Assert.IsTrue(clone && clone != go);
        Assert.AreEqual(new Vector3(1, 2, 3), clone.transform.position);
        Assert.Throws<ArgumentException>(() => VornaEngine.Object.Instantiate(null));
        VornaEngine.Object.DestroyImmediate(clone);
        VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public void TheConstructorAddsTheComponentTypesInOrder()
    {
        GameObject go = new GameObject("A", typeof(FirstMarker), typeof(SecondMarker));
        Component[] components = go.GetComponents(typeof(Component));
        Assert.AreEqual(3, components.Length);
        Assert.IsTrue(components[0] is Transform);
        Assert.IsTrue(components[1] is FirstMarker);
        Assert.IsTrue(components[2] is SecondMarker);
        Assert.AreEqual("A", go.name);
        Assert.IsNotNull(go.GetComponent<SecondMarker>());
        Assert.AreEqual(1, go.GetComponents<FirstMarker>().Length);
        VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public void AnInactiveParentsActiveChildIsFound()
    {
        GameObject parent = new GameObject("Parent");
        GameObject child = new GameObject("Child", typeof(FirstMarker));
        child.transform.parent = parent.transform;
        parent.active = false;
        child.active = true;
        Assert.IsTrue(child.transform == parent.GetComponentInChildren(typeof(Transform)), "the parent's own transform is skipped");
        Assert.IsTrue(child.GetComponent<FirstMarker>() == parent.GetComponentInChildren<FirstMarker>());
        VornaEngine.Object.DestroyImmediate(parent);
    }

    [Test]
    public void FindObjectOfTypeFindsALiveOne()
    {
        GameObject go = new GameObject("Findable", typeof(SecondMarker));
        Assert.IsTrue(go.GetComponent<SecondMarker>() == VornaEngine.Object.FindObjectOfType(typeof(SecondMarker)));
        VornaEngine.Object.DestroyImmediate(go);
        Assert.IsTrue(VornaEngine.Object.FindObjectOfType(typeof(SecondMarker)) == null);
    }
}
