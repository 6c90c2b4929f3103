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

    // A root screen that woke up sends the session's stage scenes through the loading scene; the
    // game service it started stays across the loads.
    [Test]
    public IEnumerator AStageOfTheSessionGoesThroughTheLoadingSceneOnceARootWokeUp()
    {
        if (Environment.GetEnvironmentVariable("VORNA_LOADING_RUN") != "1")
            yield break;
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        bool loadingScreen = GameAssets.UseLoadingScreen;
        SceneRoute.LoadWith = null;
        new GameObject("Root").AddComponent<GUISimpleRootStateHandler>();
        Assert.IsNotNull(GameObject.Find("GameService"), "the service at once");
        GameAssets.UseLoadingScreen = true;
        try
        {
            SceneRoute.LoadStage("Level1", "VariantBeta");
        }
        finally
        {
            GameAssets.UseLoadingScreen = loadingScreen;
        }
        int frames = 0;
        for (; GUILoadingStateHandler.GetInstance() == null; frames++)
        {
            Assert.IsTrue(frames < 200, "the loading scene did not come");
            yield return null;
        }
        Assert.IsFalse(Present("Root"), "the loading scene replaced the root's");
        for (frames = 0; !Present("Later Level Marker") || !Present("VariantBeta Marker"); frames++)
        {
            Assert.IsTrue(frames < 200, "the stage scenes did not load");
            yield return null;
        }
        Assert.IsNotNull(GameObject.Find("GameService"), "the service stays");
        Assert.IsTrue(GameDataManager.Reporter() is GameService, "and the game data reports to it");
    }

    // Every load, the loading scene's own included, goes through the route's hooks; a stage
    // without a second scene asks for no additive load, by either road.
    [Test]
    public IEnumerator AStageWithoutASecondSceneLoadsOnlyItsMainSceneThroughTheHooks()
    {
        if (Environment.GetEnvironmentVariable("VORNA_LOADING_RUN") != "1")
            yield break;
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        System.Collections.Generic.List<string> loads = new System.Collections.Generic.List<string>();
        bool loadingScreen = GameAssets.UseLoadingScreen;
        SceneRoute.LoadPair with = SceneRoute.LoadWith;
        SceneRoute.LoadLevelHook = scene =>
        {
            loads.Add(scene);
            Application.LoadLevel(scene);
        };
        SceneRoute.LoadAdditiveHook = scene => loads.Add("additive " + scene);
        try
        {
            foreach (bool through in new[] { true, false })
            {
                loads.Clear();
                GameAssets.UseLoadingScreen = through;
                SceneRoute.LoadWith = GUILoadingStateHandler.LoadLevelWith;
                SceneRoute.LoadStage("Level1", "");
                int frames = 0;
                for (; !Present("Later Level Marker") || (through && loads.Count < 2); frames++)
                {
                    Assert.IsTrue(frames < 200, "the stage did not load");
                    yield return null;
                }
                for (int i = 0; i < 3; i++)
                    yield return null;
                string expected = through ? GUILoadingStateHandler.LoadingSceneName + "|Level1" : "Level1";
                Assert.AreEqual(expected, string.Join("|", loads.ToArray()), "through the loading scene: " + through);
            }
        }
        finally
        {
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
            SceneRoute.LoadWith = with;
            GameAssets.UseLoadingScreen = loadingScreen;
        }
    }
}
