using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Errors the engine logs while an action runs.
public static class RenderingLog
{
    public static List<string> ErrorsOf(Action action)
    {
        List<string> errors = new List<string>();
        Application.RegisterLogCallback((condition, stackTrace, type) =>
        {
            if (type == LogType.Error)
                errors.Add(condition);
        });
        try
        {
            action();
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        return errors;
    }
}

[TestFixture]
public class CameraBindingTests
{
    static Camera NewCamera(string name)
    {
        return (Camera)new GameObject(name, typeof(Camera)).GetComponent(typeof(Camera));
    }

    [Test]
    public void LayerCullDistancesTakeExactly32FloatsAndGiveACopy()
    {
        Camera camera = NewCamera("Distances");
        try
        {
            float[] distances = new float[32];
            for (int i = 0; i < 32; i++)
                distances[i] = i * 10;
            camera.layerCullDistances = distances;
            foreach (int length in new[] { 31, 33, 0 })
            {
                VornaException thrown = Assert.Throws<VornaException>(() => camera.layerCullDistances = new float[length]);
                Assert.AreEqual(" Array needs to contain exactly 32 floats for layerCullDistances.", thrown.Message);
            }
            NullReferenceException missing = Assert.Throws<NullReferenceException>(() => camera.layerCullDistances = null);
            Assert.AreEqual("(null)", missing.Message);
            float[] read = camera.layerCullDistances;
            Assert.AreEqual(distances, read);
            read[5] = -1;
            Assert.AreEqual(50f, camera.layerCullDistances[5]);
            Assert.IsFalse(System.Object.ReferenceEquals(read, camera.layerCullDistances));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(camera.gameObject);
        }
    }

    [Test]
    public void AllCamerasComeInDepthOrder()
    {
        Camera high = NewCamera("High");
        Camera low = NewCamera("Low");
        try
        {
            high.depth = 1;
            low.depth = -1;
            Camera[] all = Camera.allCameras;
            Assert.AreEqual(2, all.Length);
            Assert.AreEqual(-1f, all[0].depth);
            Assert.AreEqual(1f, all[1].depth);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(high.gameObject);
            VornaEngine.Object.DestroyImmediate(low.gameObject);
        }
        Assert.AreEqual(0, Camera.allCameras.Length);
    }

    [Test]
    public void APointAheadOfACameraAtTheOriginIsAtTheScreenCentre()
    {
        Camera camera = NewCamera("Centre");
        try
        {
            string expected = Environment.GetEnvironmentVariable("VORNA_EXPECT_SCREEN");
            if (!string.IsNullOrEmpty(expected))
                Assert.AreEqual(expected, Camera.GetScreenWidth() + "x" + Camera.GetScreenHeight());
            Vector3 point = camera.WorldToScreenPoint(new Vector3(0, 0, 10));
            Assert.AreEqual(new Vector3(Camera.GetScreenWidth() / 2, Camera.GetScreenHeight() / 2, 10).ToString("F3"), point.ToString("F3"));
            Ray ray = camera.ScreenPointToRay(new Vector3(Camera.GetScreenWidth() / 2, Camera.GetScreenHeight() / 2, 123));
            Assert.IsTrue((ray.direction - new Vector3(0, 0, 1)).magnitude < 1e-4f, ray.direction.ToString("F4"));
            Assert.AreEqual(camera.pixelWidth, Camera.GetScreenWidth());
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(camera.gameObject);
        }
    }

    [Test]
    public void CopyingFromNullLogsEvenOnADestroyedCamera()
    {
        Camera camera = NewCamera("Gone");
        Camera live = NewCamera("Live");
        try
        {
            VornaEngine.Object.DestroyImmediate(camera.gameObject);
            List<string> errors = RenderingLog.ErrorsOf(() => camera.CopyFrom(null));
            Assert.AreEqual(new[] { "Camera to copy from must not be null" }, errors.ToArray());
            Assert.Throws<NullReferenceException>(() => camera.CopyFrom(live));
            Assert.Throws<NullReferenceException>(() => { float unused = camera.fieldOfView; });
            live.fieldOfView = 33;
            live.orthographic = true;
            Camera copy = NewCamera("Copy");
            copy.CopyFrom(live);
            Assert.AreEqual(33f, copy.fieldOfView);
            Assert.IsTrue(copy.orthographic);
            VornaEngine.Object.DestroyImmediate(copy.gameObject);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(live.gameObject);
        }
    }

    [Test]
    public void TheMainCameraIsTheFirstEnabledTaggedOne()
    {
        Camera untagged = NewCamera("Untagged");
        Camera tagged = NewCamera("Tagged");
        try
        {
            Assert.IsNull(Camera.main);
            tagged.gameObject.tag = "MainCamera";
            Assert.IsTrue(System.Object.ReferenceEquals(tagged, Camera.main));
            tagged.enabled = false;
            Assert.IsNull(Camera.main);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(untagged.gameObject);
            VornaEngine.Object.DestroyImmediate(tagged.gameObject);
        }
    }

    [Test]
    public void ACameraRendersOnDemandAndBecomesCurrentWhenSetUp()
    {
        Camera camera = NewCamera("OnDemand");
        try
        {
            camera.backgroundColor = new Color(1, 0, 0, 1);
            camera.clearFlags = (CameraClearFlags)2;
            camera.Render();
            camera.RenderWithShader(null, "RenderType");
            camera.RenderDontRestore();
            camera.DoClear();
            Camera.SetupCurrent(camera);
            Assert.IsTrue(System.Object.ReferenceEquals(camera, Camera.current));
            Camera.SetupCurrent(null);
            Assert.IsNull(Camera.current);
            camera.aspect = 2;
            camera.rect = new Rect(0, 0, 0.5f, 1);
            Assert.AreEqual(2f, camera.aspect);
            camera.ResetAspect();
            Assert.AreEqual((0.5f * Camera.GetScreenWidth() / Camera.GetScreenHeight()).ToString("F4"), camera.aspect.ToString("F4"));
            Assert.IsTrue(camera.IsFiltered(camera.gameObject));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(camera.gameObject);
        }
    }
}

[TestFixture]
public class LightBindingTests
{
    [Test]
    public void SettersKeepTheirValuesInRange()
    {
        GameObject owner = new GameObject("Lamp", typeof(Light));
        Light light = owner.light;
        try
        {
            light.type = (LightType)0;
            float[][] cases = {
                new float[] { 0, 9, 8 }, new float[] { 0, -1, 0 }, new float[] { 0, 3.5f, 3.5f },
                new float[] { 1, float.NaN, 0 }, new float[] { 1, -5, 0 }, new float[] { 1, 12, 12 },
                new float[] { 2, 200, 179 }, new float[] { 2, 0.5f, 1 }, new float[] { 2, 45, 45 },
            };
            foreach (float[] c in cases)
            {
                float read;
                if (c[0] == 0) { light.intensity = c[1]; read = light.intensity; }
                else if (c[0] == 1) { light.range = c[1]; read = light.range; }
                else { light.spotAngle = c[1]; read = light.spotAngle; }
                Assert.AreEqual(c[2], read, "property " + c[0] + " set to " + c[1]);
            }
            light.shadowBias = 20;
            Assert.AreEqual(20f, light.shadowBias);
            light.spotAngle = 30;
            Assert.AreEqual(10f, light.shadowBias);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(owner);
        }
    }

    [Test]
    public void ASpotCookieIsKeptByReferenceAndReadsNullOnceDestroyed()
    {
        GameObject owner = new GameObject("Spot", typeof(Light));
        Light light = owner.light;
        Texture2D cookie = new Texture2D(4, 4);
        try
        {
            // A point light takes only cube maps.
            light.type = (LightType)2;
            light.cookie = cookie;
            Assert.IsNull(light.cookie);
            light.type = (LightType)0;
            light.cookie = cookie;
            Assert.IsTrue(ReferenceEquals(cookie, light.cookie), "the cookie set is the one read");
            light.cookie = null;
            Assert.IsNull(light.cookie);
            light.cookie = cookie;
            VornaEngine.Object.DestroyImmediate(cookie);
            Assert.IsTrue(light.cookie == null, "a destroyed cookie reads as null");
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(owner);
        }
    }

    [Test]
    public void GetLightsSelectsByTypeAndLayerBit()
    {
        GameObject owner = new GameObject("Point", typeof(Light));
        Light light = owner.light;
        try
        {
            light.type = (LightType)2;
            light.cullingMask = 1 << 3;
            Assert.AreEqual(new[] { light }, Light.GetLights((LightType)2, 3));
            foreach (int layer in new[] { 0, 32, 40, -1, -29 })
                Assert.AreEqual(0, Light.GetLights((LightType)2, layer).Length, "layer " + layer);
            Assert.AreEqual(0, Light.GetLights((LightType)0, 3).Length);
            owner.active = false;
            Assert.AreEqual(0, Light.GetLights((LightType)2, 3).Length);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(owner);
        }
    }
}
