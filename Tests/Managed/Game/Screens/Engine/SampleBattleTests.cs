using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's battles played off the road's straight way, by the test drive at its fixed
// real-clock step (VORNA_SAMPLE_ROAD picks the run): "idle" enters stage 401 from the title and
// leaves the party standing, so the wave's enemies walk up to it and strike; "pause" pauses,
// resumes, pauses again and quits through the confirm dialog and the defeat result to home, its
// pages captured as pause-NAME.png.
[TestFixture]
public class SampleBattleTests
{
    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    // From the title into stage 401 with the road's save, until the battle runs with its party.
    static IEnumerator IntoTheBattle(Action<GameHUD> found)
    {
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        SampleRoadTests.WriteSave(GameDataManager.Instance);
        yield return SampleRoadTests.Play(SampleRoadTests.IntoTheStage);
        GameHUD hud = null;
        for (int i = 0; (hud = GameHUD.Find()) == null || hud.state != 2 || hud.partyUnits == null || hud.partyUnits.Count != 3; i++)
        {
            Assert.IsTrue(i < 1800, "the battle with its party did not come");
            yield return null;
        }
        found(hud);
    }

    [Test]
    public IEnumerator TheEnemiesStrikeThePartyThatStandsStill()
    {
        return SampleDrive.Flat(Idle());
    }

    static IEnumerator Idle()
    {
        if (Run != "idle")
            yield break;
        GameHUD hud = null;
        yield return IntoTheBattle(h => hud = h);
        Unit selected = hud.selectedUnit;
        int full = selected.character.GetAttrib().MaxHp;
        Assert.AreEqual(full, selected.character.HitPoints, "untouched at the start");
        foreach (Unit u in Unit.AllUnits)
            Assert.IsFalse(u != null && u.IsAlive && u.IsTaggedPlayer() && !hud.partyUnits.Contains(u),
                           "the level's own player unit left the field to the party: " + (u != null ? u.name : ""));
        int damaged = 0;
        for (int f = 0; f < 30 * 15 && selected.character.HitPoints == full; f++)
        {
            foreach (Unit enemy in SampleRoadTests.LiveEnemies())
                if (enemy.character.HitPoints < enemy.character.GetAttrib().MaxHp)
                    damaged++;
            yield return null;
        }
        Assert.IsTrue(selected.character.HitPoints < full, "the enemies struck the party within 15 s: " + selected.character.HitPoints);
        Assert.AreEqual(0, damaged, "no enemy was touched by the idle party");
        yield return null;
        Assert.IsTrue(hud.healthGauge.value < 1f, "the HUD's health gauge fell: " + hud.healthGauge.value);
    }

    // A tap at the centre of the button as drawn, in screen points.
    static IEnumerator Tap(GuiButton b)
    {
        Assert.IsTrue(b != null && b.gameObject.active && b.guiTexture != null && b.guiTexture.enabled, "a drawn button to tap: " + (b != null ? b.name : "none"));
        Rect r = b.guiTexture.GetScreenRect();
        float x = r.center.x, y = Screen.height - r.center.y;
        VornaTestHooks.PostTouch(4, VornaTestHooks.Began, x, y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(4, VornaTestHooks.Ended, x, y);
        for (int i = 0; i < 4; i++)
            yield return null;
    }

    [Test]
    public IEnumerator PausingResumesAndQuittingLeadsHomeWithOnlyTheCostPaid()
    {
        return SampleDrive.Flat(PauseAndQuit());
    }

    static IEnumerator PauseAndQuit()
    {
        if (Run != "pause")
            yield break;
        GameHUD hud = null;
        yield return IntoTheBattle(h => hud = h);
        GameDataManager data = GameDataManager.Instance;
        int gold = data.currency1, gems = data.currency2;
        Assert.IsFalse(hud.pausePanel.active || hud.resumeButton.gameObject.active || hud.confirmPanel.active, "no menu in the battle");
        yield return Tap(hud.pauseButton);
        Assert.AreEqual(3, hud.state, "paused");
        Assert.AreEqual(0f, Time.timeScale);
        Assert.IsTrue(hud.pausePanel.active && hud.quitButton.gameObject.active, "the pause menu");
        yield return SampleDrive.Capture("pause-menu.png");
        yield return Tap(hud.resumeButton);
        Assert.AreEqual(2, hud.state, "resumed");
        Assert.AreEqual(1f, Time.timeScale);
        Assert.IsFalse(hud.pausePanel.active || hud.resumeButton.gameObject.active, "the menu gone");
        for (int i = 0; i < 30; i++)
            yield return null;
        yield return Tap(hud.pauseButton);
        Assert.AreEqual(3, hud.state, "paused again");
        yield return Tap(hud.quitButton);
        Assert.AreEqual(4, hud.state, "the leave question");
        Assert.AreEqual(GameRoot.GetText(16, HudTexts.QuitQuestion), hud.confirmLabel.text);
        Assert.IsTrue(hud.confirmPanel.active && hud.confirmYesButton.gameObject.active);
        yield return SampleDrive.Capture("pause-confirm.png");
        yield return Tap(hud.confirmYesButton);
        yield return SampleDrive.WaitFor(GUIStageResultStateHandler.PageName, 900);
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        Assert.IsFalse(result.won, "quitting is no win");
        foreach (GameObject o in hud.hiddenAfterBattle)
            Assert.IsFalse(o.active, "hidden under the result: " + o.name);
        // The defeat result waits a second before it takes a tap.
        for (int i = 0; i < 45; i++)
            yield return null;
        yield return SampleDrive.Capture("pause-result.png");
        // The result's Leave, then the level-up page's Home.
        float[][] taps = { new float[] { 480, 572 }, new float[] { 664, 600 } };
        string[] pages = { GUIStageResultStateHandler.PageName, "TeamLevelUp" };
        for (int k = 0; k < taps.Length; k++)
        {
            yield return SampleDrive.WaitFor(pages[k], 900);
            for (int i = 0; SampleDrive.PageUp(pages[k]); i++)
            {
                Assert.IsTrue(i < 30, pages[k] + " did not lead on");
                yield return SampleDrive.Touch(taps[k][0], taps[k][1]);
                for (int f = 0; f < 10; f++)
                    yield return null;
            }
        }
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);
        Assert.IsTrue(data.Load(), "the save reads back");
        Assert.AreEqual(gold, data.currency1, "the cost stays paid and no gold is granted");
        Assert.AreEqual(gems, data.currency2, "no gems spent or granted");
        Assert.AreEqual(0, data.CountItems(4205), "no first-clear reward");
        StageProgress progress = data.FindStageProgress(401);
        Assert.IsTrue(progress == null || progress.wonRuns == 0, "not cleared");
    }
}
