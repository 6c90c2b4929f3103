using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class RibbonTrailTests
{
    static RibbonTrail Trail(int maxSamples)
    {
        GameObject go = new GameObject("Trail");
        go.AddComponent<MeshFilter>();
        RibbonTrail t = go.AddComponent<RibbonTrail>();
        t.enabled = false;
        t.maxSamples = maxSamples;
        t.pointA = new Vector3(0, 1, 0);
        t.pointB = new Vector3(0, -1, 0);
        t.colourAStart = Color.white;
        t.colourAEnd = Color.black;
        t.Start();
        return t;
    }

    [Test]
    public void TwoSamplesMakeOneQuadAndASmallCapacityActsAsTwo()
    {
        RibbonTrail t = Trail(0);
        Assert.AreEqual(2, t.maxSamples);
        t.lifetime = 1;
        Mesh mesh = t.GetComponent<MeshFilter>().sharedMesh;
        Assert.IsNotNull(mesh, "the mesh is made at start");
        t.AddSample();
        t.BuildMesh();
        Assert.AreEqual(0, mesh.triangles.Length, "one sample draws nothing");
        t.transform.position = new Vector3(5, 0, 0);
        t.AddSample();
        t.AddSample();
        Assert.AreEqual(2, t.SampleCount, "the oldest is reused at capacity");
        t.BuildMesh();
        Assert.AreEqual(new[] { 0, 1, 2, 2, 1, 3 }, mesh.triangles);
        Assert.AreEqual(4, mesh.vertices.Length);
        Assert.AreEqual(new Vector3(0, 1, 0), mesh.vertices[0], "back in the object's space");
        Assert.AreEqual(new Vector2(0, 1), mesh.uv[0], "a new sample has age 0");
        Assert.AreEqual(Color.white, mesh.colors[0]);
        VornaEngine.Object.DestroyImmediate(t.gameObject);
    }

    [Test]
    public IEnumerator ASampleExactlyLifetimeOldIsKeptAndGoesWhenOlder()
    {
        RibbonTrail t = Trail(4);
        t.lifetime = 0;
        t.AddSample();
        t.RemoveExpired();
        Assert.AreEqual(1, t.SampleCount, "age equal to the lifetime");
        float taken = Time.time;
        while (Time.time == taken)
            yield return null;
        t.RemoveExpired();
        Assert.AreEqual(0, t.SampleCount);
        VornaEngine.Object.DestroyImmediate(t.gameObject);
    }
}
