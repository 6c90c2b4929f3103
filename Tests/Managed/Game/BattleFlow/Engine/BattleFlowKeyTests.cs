using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The army battle's Escape key as a keyboard sends it. Runs only on a player started with
// --test-hooks (VORNA_TEST_HOOKS_RUN=1).
[TestFixture]
public class BattleFlowKeyTests
{
    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    [Test]
    public IEnumerator EscapeDuringTheReplayAsksWhetherToQuitAndPausesTheClock()
    {
        if (!HooksRun)
            yield break;
        BattleFlowManager m = BattleFlowManagerTests.Make(
            BattleFlowManagerTests.Side("Right", "R", Squads.Stats(1000, 0, 0, 100, 0, 100)),
            BattleFlowManagerTests.Side("Left", "L", Squads.Stats(1000, 0, 0, 100, 0, 100)));
        FakeResultScreen screen = new FakeResultScreen();
        m.resultScreen = screen;
        try
        {
            yield return null;
            VornaTestHooks.PostKey(KeyCode.Escape, true);
            yield return null;
            yield return null;
            VornaTestHooks.PostKey(KeyCode.Escape, false);
            yield return null;
            Assert.IsNull(m.dialog, "no question during the intro");
            BattleFlowManagerTests.s_Now += 2.0f;
            yield return null;
            yield return null;
            Assert.AreEqual(BattleFlowState.Playback, m.State);
            Assert.IsFalse(m.IsPaused);
            VornaTestHooks.PostKey(KeyCode.Escape, true);
            for (int i = 0; i < 4 && m.dialog == null; i++)
                yield return null;
            VornaTestHooks.PostKey(KeyCode.Escape, false);
            GUILabelPlacer question = m.dialog as GUILabelPlacer;
            Assert.IsTrue(question != null && question.text == "t50" && question.mode == 2, "the quit question");
            Assert.IsTrue(m.IsPaused);
            float t = m.GetBattleTime();
            yield return null;
            yield return null;
            Assert.AreEqual(t, m.GetBattleTime(), "the clock stands still under the question");
            Assert.IsTrue(m.dialog == question, "one question for one press");
            question.callback(2);
            Assert.IsFalse(m.IsPaused, "answered no: the replay goes on");
            Assert.IsNull(m.dialog);
        }
        finally
        {
            foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(GUILabelPlacer)))
                VornaEngine.Object.DestroyImmediate(((GUILabelPlacer)o).gameObject);
            VornaEngine.Object.DestroyImmediate(m.gameObject);
            screen.Destroy();
            GameClock.Source = null;
        }
    }
}
