using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The quality, render and lightmap settings and the screen, as scripts reach them.
[TestFixture]
public class SettingsTests
{
    [Test]
    public void QualityLevelsAreClampedIntoTheListAndRemembered()
    {
        Assert.AreEqual(6, QualitySettings.names.Length);
        int start = QualitySettings.GetQualityLevel();
        try
        {
            QualitySettings.SetQualityLevel(99, true);
            Assert.AreEqual(5, QualitySettings.GetQualityLevel());
            Assert.AreEqual(5, QualitySettings.currentLevel);
            Assert.AreEqual(5, PlayerPrefs.GetInt("VornaGraphicsQuality"));
            QualitySettings.IncreaseLevel(false);
            Assert.AreEqual(5, QualitySettings.currentLevel);
            QualitySettings.DecreaseLevel(false);
            Assert.AreEqual(4, QualitySettings.currentLevel);
            QualitySettings.SetQualityLevel(-3, false);
            Assert.AreEqual(0, QualitySettings.currentLevel);
            Assert.AreEqual(0, PlayerPrefs.GetInt("VornaGraphicsQuality"));
            QualitySettings.DecreaseLevel(true);
            Assert.AreEqual(0, QualitySettings.currentLevel);
            QualitySettings.currentLevel = 2;
            Assert.AreEqual(2, QualitySettings.GetQualityLevel());
        }
        finally
        {
            QualitySettings.currentLevel = start;
        }
    }

    [Test]
    public void QualityValuesAreClampedSilently()
    {
        int[,] cascades = { { 0, 1 }, { -5, 1 }, { 1, 1 }, { 2, 2 }, { 3, 2 }, { 4, 4 }, { 8, 4 } };
        for (int i = 0; i < cascades.GetLength(0); i++)
        {
            QualitySettings.shadowCascades = cascades[i, 0];
            Assert.AreEqual(cascades[i, 1], QualitySettings.shadowCascades, "cascades " + cascades[i, 0]);
        }
        int[,] queued = { { 25, 10 }, { 10, 10 }, { 3, 3 }, { 0, 0 }, { -1, -1 }, { -7, -1 } };
        int startQueued = QualitySettings.maxQueuedFrames;
        for (int i = 0; i < queued.GetLength(0); i++)
        {
            QualitySettings.maxQueuedFrames = queued[i, 0];
            Assert.AreEqual(queued[i, 1], QualitySettings.maxQueuedFrames, "queued frames " + queued[i, 0]);
        }
        QualitySettings.maxQueuedFrames = startQueued;
        QualitySettings.shadowProjection = 7;
        Assert.AreEqual(1, QualitySettings.shadowProjection);
        QualitySettings.shadowProjection = -2;
        Assert.AreEqual(0, QualitySettings.shadowProjection);
        QualitySettings.shadowDistance = -4;
        Assert.AreEqual(0.0f, QualitySettings.shadowDistance);
        QualitySettings.shadowDistance = 35.5f;
        Assert.AreEqual(35.5f, QualitySettings.shadowDistance);
        QualitySettings.pixelLightCount = -2;
        Assert.AreEqual(-2, QualitySettings.pixelLightCount, "the light count is not clamped");
        QualitySettings.pixelLightCount = 2;
        QualitySettings.softVegetation = true;
        Assert.IsTrue(QualitySettings.softVegetation);
        QualitySettings.softVegetation = false;
        Assert.IsFalse(QualitySettings.softVegetation);
    }

    [Test]
    public void TheScreenIsThePlayersWindowWithoutAListOfResolutions()
    {
        Assert.AreEqual(320, Screen.width);
        Assert.AreEqual(480, Screen.height);
        Resolution current = Screen.currentResolution;
        Assert.AreEqual(320, current.width);
        Assert.AreEqual(480, current.height);
        Assert.AreEqual(60, current.refreshRate);
        Assert.AreEqual(0, Screen.resolutions.Length);
    }

    [Test]
    public IEnumerator ResolutionsWithASideOutsideTheScreensRangeAreRefused()
    {
        int[,] sides = { { 0, 480 }, { 320, 0 }, { -1, -1 }, { 8193, 480 }, { 320, 8193 } };
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            for (int i = 0; i < sides.GetLength(0); i++)
                Screen.SetResolution(sides[i, 0], sides[i, 1], true, 0);
            Assert.AreEqual(sides.GetLength(0), errors.Messages.Count);
            Assert.IsTrue(errors.Messages[0].StartsWith("Screen.SetResolution: 0 x 480 "), errors.Messages[0]);
        }
        yield return null;
        yield return null;
        Assert.AreEqual(320, Screen.width);
        Assert.AreEqual(480, Screen.height);
    }

    [Test]
    public void SleepTimeoutAndAllowedOrientationsReadBackWhatWasSet()
    {
        Screen.sleepTimeout = 0;
        Assert.AreEqual(15, Screen.sleepTimeout);
        Screen.sleepTimeout = -1;
        Assert.AreEqual(-1, Screen.sleepTimeout);

        bool portrait = Screen.autorotateToPortrait;
        bool landscapeRight = Screen.autorotateToLandscapeRight;
        Screen.autorotateToPortrait = false;
        Screen.autorotateToLandscapeRight = true;
        Assert.IsFalse(Screen.autorotateToPortrait);
        Assert.IsTrue(Screen.autorotateToLandscapeRight);
        Screen.autorotateToPortrait = true;
        Screen.autorotateToLandscapeRight = false;
        Assert.IsTrue(Screen.autorotateToPortrait);
        Assert.IsFalse(Screen.autorotateToLandscapeRight);
        Screen.autorotateToPortrait = portrait;
        Screen.autorotateToLandscapeRight = landscapeRight;
    }

    [Test]
    public void RenderSettingsKeepWhatIsSetUnchecked()
    {
        Color fog = RenderSettings.fogColor;
        RenderSettings.fogColor = new Color(0.25f, 0.5f, 0.75f, 1);
        Assert.AreEqual(new Color(0.25f, 0.5f, 0.75f, 1), RenderSettings.fogColor);
        RenderSettings.fogColor = fog;
        RenderSettings.ambientLight = new Color(0.1f, 0.2f, 0.3f, 0.4f);
        Assert.AreEqual(new Color(0.1f, 0.2f, 0.3f, 0.4f), RenderSettings.ambientLight);
        RenderSettings.fog = true;
        Assert.IsTrue(RenderSettings.fog);
        RenderSettings.fog = false;
        Assert.IsFalse(RenderSettings.fog);
        RenderSettings.fogDensity = -3;
        Assert.AreEqual(-3.0f, RenderSettings.fogDensity);
        RenderSettings.fogStartDistance = 4;
        RenderSettings.fogEndDistance = 2;
        Assert.AreEqual(4.0f, RenderSettings.fogStartDistance);
        Assert.AreEqual(2.0f, RenderSettings.fogEndDistance);
        RenderSettings.haloStrength = 0.75f;
        Assert.AreEqual(0.75f, RenderSettings.haloStrength);
        RenderSettings.skybox = null;
        Assert.IsTrue(RenderSettings.skybox == null);
    }

    [Test]
    public void TheBakedColorSpaceIgnoresWhatIsSet()
    {
        int space = LightmapSettings.bakedColorSpace;
        LightmapSettings.bakedColorSpace = space + 1;
        Assert.AreEqual(space, LightmapSettings.bakedColorSpace);
        int mode = LightmapSettings.lightmapsMode;
        LightmapSettings.lightmapsMode = 2;
        Assert.AreEqual(2, LightmapSettings.lightmapsMode);
        LightmapSettings.lightmapsMode = mode;
    }
}
