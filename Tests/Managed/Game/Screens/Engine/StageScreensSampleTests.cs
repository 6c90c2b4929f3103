using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's battle level with its screens (level 3 of the sample's test run): the stage
// result is the in-game root's first screen, its panels follow the HUD's end, and Leave opens the
// team level-up screen, the object's first screen.
[TestFixture]
public class StageScreensSampleTests
{
    const int StageLevel = 3;

    [Test]
    public IEnumerator TheBattleLevelsScreensFollowTheEndOfTheBattle()
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        SceneLeftovers added = new SceneLeftovers();
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                Application.LoadLevelAdditive(StageLevel);
                GUIInGameRootStateHandler root = null;
                for (int i = 0; i < 100 && (root == null || root.child == null); i++)
                {
                    yield return null;
                    root = GUIInGameRootStateHandler.GetInstance();
                }
                Assert.IsTrue(root != null && root.child != null, "the in-game root with its first screen");
                GUIStageResultStateHandler result = root.GetComponent<GUIStageResultStateHandler>();
                GUITeamLevelUpStateHandler levelUp = root.GetComponent<GUITeamLevelUpStateHandler>();
                Assert.IsTrue(root.child == result, "the stage result first");
                Assert.IsTrue(root.GetComponent<GUIStateHandler>() == levelUp, "the level-up screen is the object's first screen");
                Assert.IsTrue(root.GetComponent<GUIConnectionStateHandler>() != null && result.team != null);
                Assert.IsTrue(root.cardRenderer != null && result.team.cardRenderer == root.cardRenderer, "the battle root's card renderer");
                Assert.IsTrue(root.font != null && levelUp.font == root.font && result.font == root.font, "its digit font");
                GUIManager manager = GUIManager.GetInstance();
                Assert.IsTrue(result.clearPanel != null && result.overPanel != null && result.doubleButton != null);
                Assert.IsFalse(result.clearPanel.visible || result.overPanel.visible, "neither panel before the end");
                Assert.IsTrue(SampleDrive.PageUp(GUIStageResultStateHandler.PageName), "the result's page is up from the start");
                Assert.IsTrue(result.hud != null && result.hud.EndState < 9);

                result.hud.EndState = 10;
                yield return null;
                yield return null;
                Assert.IsTrue(result.finished && result.won);
                Assert.IsTrue(result.clearPanel.visible && !result.overPanel.visible);

                GUIWidget leave = manager.FindWidget(result.clearPanel, GUIStageResultStateHandler.LeaveWidget);
                manager.NotifyWidgetClicked(result.clearPanel, 0, leave);
                Assert.IsTrue(root.child == levelUp);
                Assert.IsTrue(SampleDrive.PageUp(GUITeamLevelUpStateHandler.PageName) && manager.FindPanel("LevelUpExit").visible);
                Assert.IsFalse(result.clearPanel.visible, "the result page is left");
                Assert.AreEqual(6, levelUp.levelSlots.Count);
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            added.Destroy();
            Time.timeScale = 1;
            PlayerPrefs.DeleteKey(GameHUD.zoomKey);
        }
    }
}
