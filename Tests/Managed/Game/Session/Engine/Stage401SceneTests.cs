using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The stage scene with the battle HUD, a player unit and the stage object, played with the real
// clock stepped 0.1 s per frame. Runs only on a player started with --test-hooks.
[TestFixture]
public class Stage401SceneTests
{
    const int StageLevel = 6;

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    [Test]
    public IEnumerator TheHudRunsTheBattleAfterTheIntroAndEndsItSlowedThenFrozen()
    {
        if (Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") != "1")
            yield break;
        VornaTestHooks.SetRealClockStep(0.1);
        List<GameObject> scene = new List<GameObject>();
        try
        {
            Application.LoadLevelAdditive(StageLevel);
            GameHUD hud = null;
            for (int i = 0; i < 100 && hud == null; i++)
            {
                yield return null;
                hud = GameHUD.Find();
            }
            Assert.IsTrue(hud != null, "the HUD under its fixed name");
            StageController stage = Find<StageController>();
            TestUnit player = Find<TestUnit>();
            Assert.IsTrue(stage != null && player != null, "the stage object and the player unit");
            scene.Add(hud.gameObject);
            scene.Add(stage.gameObject);
            scene.Add(player.gameObject);
            scene.Add(hud.clockText.gameObject);
            Assert.IsTrue(hud.stageObject == stage, "the HUD found the stage object");
            Assert.AreEqual(1, hud.state, "the intro from the start step");
            float entered = hud.stateEnteredAt;
            Assert.IsFalse(stage.enabled, "the stage waits for the intro");

            for (int i = 0; i < 100 && hud.state == 1; i++)
                yield return null;
            Assert.AreEqual(2, hud.state);
            Assert.IsTrue(hud.setupRoutine == null, "the set-up routine ended");
            float waited = hud.stateEnteredAt - entered;
            Assert.IsTrue(waited > 5.0f && waited < 5.15f, "state 2 after " + waited + " s of real time");
            Assert.IsTrue(stage.enabled, "the stage runs with the battle");

            stage.RaiseStageEnd();
            float ended = Time.realtimeSinceStartup;
            float slowUntil = -1, normalUntil = -1;
            int frames = 0;
            while (hud.state == 2 && frames++ < 200)
            {
                yield return null;
                float t = Time.realtimeSinceStartup - ended;
                if (hud.state != 2)
                    break;
                if (Time.timeScale == 0.5f)
                {
                    Assert.IsTrue(normalUntil < 0, "slow again at " + t);
                    slowUntil = t;
                }
                else
                {
                    Assert.AreEqual(1f, Time.timeScale, "at " + t + " s");
                    normalUntil = t;
                }
            }
            float total = Time.realtimeSinceStartup - ended;
            Assert.AreEqual(9, hud.state, "victory");
            Assert.AreEqual(0f, Time.timeScale, "frozen on the result");
            Assert.IsTrue(slowUntil > 3.8f && slowUntil < 4.15f, "half speed until " + slowUntil);
            Assert.IsTrue(total > 4.9f && total < 5.25f, "victory after " + total + " s, normal speed until " + normalUntil);
        }
        finally
        {
            VornaTestHooks.SetRealClockStep(0);
            Time.timeScale = 1;
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
            foreach (GameObject o in scene)
                if (o != null)
                    VornaEngine.Object.DestroyImmediate(o);
        }
    }
}
