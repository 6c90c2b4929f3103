using System;
using VornaEngine;
using VornaTest;

// The managed merge of a static batch on engine meshes.
[TestFixture]
public class BatchMeshMergerTests
{
    static Mesh Triangle(bool withChannels)
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new[] { new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(0, 1, 0) };
        mesh.uv = new[] { new Vector2(0, 0), new Vector2(1, 0), new Vector2(0, 1) };
        if (withChannels)
        {
            mesh.normals = new[] { new Vector3(0, 0, 1), new Vector3(0, 0, 1), new Vector3(0, 0, 1) };
            mesh.colors = new[] { new Color(1, 0, 0, 1), new Color(0, 1, 0, 1), new Color(0, 0, 1, 1) };
            mesh.uv2 = new[] { new Vector2(0.5f, 0.5f), new Vector2(0.5f, 0.5f), new Vector2(0.5f, 0.5f) };
        }
        mesh.triangles = new[] { 0, 1, 2 };
        return mesh;
    }

    static BatchMeshInstance Record(Mesh mesh, Matrix4x4 transform, Vector4 tilingOffset)
    {
        BatchMeshInstance record = new BatchMeshInstance();
        record.mesh = mesh;
        record.transform = transform;
        record.lightmapTilingOffset = tilingOffset;
        return record;
    }

    static BatchSubMeshInstance SubMesh(Mesh mesh, int vertexOffset, bool mirrored)
    {
        BatchSubMeshInstance record = new BatchSubMeshInstance();
        record.mesh = mesh;
        record.vertexOffset = vertexOffset;
        record.mirrored = mirrored;
        return record;
    }

    [Test]
    public void VerticesAreTransformedTiledAndFilledWhereAMeshLacksAChannel()
    {
        Mesh bare = Triangle(false), full = Triangle(true);
        Matrix4x4 moved = Matrix4x4.TRS(new Vector3(1, 0, 0), Quaternion.identity, Vector3.one);
        Matrix4x4 mirrored = Matrix4x4.TRS(Vector3.zero, Quaternion.identity, new Vector3(-2, 1, 1));
        Mesh combined = BatchMeshMerger.CombineVertices(new[] { Record(bare, moved, new Vector4(0.5f, 0.5f, 0.25f, 0.25f)), Record(full, mirrored, new Vector4(1, 1, 0, 0)) }, "merged");

        Assert.AreEqual("merged", combined.name);
        Assert.AreEqual(6, combined.vertexCount);
        Assert.AreEqual(new[] { new Vector3(1, 0, 0), new Vector3(2, 0, 0), new Vector3(1, 1, 0), new Vector3(0, 0, 0), new Vector3(-2, 0, 0), new Vector3(0, 1, 0) }, combined.vertices);
        Vector3[] normals = combined.normals;
        Assert.AreEqual(new Vector3(0, 1, 0), normals[0]);
        Assert.AreEqual(new Vector3(0, 0, 1), normals[3]);
        Color[] colors = combined.colors;
        Assert.AreEqual(new Color(1, 1, 1, 1), colors[2]);
        Assert.AreEqual(new Color(0, 1, 0, 1), colors[4]);
        Vector2[] uv2 = combined.uv2;
        Assert.AreEqual(new Vector2(0.25f, 0.25f), uv2[0]);
        Assert.AreEqual(new Vector2(0.75f, 0.25f), uv2[1]);
        Assert.AreEqual(new Vector2(0.25f, 0.75f), uv2[2]);
        Assert.AreEqual(new Vector2(0.5f, 0.5f), uv2[3]);
        Assert.AreEqual(0, combined.tangents.Length);
    }

    [Test]
    public void MissingTangentsPointAlongZAndAMeshWithoutUVsLogsForTheLightmap()
    {
        Mesh tangent = Triangle(false);
        tangent.tangents = new[] { new Vector4(1, 0, 0, -1), new Vector4(1, 0, 0, -1), new Vector4(1, 0, 0, -1) };
        Mesh noUV = new Mesh();
        noUV.vertices = new[] { new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(0, 1, 0) };
        Matrix4x4 turned = Matrix4x4.TRS(Vector3.zero, Quaternion.Euler(0, 0, 90), Vector3.one);
        Mesh combined;
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            combined = BatchMeshMerger.CombineVertices(new[] { Record(tangent, turned, new Vector4(1, 1, 0, 0)), Record(noUV, Matrix4x4.identity, new Vector4(2, 2, 0, 0)) }, "m");
            Assert.AreEqual(new[] { "Static batching: a mesh has neither a second nor a first UV set for its lightmap coordinates." }, errors.Messages.ToArray());
        }
        Vector4[] tangents = combined.tangents;
        Assert.IsTrue((tangents[0] - new Vector4(0, 1, 0, -1)).sqrMagnitude < 1e-10f, tangents[0].ToString());
        Assert.AreEqual(new Vector4(0, 0, 1, 0), tangents[3]);
        Vector2[] uv2 = combined.uv2;
        Assert.AreEqual(6, uv2.Length);
        Assert.AreEqual(new Vector2(1, 0), uv2[1]);
        Assert.AreEqual(new Vector2(0, 0), uv2[4]);
    }

    [Test]
    public void MirroredSubMeshesTurnTheirWinding()
    {
        Mesh a = Triangle(false), b = Triangle(false);
        Mesh combined = BatchMeshMerger.CombineVertices(new[] { Record(a, Matrix4x4.identity, new Vector4(1, 1, 0, 0)), Record(b, Matrix4x4.identity, new Vector4(1, 1, 0, 0)) }, "m");
        BatchMeshMerger.CombineIndices(new[] { SubMesh(a, 0, false), SubMesh(b, 3, true) }, false, ref combined);
        Assert.AreEqual(2, combined.subMeshCount);
        Assert.AreEqual(new[] { 0, 1, 2 }, combined.GetTriangles(0));
        Assert.AreEqual(new[] { 5, 4, 3 }, combined.GetTriangles(1));

        // Strips stay on only when every source has one.
        a.SetTriangleStrip(new[] { 0, 1, 2 }, 0);
        b.SetTriangleStrip(new[] { 0, 1, 2 }, 0);
        BatchMeshMerger.CombineIndices(new[] { SubMesh(a, 0, false), SubMesh(b, 3, true) }, true, ref combined);
        Assert.AreEqual(new[] { 0, 1, 2 }, combined.GetTriangleStrip(0));
        Assert.AreEqual(new[] { 3, 3, 4, 5 }, combined.GetTriangleStrip(1));
    }
}

// Static batching over engine objects where no combine call is reached.
[TestFixture]
public class StaticBatchCombinerTests
{
    [Test]
    public void MirroringFollowsTheWorldScale()
    {
        GameObject parent = new GameObject("parent");
        GameObject child = new GameObject("child");
        child.transform.parent = parent.transform;
        object[][] cases =
        {
            new object[] { new Vector3(-1, 1, 1), new Vector3(1, 1, 1), true },
            new object[] { new Vector3(-1, -1, -1), new Vector3(1, 1, 1), true },
            new object[] { new Vector3(-1, -1, 1), new Vector3(1, 1, 1), false },
            new object[] { new Vector3(-1, 1, 1), new Vector3(1, -1, 1), false },
            new object[] { new Vector3(1, 1, 1), new Vector3(1, 1, -2), true },
        };
        foreach (object[] c in cases)
        {
            parent.transform.localScale = (Vector3)c[0];
            child.transform.localScale = (Vector3)c[1];
            Assert.AreEqual((bool)c[2], StaticBatchCombiner.IsMirrored(child.transform), c[0] + " " + c[1]);
        }
        VornaEngine.Object.DestroyImmediate(child);
        VornaEngine.Object.DestroyImmediate(parent);
    }

    [Test]
    public void ALoneMeshAndUnsuitableObjectsAreLeftAsTheyWere()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = new[] { new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(0, 1, 0) };
        mesh.triangles = new[] { 0, 1, 2 };
        GameObject lone = new GameObject("lone", typeof(MeshFilter), typeof(MeshRenderer));
        ((MeshFilter)lone.GetComponent(typeof(MeshFilter))).sharedMesh = mesh;
        GameObject noMesh = new GameObject("noMesh", typeof(MeshFilter), typeof(MeshRenderer));
        GameObject noRenderer = new GameObject("noRenderer", typeof(MeshFilter));
        ((MeshFilter)noRenderer.GetComponent(typeof(MeshFilter))).sharedMesh = mesh;
        GameObject disabled = new GameObject("disabled", typeof(MeshFilter), typeof(MeshRenderer));
        ((MeshFilter)disabled.GetComponent(typeof(MeshFilter))).sharedMesh = mesh;
        disabled.renderer.enabled = false;
        GameObject bare = new GameObject("bare");
        GameObject[] gos = { lone, noMesh, noRenderer, disabled, bare };

        using (LogCapture warnings = new LogCapture(LogType.Warning))
        {
            StaticBatchingUtility.Combine(gos, null);
            Assert.AreEqual(0, warnings.Messages.Count);
        }

        Assert.IsTrue(((MeshFilter)lone.GetComponent(typeof(MeshFilter))).sharedMesh == mesh);
        Assert.AreEqual(0, lone.renderer.staticBatchIndex);
        Assert.IsFalse(lone.renderer.isPartOfStaticBatch);
        Assert.AreEqual(5, gos.Length);
        foreach (GameObject go in gos)
            VornaEngine.Object.DestroyImmediate(go);
    }
}
