using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Level changes through the loading scene; a run of its own (VORNA_LOADING_RUN=1), since the
// scenes replace the test's.
[TestFixture]
public class GUILoadingStateHandlerTests
{
    static bool Present(string name)
    {
        return GameObject.Find(name) != null;
    }

    [Test]
    public IEnumerator TheLoadingSceneLoadsTheTargetAndTheAdditiveSceneInOneFrame()
    {
        if (Environment.GetEnvironmentVariable("VORNA_LOADING_RUN") != "1")
            yield break;
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        GUILoadingStateHandler.LoadLevelWith("Level1", "VariantBeta");
        bool sawLoading = false;
        int frames = 0;
        for (; !Present("Later Level Marker"); frames++)
        {
            Assert.IsTrue(frames < 200, "the target did not load");
            Assert.IsFalse(Present("VariantBeta Marker"), "the additive scene before the target");
            sawLoading |= GUILoadingStateHandler.GetInstance() != null;
            yield return null;
        }
        Assert.IsTrue(sawLoading, "the loading scene ran");
        Assert.IsTrue(Present("VariantBeta Marker"), "the additive scene in the same frame");
        Assert.IsNull(GUILoadingStateHandler.GetInstance(), "gone with the loading scene");
        Assert.AreEqual("Level1 VariantBeta", GUILoadingStateHandler.nextLevel + " " + GUILoadingStateHandler.additiveLevel, "the request is kept");

        GUILoadingStateHandler.LoadLevel("Level1");
        Assert.IsNull(GUILoadingStateHandler.additiveLevel);
        for (frames = 0; GUILoadingStateHandler.GetInstance() == null; frames++)
        {
            Assert.IsTrue(frames < 200, "the loading scene did not load");
            yield return null;
        }
        for (frames = 0; !Present("Later Level Marker"); frames++)
        {
            Assert.IsTrue(frames < 200, "the target did not load again");
            yield return null;
        }
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.IsFalse(Present("VariantBeta Marker"), "only the target this time");
    }
}
