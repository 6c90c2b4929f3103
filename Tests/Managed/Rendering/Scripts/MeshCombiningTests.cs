using System;
using VornaEngine;
using VornaTest;

// Mesh.CombineMeshes and the engine's static-batching steps from scripts.
[TestFixture]
public class MeshCombiningTests
{
    static Mesh Quad()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new[] { new Vector3(0, 0, 0), new Vector3(0, 1, 0), new Vector3(1, 1, 0), new Vector3(1, 0, 0) };
        mesh.uv = new[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 1), new Vector2(1, 0) };
        mesh.triangles = new[] { 0, 1, 2, 0, 2, 3 };
        return mesh;
    }

    static CombineInstance Instance(Mesh mesh, Matrix4x4 transform)
    {
        CombineInstance instance = new CombineInstance();
        instance.mesh = mesh;
        instance.transform = transform;
        return instance;
    }

    [Test]
    public void CombineMeshesPlacesEachInstanceByItsMatrix()
    {
        Mesh quad = Quad();
        Mesh output = new Mesh();
        Matrix4x4 moved = Matrix4x4.TRS(new Vector3(5, 0, 0), Quaternion.identity, new Vector3(2, 2, 2));
        output.CombineMeshes(new[] { Instance(quad, Matrix4x4.identity), Instance(null, moved), Instance(quad, moved) });
        Assert.AreEqual(8, output.vertexCount);
        Assert.AreEqual(1, output.subMeshCount);
        Assert.AreEqual(new Vector3(7, 2, 0), output.vertices[6]);
        Assert.AreEqual(new[] { 0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7 }, output.triangles);
        Assert.AreEqual(new Vector2(1, 1), output.uv[6]);

        output.CombineMeshes(new[] { Instance(quad, moved), Instance(quad, moved) }, false, false);
        Assert.AreEqual(2, output.subMeshCount);
        Assert.AreEqual(new[] { 4, 5, 6, 4, 6, 7 }, output.GetTriangles(1));
        Assert.AreEqual(new Vector3(1, 1, 0), output.vertices[6]);
    }

    [Test]
    public void AnOutputAmongTheInputsIsRefusedAndKept()
    {
        Mesh quad = Quad();
        Mesh output = Quad();
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            output.CombineMeshes(new[] { Instance(quad, Matrix4x4.identity), Instance(output, Matrix4x4.identity) });
            Assert.AreEqual(new[] { "Output mesh can't be the same as one of the input meshes!" }, errors.Messages.ToArray());
        }
        Assert.AreEqual(4, output.vertexCount);
        Assert.Throws<NullReferenceException>(() => output.CombineMeshes(null));
    }

    [Test]
    public void ThreeQuadsOfOneMaterialUnderARootShareOneCombinedMesh()
    {
        Material material = RenderingAssets.Find().onePass;
        GameObject root = new GameObject("Batch Root");
        Mesh quad = Quad();
        GameObject[] quads = new GameObject[3];
        for (int i = 0; i < 3; i++)
        {
            quads[i] = new GameObject("Quad " + i, typeof(MeshFilter), typeof(MeshRenderer));
            quads[i].GetComponent<MeshFilter>().sharedMesh = quad;
            quads[i].renderer.sharedMaterial = material;
            quads[i].transform.parent = root.transform;
            quads[i].transform.position = new Vector3(i * 2, 0, 0);
        }

        StaticBatchingUtility.Combine(root);

        Mesh combined = quads[0].GetComponent<MeshFilter>().sharedMesh;
        Assert.AreEqual("Combined Mesh (root: Batch Root)", combined.name);
        Assert.AreEqual(12, combined.vertexCount);
        Assert.AreEqual(3, combined.subMeshCount);
        // The batch order follows the sort, so each quad's four vertices are found by their first index.
        bool[] starts = new bool[3];
        for (int i = 0; i < 3; i++)
        {
            Assert.IsTrue(quads[i].GetComponent<MeshFilter>().sharedMesh == combined, "quad " + i);
            Assert.IsTrue(quads[i].renderer.isPartOfStaticBatch, "quad " + i);
            int[] triangles = combined.GetTriangles(i);
            Assert.AreEqual(6, triangles.Length);
            int first = Math.Min(Math.Min(triangles[0], triangles[1]), triangles[2]);
            Assert.AreEqual(0, first % 4);
            starts[first / 4] = true;
        }
        Assert.AreEqual(new[] { true, true, true }, starts);
        // World space: some quad's far corner.
        Assert.IsTrue(Array.IndexOf(combined.vertices, new Vector3(5, 1, 0)) >= 0);

        foreach (GameObject go in quads)
            VornaEngine.Object.DestroyImmediate(go);
        VornaEngine.Object.DestroyImmediate(root);
    }
}
