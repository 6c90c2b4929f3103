using System;
using VornaEngine;
using VornaTest;

// Procedural materials and their baked textures from scripts.
[TestFixture]
public class ProceduralTests
{
    [Test]
    public void TheBakedTextureIsOnTheDeviceAndStopRebuildsDoesNothing()
    {
        Material baked = RenderingAssets.Find().baked;
        Texture texture = baked.mainTexture;
        Assert.IsNotNull(texture);
        // A loaded procedural texture reports no data width; its height is the one read.
        Assert.AreEqual(0, texture.width);
        Assert.AreEqual(2, texture.height);
        ProceduralMaterial.StopRebuilds();
        Assert.AreEqual(texture, baked.mainTexture);
    }

    // Leaves a quad filling the orthographic view of size 5 with the baked 2 x 2 texture for the
    // player's capture.
    [Test]
    public void ABakedTextureOnAQuadForTheCapture()
    {
        if (Environment.GetEnvironmentVariable("VORNA_BAKED_QUAD") != "1")
            return;
        Camera camera = GameObject.Find("Main Camera").GetComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;
        Mesh mesh = new Mesh();
        mesh.vertices = new[] { new Vector3(-5, -5, 0), new Vector3(-5, 5, 0), new Vector3(5, 5, 0), new Vector3(5, -5, 0) };
        mesh.uv = new[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(1, 1), new Vector2(1, 0) };
        mesh.triangles = new[] { 0, 1, 2, 0, 2, 3 };
        GameObject quad = new GameObject("Baked Quad");
        quad.AddComponent<MeshFilter>().sharedMesh = mesh;
        quad.AddComponent<MeshRenderer>().sharedMaterial = RenderingAssets.Find().baked;
    }
}
