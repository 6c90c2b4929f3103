using System;
using VornaEngine;
using VornaTest;

// The overloads and second names of the rendering classes over the engine's own calls.
[TestFixture]
public class ManagedMembersTests
{
    [Test]
    public void TheShortQualityFormsClampAndStayAtTheEnds()
    {
        int start = QualitySettings.GetQualityLevel();
        int last = QualitySettings.names.Length - 1;
        try
        {
            QualitySettings.SetQualityLevel(99);
            Assert.AreEqual(last, QualitySettings.GetQualityLevel());
            Assert.AreEqual(last, PlayerPrefs.GetInt("VornaGraphicsQuality"));
            QualitySettings.IncreaseLevel();
            Assert.AreEqual(last, QualitySettings.GetQualityLevel());
            QualitySettings.DecreaseLevel();
            Assert.AreEqual(last - 1, QualitySettings.GetQualityLevel());
            QualitySettings.SetQualityLevel(-4);
            QualitySettings.DecreaseLevel();
            Assert.AreEqual(0, QualitySettings.GetQualityLevel());
        }
        finally
        {
            QualitySettings.currentLevel = start;
        }
    }

    [Test]
    public void AvailableResolutionsAreTheScreensResolutions()
    {
        Assert.AreEqual(Screen.resolutions.Length, Screen.availableResolutions.Length);
        int width = Screen.width, height = Screen.height;
        Screen.SetResolution(width, height, true);
        Assert.AreEqual(width, Screen.width);
        Assert.AreEqual(height, Screen.height);
    }

    [Test]
    public void CameraAliasesReachTheCameraAndLightConstantsStay()
    {
        GameObject go = new GameObject("aliases", typeof(Camera), typeof(Light));
        Camera camera = (Camera)go.GetComponent(typeof(Camera));
        camera.fieldOfViewAlias = 42;
        Assert.AreEqual(42f, camera.fieldOfView);
        camera.nearClipPlaneAlias = 0.5f;
        Assert.AreEqual(0.5f, camera.nearClipPlane);
        camera.farClipPlaneAlias = 250;
        Assert.AreEqual(250f, camera.farClipPlaneAlias);
        camera.orthographicAlias = true;
        Assert.IsTrue(camera.orthographic);
        Assert.IsTrue(Camera.mainCameraAlias == Camera.main);

        Light light = (Light)go.GetComponent(typeof(Light));
        light.constantFloatA = 3;
        light.constantFloatB = 4;
        light.constantFlag = false;
        Assert.AreEqual(0f, light.constantFloatA);
        Assert.AreEqual(0f, light.constantFloatB);
        Assert.IsTrue(light.constantFlag);
        VornaEngine.Object.DestroyImmediate(go);
    }
}
