using System;
using System.Collections;
using System.Reflection;
using VornaEngine;
using VornaTest;

// Skyboxes, frustum planes and the skinned renderer's bones and bounds from scripts.
[TestFixture]
public class RenderingExtrasTests
{
    static Camera MainCamera()
    {
        return GameObject.Find("Main Camera").GetComponent<Camera>();
    }

    [Test]
    public void ASkyboxKeepsALiveMaterial()
    {
        GameObject holder = new GameObject("Sky");
        Skybox skybox = holder.AddComponent<Skybox>();
        Assert.IsNull(skybox.material);
        Material sky = new Material(RenderingAssets.Find().onePass);
        skybox.material = sky;
        Assert.AreEqual(sky, skybox.material);
        skybox.material = null;
        Assert.IsNull(skybox.material);
        Material dead = new Material(sky);
        VornaEngine.Object.DestroyImmediate(dead);
        skybox.material = dead;
        Assert.IsNull(skybox.material);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => skybox.material = sky);
    }

    [Test]
    public void ALevelOfDetailGroupStartsWithThreeLevelsAndKeepsItsPlacement()
    {
        GameObject holder = new GameObject("Levels");
        LODGroup group = holder.AddComponent<LODGroup>();
        Assert.AreEqual(3, group.lodCount);
        Assert.AreEqual(1.0f, group.size);
        Assert.AreEqual(Vector3.zero, group.localReferencePoint);
        group.size = 2.5f;
        group.localReferencePoint = new Vector3(1, 2, 3);
        Assert.AreEqual(2.5f, group.size);
        Assert.AreEqual(new Vector3(1, 2, 3), group.localReferencePoint);
        holder.active = false;
        group.size = 4;
        Assert.AreEqual(4.0f, group.size);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => group.size = 1);
        Assert.Throws<NullReferenceException>(() => { int count = group.lodCount; });
        Assert.Throws<NullReferenceException>(() => { Vector3 point = group.localReferencePoint; });
    }

    [Test]
    public void AProjectorsMembersAreStoredAsGiven()
    {
        GameObject holder = new GameObject("Projecting");
        Projector projector = holder.AddComponent<Projector>();
        Assert.AreEqual(0.1f, projector.nearClipPlane);
        Assert.AreEqual(100.0f, projector.farClipPlane);
        Assert.AreEqual(60.0f, projector.fieldOfView);
        Assert.AreEqual(1.0f, projector.aspectRatio);
        Assert.IsFalse(projector.orthographic);
        Assert.AreEqual(10.0f, projector.orthographicSize);
        Assert.AreEqual(0, projector.ignoreLayers);
        Assert.IsNull(projector.material);

        projector.nearClipPlane = -3;
        projector.farClipPlane = 0.005f;
        projector.fieldOfView = 200;
        projector.aspectRatio = -2;
        projector.orthographic = true;
        projector.orthographicSize = -4;
        projector.ignoreLayers = -1;
        Assert.AreEqual(-3.0f, projector.nearClipPlane);
        Assert.AreEqual(0.005f, projector.farClipPlane);
        Assert.AreEqual(200.0f, projector.fieldOfView);
        Assert.AreEqual(-2.0f, projector.aspectRatio);
        Assert.IsTrue(projector.orthographic);
        Assert.AreEqual(-4.0f, projector.orthographicSize);
        Assert.AreEqual(-1, projector.ignoreLayers);

        Material material = new Material(RenderingAssets.Find().onePass);
        projector.material = material;
        Assert.AreEqual(material, projector.material);
        VornaEngine.Object.DestroyImmediate(material);
        Assert.IsNull(projector.material);
        projector.material = null;
        Assert.IsNull(projector.material);

        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => projector.nearClipPlane = 1);
        Assert.Throws<NullReferenceException>(() => { bool ortho = projector.orthographic; });
        Assert.Throws<NullReferenceException>(() => { Material m = projector.material; });
    }

    [Test]
    public void OcclusionAreasAndPortalsKeepWhatScriptsSet()
    {
        GameObject holder = new GameObject("Occlusion");
        OcclusionArea area = holder.AddComponent<OcclusionArea>();
        Assert.AreEqual(new Vector3(1, 1, 1), area.size);
        Assert.AreEqual(Vector3.zero, area.center);
        area.center = new Vector3(1, 2, 3);
        area.size = new Vector3(-4, 5, 6);
        Assert.AreEqual(new Vector3(1, 2, 3), area.center);
        Assert.AreEqual(new Vector3(-4, 5, 6), area.size);

        OcclusionPortal portal = holder.AddComponent<OcclusionPortal>();
        Assert.IsTrue(portal.open);
        // Outside any baked data the flag is only stored.
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            portal.open = false;
            Assert.IsFalse(portal.open);
            holder.active = false;
            Assert.IsFalse(portal.open);
            portal.open = true;
            Assert.AreEqual(0, errors.Messages.Count);
        }
        Assert.IsTrue(portal.open);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => area.center = Vector3.zero);
        Assert.Throws<NullReferenceException>(() => { Vector3 size = area.size; });
        Assert.Throws<NullReferenceException>(() => portal.open = false);
        Assert.Throws<NullReferenceException>(() => { bool open = portal.open; });
    }

    // The level's group of size 1 at the origin: level 0 (height 0.5) holds "Fine Level", level 1
    // (height 0.1) "Coarse Level", both on layer 9, seen here by one camera of field of view 60.
    [Test]
    public IEnumerator LevelsOfDetailFollowTheViewersDistance()
    {
        Camera main = MainCamera();
        int mainMask = main.cullingMask;
        main.cullingMask = mainMask & ~(1 << 9);
        GameObject viewer = new GameObject("Level Viewer");
        Camera camera = viewer.AddComponent<Camera>();
        camera.cullingMask = 1 << 9;
        camera.fieldOfView = 60;
        Renderer fine = GameObject.Find("Fine Level").renderer;
        Renderer coarse = GameObject.Find("Coarse Level").renderer;
        float[] distances = { 1.5f, 5, 12, 1.5f };
        int[] maximumLevels = { 0, 0, 0, 1 };
        bool[] fineSeen = { true, false, false, false };
        bool[] coarseSeen = { false, true, false, true };
        try
        {
            for (int i = 0; i < distances.Length; i++)
            {
                QualitySettings.maximumLODLevel = maximumLevels[i];
                viewer.transform.position = new Vector3(0, 0, -distances[i]);
                yield return null;
                yield return null;
                Assert.AreEqual(fineSeen[i], fine.isVisible, "fine level at " + distances[i] + " m, maximum level " + maximumLevels[i]);
                Assert.AreEqual(coarseSeen[i], coarse.isVisible, "coarse level at " + distances[i] + " m, maximum level " + maximumLevels[i]);
            }
        }
        finally
        {
            QualitySettings.maximumLODLevel = 0;
            main.cullingMask = mainMask;
            VornaEngine.Object.Destroy(viewer);
        }
    }

    [Test]
    public void FrustumPlanesPassThroughTheCamerasViewportEdges()
    {
        Camera camera = MainCamera();
        Plane[] planes = GeometryUtility.ExtractFrustumPlanes(camera.projectionMatrix * camera.worldToCameraMatrix);
        Assert.AreEqual(6, planes.Length);
        float middle = (camera.nearClipPlane + camera.farClipPlane) * 0.5f;
        Vector3[] onPlane = {
            camera.ViewportToWorldPoint(new Vector3(0, 0.5f, middle)), camera.ViewportToWorldPoint(new Vector3(1, 0.5f, middle)),
            camera.ViewportToWorldPoint(new Vector3(0.5f, 0, middle)), camera.ViewportToWorldPoint(new Vector3(0.5f, 1, middle)),
            camera.ViewportToWorldPoint(new Vector3(0.5f, 0.5f, camera.nearClipPlane)),
            camera.ViewportToWorldPoint(new Vector3(0.5f, 0.5f, camera.farClipPlane)),
        };
        Vector3 inside = camera.ViewportToWorldPoint(new Vector3(0.5f, 0.5f, middle));
        for (int i = 0; i < 6; i++)
        {
            float scale = Math.Max(1, Math.Abs(planes[i].distance));
            Assert.IsTrue(Math.Abs(planes[i].GetDistanceToPoint(onPlane[i])) < 1e-3f * scale, "plane " + i + " at " + planes[i].GetDistanceToPoint(onPlane[i]));
            Assert.IsTrue(planes[i].GetDistanceToPoint(inside) > 0, "plane " + i + " faces in");
            Assert.IsTrue(Math.Abs(planes[i].normal.magnitude - 1) < 1e-4f, "plane " + i + " normal");
        }
    }

    [Test]
    public void BoxesAreTestedAgainstEveryPlane()
    {
        Camera camera = MainCamera();
        Plane[] planes = GeometryUtility.ExtractFrustumPlanes(camera.projectionMatrix * camera.worldToCameraMatrix);
        Vector3 forward = camera.transform.forward;
        Vector3 origin = camera.transform.position;
        Bounds behind = new Bounds(origin - forward * 5, Vector3.one);
        Assert.IsFalse(GeometryUtility.TestPlanesAABB(planes, behind));
        Vector3 edge = camera.ViewportToWorldPoint(new Vector3(0, 0.5f, 10));
        Assert.IsTrue(GeometryUtility.TestPlanesAABB(planes, new Bounds(edge, Vector3.one)), "a box across the left plane");
        Vector3 far = camera.ViewportToWorldPoint(new Vector3(-1, 0.5f, 10));
        Assert.IsFalse(GeometryUtility.TestPlanesAABB(planes, new Bounds(far, Vector3.one)));
        Assert.IsTrue(GeometryUtility.TestPlanesAABB(new Plane[0], behind), "no planes exclude nothing");
    }

    [Test]
    public void ExtractingIntoAShortArrayWritesNothing()
    {
        MethodInfo extract = typeof(GeometryUtility).GetMethod("INTERNAL_CALL_Internal_ExtractPlanes", BindingFlags.NonPublic | BindingFlags.Static);
        Plane marker = new Plane(Vector3.up, 7);
        Plane[] five = { marker, marker, marker, marker, marker };
        object[] arguments = { five, Matrix4x4.identity };
        TargetInvocationException e = Assert.Throws<TargetInvocationException>(() => extract.Invoke(null, arguments));
        Assert.IsTrue(e.InnerException is ArgumentException, e.InnerException.GetType().Name);
        foreach (Plane plane in five)
            Assert.AreEqual(7.0f, plane.distance);
        Plane[] seven = new Plane[7];
        seven[6] = marker;
        extract.Invoke(null, new object[] { seven, Matrix4x4.identity });
        Assert.AreEqual(7.0f, seven[6].distance, "only the first six are written");
        Assert.IsTrue(Math.Abs(seven[0].normal.x - 1) < 1e-5f, "the left plane of the identity faces +x");
    }

    [Test]
    public void SkinnedRenderersKeepBonesMeshAndBounds()
    {
        GameObject holder = new GameObject("Skin");
        SkinnedMeshRenderer skin = holder.AddComponent<SkinnedMeshRenderer>();
        Transform first = new GameObject("Bone 1").transform;
        Transform second = new GameObject("Bone 2").transform;
        Assert.AreEqual(0, skin.bones.Length);
        skin.bones = new Transform[] { first, null, second };
        Transform[] bones = skin.bones;
        Assert.AreEqual(3, bones.Length);
        Assert.AreEqual(first, bones[0]);
        Assert.IsTrue((object)bones[1] == null);
        Assert.AreEqual(second, bones[2]);
        skin.bones = null;
        Assert.AreEqual(0, skin.bones.Length);

        Mesh mesh = new Mesh();
        skin.sharedMesh = mesh;
        Assert.AreEqual(mesh, skin.sharedMesh);
        skin.sharedMesh = null;
        Assert.IsNull(skin.sharedMesh);

        skin.quality = (SkinQuality)2;
        Assert.AreEqual(2, (int)skin.quality);
        skin.updateWhenOffscreen = false;
        Assert.IsFalse(skin.updateWhenOffscreen);
        Bounds box = new Bounds(new Vector3(1, 2, 3), new Vector3(4, 6, 8));
        skin.localBounds = box;
        Assert.AreEqual(box.center, skin.localBounds.center);
        Assert.AreEqual(box.extents, skin.localBounds.extents);
        skin.updateWhenOffscreen = true;
        Assert.IsTrue(skin.updateWhenOffscreen);

        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => skin.bones = null);
        VornaEngine.Object.DestroyImmediate(first.gameObject);
        VornaEngine.Object.DestroyImmediate(second.gameObject);
    }

    // A flare of its own, destroyed: its wrapper stays and names no engine object.
    static Flare DestroyedFlare()
    {
        Flare copy = (Flare)VornaEngine.Object.Instantiate(RenderingAssets.Find().flare);
        Assert.IsNotNull(copy);
        VornaEngine.Object.DestroyImmediate(copy);
        return copy;
    }

    [Test]
    public void LensFlaresKeepTheirFlareColourAndBrightness()
    {
        Flare flare = RenderingAssets.Find().flare;
        GameObject holder = new GameObject("Lens Flare");
        LensFlare lensFlare = holder.AddComponent<LensFlare>();
        Assert.IsNull(lensFlare.flare);
        lensFlare.flare = flare;
        Assert.AreEqual(flare, lensFlare.flare);
        lensFlare.color = new Color(0.25f, 0.5f, 0.75f, 1);
        Assert.AreEqual(new Color(0.25f, 0.5f, 0.75f, 1), lensFlare.color);
        lensFlare.brightness = -2.5f;
        Assert.AreEqual(-2.5f, lensFlare.brightness, "no clamp");
        lensFlare.flare = DestroyedFlare();
        Assert.IsNull(lensFlare.flare, "a destroyed flare clears it");
        lensFlare.flare = flare;
        lensFlare.flare = null;
        Assert.IsNull(lensFlare.flare);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => lensFlare.brightness = 1);
        Assert.Throws<NullReferenceException>(() => { Color c = lensFlare.color; });
    }

    [Test]
    public void LightsKeepALiveFlare()
    {
        Flare flare = RenderingAssets.Find().flare;
        GameObject holder = new GameObject("Flare Light");
        Light light = holder.AddComponent<Light>();
        Assert.IsNull(light.flare);
        light.flare = flare;
        Assert.AreEqual(flare, light.flare);
        light.flare = DestroyedFlare();
        Assert.IsNull(light.flare, "a destroyed flare counts as none");
        light.flare = flare;
        light.flare = null;
        Assert.IsNull(light.flare);
        VornaEngine.Object.DestroyImmediate(holder);
        Assert.Throws<NullReferenceException>(() => light.flare = flare);
    }
}
