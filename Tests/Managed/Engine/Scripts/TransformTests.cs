using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class TransformTests
{
    static void Near(Vector3 expected, Vector3 actual)
    {
        Assert.IsTrue((expected - actual).magnitude < 1e-4f, "expected " + expected.ToString("F4") + ", got " + actual.ToString("F4"));
    }

    [Test]
    public void TranslateMovesByTheRotatedUnscaledVector()
    {
        GameObject go = new GameObject("Mover");
        Transform t = go.transform;
        t.position = new Vector3(1, 2, 3);
        t.rotation = Quaternion.Euler(0, 90, 0);
        t.localScale = new Vector3(4, 4, 4);
        t.Translate(new Vector3(0, 0, 2));
        Near(new Vector3(3, 2, 3), t.position);
        t.Translate(new Vector3(0, 1, 0), Space.World);
        Near(new Vector3(3, 3, 3), t.position);
        VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public void UnparentingInsideTheWalkShortensIt()
    {
        GameObject parent = new GameObject("Parent");
        for (int i = 0; i < 4; i++)
            new GameObject("Child" + i).transform.parent = parent.transform;
        List<string> seen = new List<string>();
        foreach (Transform child in parent.transform)
        {
            seen.Add(child.name);
            child.parent = null;
        }
        Assert.AreEqual(new[] { "Child0", "Child2" }, seen.ToArray());
        Assert.AreEqual(2, parent.transform.childCount);
        VornaEngine.Object.DestroyImmediate(parent);
    }

    [Test]
    public void AFreshEnumeratorStandsBeforeTheFirstChild()
    {
        GameObject parent = new GameObject("Parent");
        new GameObject("Child").transform.parent = parent.transform;
        IEnumerator e = parent.transform.GetEnumerator();
        VornaException thrown = Assert.Throws<VornaException>(() => { object unused = e.Current; });
        Assert.AreEqual("Transform child out of bounds", thrown.Message);
        Assert.IsTrue(e.MoveNext());
        Assert.AreEqual("Child", ((Transform)e.Current).name);
        Assert.IsFalse(e.MoveNext());
        VornaEngine.Object.DestroyImmediate(parent);
    }
}
