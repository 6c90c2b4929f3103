using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class RendererBindingTests
{
    static Material original;
    static Mesh originalMesh;

    // The level's probe renderer is only read, never instantiated, so each test starts from its assets.
    static Material ProbeMaterial()
    {
        if (original == null)
            original = GameObject.Find("Renderer Probe").renderer.sharedMaterial;
        Assert.AreEqual("Probe Material", original.name);
        return original;
    }

    static Mesh ProbeMesh()
    {
        if (originalMesh == null)
            originalMesh = ((MeshFilter)GameObject.Find("Renderer Probe").GetComponent(typeof(MeshFilter))).sharedMesh;
        Assert.AreEqual("Probe Mesh", originalMesh.name);
        return originalMesh;
    }

    static Renderer NewRenderer(string name)
    {
        return new GameObject(name, typeof(MeshFilter), typeof(MeshRenderer)).renderer;
    }

    [Test]
    public void TheMaterialIsCopiedOnceForItsRenderer()
    {
        Renderer renderer = NewRenderer("Instancing");
        try
        {
            renderer.sharedMaterial = ProbeMaterial();
            Material first = renderer.material;
            Material second = renderer.material;
            Assert.IsTrue(System.Object.ReferenceEquals(first, second));
            Assert.AreEqual("Probe Material (Instance)", first.name);
            Assert.IsTrue(first != ProbeMaterial());
            Assert.IsTrue(System.Object.ReferenceEquals(first, renderer.sharedMaterial));
            Assert.AreEqual("Probe Material", ProbeMaterial().name);

            renderer.sharedMaterials = new Material[] { ProbeMaterial(), null };
            Material[] instances = renderer.materials;
            Assert.AreEqual(2, instances.Length);
            Assert.AreEqual("Probe Material (Instance)", instances[0].name);
            Assert.IsTrue(instances[1] != null && instances[1] != instances[0], "the empty slot gets a copy of the default material");
            Assert.AreEqual(instances, renderer.sharedMaterials);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(renderer.gameObject);
        }
    }

    [Test]
    public void MaterialArraysSetTheSlotCount()
    {
        Renderer renderer = NewRenderer("Slots");
        try
        {
            NullReferenceException thrown = Assert.Throws<NullReferenceException>(() => renderer.materials = null);
            Assert.AreEqual("material array is null", thrown.Message);
            renderer.sharedMaterials = new Material[] { null, ProbeMaterial(), null };
            renderer.material = ProbeMaterial();
            Assert.AreEqual(new[] { ProbeMaterial(), ProbeMaterial(), null }, renderer.sharedMaterials);
            renderer.sharedMaterials = new Material[] { ProbeMaterial(), ProbeMaterial() };
            renderer.SetSubsetIndex(4, 1);
            Assert.AreEqual(5, renderer.sharedMaterials.Length);
            renderer.materials = new Material[0];
            Assert.AreEqual(0, renderer.sharedMaterials.Length);
            Assert.IsNull(renderer.sharedMaterial);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(renderer.gameObject);
        }
        // The array is tested before the renderer.
        NullReferenceException first = Assert.Throws<NullReferenceException>(() => renderer.sharedMaterials = null);
        Assert.AreEqual("material array is null", first.Message);
        NullReferenceException dead = Assert.Throws<NullReferenceException>(() => renderer.sharedMaterials = new Material[0]);
        Assert.AreEqual("", dead.Message);
    }

    [Test]
    public void LightmapIndexOutOfRangeIsStoredAsNone()
    {
        Renderer renderer = NewRenderer("Lightmapped");
        try
        {
            Assert.AreEqual(-1, renderer.lightmapIndex);
            renderer.lightmapIndex = 3;
            Assert.AreEqual(3, renderer.lightmapIndex);
            List<string> errors = RenderingLog.ErrorsOf(() => renderer.lightmapIndex = 300);
            Assert.AreEqual(new[] { "Lightmap index must be less than 256" }, errors.ToArray());
            Assert.AreEqual(-1, renderer.lightmapIndex);
            renderer.lightmapTilingOffset = new Vector4(2, 3, 0.25f, 0.5f);
            Assert.AreEqual(new Vector4(2, 3, 0.25f, 0.5f), renderer.lightmapTilingOffset);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(renderer.gameObject);
        }
    }

    [Test]
    public void RenderingARendererNeedsAPassSetFirst()
    {
        Renderer renderer = NewRenderer("Immediate");
        try
        {
            renderer.sharedMaterial = ProbeMaterial();
            List<string> errors = RenderingLog.ErrorsOf(() => renderer.Render(0));
            Assert.AreEqual(new[] { "Render requires material.SetPass before!" }, errors.ToArray());
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(renderer.gameObject);
        }
    }

    [Test]
    public void TheFilterMeshIsCopiedOnceAndTheCopyBecomesShared()
    {
        Renderer renderer = NewRenderer("Filtered");
        MeshFilter filter = (MeshFilter)renderer.GetComponent(typeof(MeshFilter));
        try
        {
            filter.sharedMesh = ProbeMesh();
            Mesh instance = filter.mesh;
            Assert.AreEqual("Probe Mesh Instance", instance.name);
            Assert.IsTrue(System.Object.ReferenceEquals(instance, filter.mesh));
            Assert.IsTrue(System.Object.ReferenceEquals(instance, filter.sharedMesh));
            Assert.AreEqual(3, instance.vertexCount);
            filter.mesh = ProbeMesh();
            Assert.IsTrue(System.Object.ReferenceEquals(ProbeMesh(), filter.sharedMesh));
            filter.sharedMesh = null;
            Assert.IsNull(filter.sharedMesh);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(renderer.gameObject);
        }
    }
}

[TestFixture]
public class MeshBindingTests
{
    static Vector3[] Positions(int count)
    {
        Vector3[] positions = new Vector3[count];
        for (int i = 0; i < count; i++)
            positions[i] = new Vector3(i, i % 7, 0);
        return positions;
    }

    [Test]
    public void VertexArraysAreLimitedBeforeTheMeshIsLookedAt()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = Positions(4);
        List<string> errors = RenderingLog.ErrorsOf(() => mesh.vertices = Positions(65536));
        Assert.AreEqual(new[] { "Mesh.vertices is too large. A mesh may not have more than 65000 vertices." }, errors.ToArray());
        Assert.AreEqual(4, mesh.vertexCount);
        mesh.vertices = Positions(65535);
        Assert.AreEqual(65535, mesh.vertexCount);
        Assert.AreEqual(new Vector3(65534, 65534 % 7, 0), mesh.vertices[65534]);
        VornaEngine.Object.DestroyImmediate(mesh);
        errors = RenderingLog.ErrorsOf(() => mesh.vertices = Positions(70000));
        Assert.AreEqual(1, errors.Count);
        Assert.Throws<NullReferenceException>(() => mesh.vertices = Positions(3));
    }

    [Test]
    public void IndexListsAreCheckedPerSubmesh()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = Positions(4);
        mesh.triangles = new[] { 0, 1, 2 };
        string[] messages = {
            "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.",
            "Failed setting triangles. Submesh index is out of bounds.",
            "Failed setting triangles. Submesh index is out of bounds.",
            "Failed getting triangles. Submesh index is out of bounds.",
            "Failed setting triangles. Some indices are referencing out of bounds vertices.",
        };
        List<string> errors = RenderingLog.ErrorsOf(() =>
        {
            mesh.triangles = new[] { 0, 1, 2, 3, 0, 1, 2 };
            mesh.SetTriangles(new[] { 0, 1, 2 }, -1);
            mesh.SetTriangleStrip(new[] { 0, 1, 2 }, 1);
            Assert.AreEqual(0, mesh.GetTriangles(-1).Length);
            mesh.SetTriangles(new[] { 0, 1, 4 }, 0);
        });
        Assert.AreEqual(messages, errors.ToArray());
        Assert.AreEqual(new[] { 0, 1, 2 }, mesh.triangles);

        errors = RenderingLog.ErrorsOf(() => mesh.SetTriangleStrip(new[] { 0, 1, 2, 3, 0, 1, 2 }, 0));
        Assert.AreEqual(0, errors.Count);
        Assert.AreEqual(new[] { 0, 1, 2, 3, 0, 1, 2 }, mesh.GetTriangleStrip(0));
        Assert.AreEqual(15, mesh.triangles.Length);

        errors = RenderingLog.ErrorsOf(() => mesh.subMeshCount = -1);
        Assert.AreEqual(1, errors.Count);
        Assert.AreEqual(1, mesh.subMeshCount);
        mesh.subMeshCount = 2;
        mesh.SetTrianglesDontRebuildCollisionTriangles(new[] { 3, 2, 1 }, false, 1);
        Assert.AreEqual(new[] { 3, 2, 1 }, mesh.GetTriangles(1));
        Assert.AreEqual(0, mesh.GetTriangleStrip(1).Length);
        VornaEngine.Object.DestroyImmediate(mesh);
    }

    [Test]
    public void ChannelsFollowTheVertexCount()
    {
        Mesh mesh = new Mesh();
        mesh.vertices = Positions(3);
        Assert.AreEqual(0, mesh.normals.Length);
        Assert.AreEqual(0, mesh.colors.Length);
        Assert.AreEqual(0, mesh.boneWeights.Length);
        mesh.uv2 = new[] { new Vector2(1, 2), new Vector2(3, 4), new Vector2(5, 6) };
        mesh.normals = new[] { new Vector3(0, 0, 1), new Vector3(0, 1, 0), new Vector3(1, 0, 0) };
        Assert.AreEqual(new[] { new Vector2(1, 2), new Vector2(3, 4), new Vector2(5, 6) }, mesh.uv2);
        Assert.AreEqual(new Vector3(0, 1, 0), mesh.normals[1]);
        Assert.AreEqual(new Vector3(2, 2, 0), mesh.vertices[2]);
        List<string> errors = RenderingLog.ErrorsOf(() => mesh.uv2 = new Vector2[2]);
        Assert.AreEqual(new[] { "Mesh.uv2 is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array." }, errors.ToArray());
        mesh.normals = new Vector3[0];
        Assert.AreEqual(0, mesh.normals.Length);
        Assert.AreEqual(3, mesh.uv2.Length);

        BoneWeight weight = new BoneWeight();
        weight.weight0 = 0.75f;
        weight.weight3 = 0.25f;
        weight.boneIndex1 = 7;
        mesh.boneWeights = new[] { weight, weight, weight };
        BoneWeight back = mesh.boneWeights[2];
        Assert.AreEqual(0.75f, back.weight0);
        Assert.AreEqual(0.25f, back.weight3);
        Assert.AreEqual(7, back.boneIndex1);
        Matrix4x4 pose = Matrix4x4.identity;
        pose.e03 = 5;
        mesh.bindposes = new[] { pose };
        Assert.AreEqual(5f, mesh.bindposes[0].e03);
        VornaEngine.Object.DestroyImmediate(mesh);
    }
}

[TestFixture]
public class LightmapSettingsBindingTests
{
    [Test]
    public void LightmapsCrossAsPairsOfTextures()
    {
        Texture2D far = new Texture2D(4, 4, 5, false, false);
        Texture2D near = new Texture2D(4, 4, 5, false, false);
        LightmapData first = new LightmapData();
        first.lightmap = far;
        first.indirectLightmap = near;
        LightmapData second = new LightmapData();
        second.indirectLightmap = far;
        LightmapSettings.lightmaps = new[] { first, second };
        LightmapData[] read = LightmapSettings.lightmaps;
        Assert.AreEqual(2, read.Length);
        Assert.IsTrue(read[0].lightmap == far && read[0].indirectLightmap == near);
        Assert.IsTrue(read[1].lightmap == null && read[1].indirectLightmap == far);
        Assert.IsFalse(System.Object.ReferenceEquals(read[0], first));

        NullReferenceException thrown = Assert.Throws<NullReferenceException>(() => LightmapSettings.lightmaps = new[] { first, null });
        Assert.AreEqual("(null)", thrown.Message);
        thrown = Assert.Throws<NullReferenceException>(() => LightmapSettings.lightmaps = null);
        Assert.AreEqual("(null)", thrown.Message);
        Assert.AreEqual(2, LightmapSettings.lightmaps.Length);

        VornaEngine.Object.DestroyImmediate(near);
        Assert.IsNull(LightmapSettings.lightmaps[0].indirectLightmap);
        LightmapSettings.lightmaps = new LightmapData[0];
        Assert.AreEqual(0, LightmapSettings.lightmaps.Length);
        VornaEngine.Object.DestroyImmediate(far);
    }
}
