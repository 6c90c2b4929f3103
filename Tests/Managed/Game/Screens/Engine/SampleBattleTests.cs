using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using VornaEngine;
using VornaTest;

// The game sample's battles played off the road's straight way, by the test drive at its battle
// step (VORNA_SAMPLE_ROAD picks the run), the scripts' random numbers seeded as a stage's
// level loads so that the enemies come where they came when the golden pictures were made: "win"
// lets the enemies strike the party, then wins stage 401 by attacking, sees the gold granted as
// shown, the level-up page's Next onto stage 402's screen and home's Play next into stage 402;
// "idle" enters stage 401 from the title and leaves the party standing, so the wave's enemies walk up to it and strike; "pause" pauses,
// resumes, pauses again and quits through the confirm dialog and the defeat result to home, its
// pages captured as pause-NAME.png; "continue" buys 50 gems from home in the store's sandbox,
// leaves the party standing on the chapter's third stage (played on from the chapter run's save,
// on the chapter's last stage) until it falls, continues once for 20 of them, falls again and gives up,
// home agreeing with the save; "broke" lets it fall on the third stage with no gems.
[TestFixture]
public class SampleBattleTests
{
    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    const int Seed = 128;

    // The chapter's third stage, after 401 and 402.
    const int ThirdStage = 404;
    // The chapter's last stage: a player who played on from the chapter run's save, every stage of
    // the chapter won, finds the chapter opened on it.
    const int LastStage = 406;

    // From the title into stage 401 with the road's save, until the battle runs with its party; for
    // the third stage the save holds the first two won and the chapter opens on it, the next to play.
    // The store page's first gem offer, 50 gems for $0.99, bought from home through the currency
    // bar's + Gems (at (560, 8), 120 x 48), the grid offer's Buy (at (465 + 290, 150 + 240) of the
    // page at (40, 124), 100 x 40), the store sandbox's OK and the result's OK (the pop-up's
    // dialog at (180, 160), OK at (100, 220) and the single OK at (220, 220), 160 x 80), then the
    // menu bar's Home.
    internal const int BoughtGems = 50;
    static readonly SampleRoadTests.Tap[] BuyGems =
    {
        new SampleRoadTests.Tap(GUIHomeStateHandler.ScreenName, 620, 32),
        new SampleRoadTests.Tap(GUIShangChengStateHandler.PageName, 845, 534),
        new SampleRoadTests.Tap(GUIShangChengStateHandler.PageName, 360, 420),
        new SampleRoadTests.Tap(GUIShangChengStateHandler.PageName, 480, 420),
        new SampleRoadTests.Tap(GUIShangChengStateHandler.PageName, 32, 604),
    };

    // Played on from an earlier run's save (SampleDrive.PlaysOn), the player is as that save
    // holds it and meets the stage after the last one won.
    internal static IEnumerator IntoTheBattle(Action<GameHUD> found, int gems = 0, int stage = 401, bool buyGems = false)
    {
        SampleDrive.BeginBattle();
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        GameDataManager data = GameDataManager.Instance;
        if (SampleDrive.PlaysOn)
        {
            StageProgress road = data.FindStageProgress(401);
            Assert.IsTrue(data.profileText == "Tester" && road != null && road.wonRuns == 1, "the road's player, stage 401 won, in the save");
        }
        else
        {
            data.currency2 = gems;
            SampleRoadTests.WriteSave(data);
        }
        GemsAtStart = data.currency2;
        SampleRoadTests.Tap[] taps = SampleRoadTests.IntoTheStage;
        if (stage == ThirdStage)
        {
            data.RecordStageResult(401, true, true, 30, 0, 0, false);
            data.RecordStageResult(402, true, true, 30, 0, 0, false);
            data.Save();
        }
        if (buyGems)
        {
            List<SampleRoadTests.Tap> bought = new List<SampleRoadTests.Tap>(taps);
            int home = bought.FindIndex(t => t.page == GUIHomeStateHandler.ScreenName);
            bought.InsertRange(home, BuyGems);
            taps = bought.ToArray();
        }
        // Seeded as a stage's level loads: the frames the menus and the loading took draw none of
        // the battle's numbers.
        SceneRoute.LoadLevelHook = scene =>
        {
            if (scene.StartsWith("Stage"))
                VornaEngine.Random.seed = Seed;
            Application.LoadLevel(scene);
        };
        yield return SampleRoadTests.Play(taps);
        GameHUD hud = null;
        for (int i = 0; (hud = GameHUD.Find()) == null || hud.state != 2 || hud.partyUnits == null || hud.partyUnits.Count != 3; i++)
        {
            Assert.IsTrue(i < 1800, "the battle with its party did not come");
            yield return null;
        }
        Assert.AreEqual(stage, SessionGameData.CurrentStage().stageId, "the stage played");
        found(hud);
    }

    // The gems the player had as the run began.
    static int GemsAtStart;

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

    [Test]
    public IEnumerator StruckThePartyWinsTheFirstStageAndPlaysTheNext()
    {
        return SampleDrive.Flat(WinAndPlayNext());
    }

    static IEnumerator WinAndPlayNext()
    {
        if (Run != "win")
            yield break;
        GameHUD hud = null;
        yield return IntoTheBattle(h => hud = h);
        GameDataManager data = GameDataManager.Instance;
        int gold = data.currency1;
        Unit selected = hud.selectedUnit;
        int full = selected.character.GetAttrib().MaxHp;
        for (int f = 0; selected.character.HitPoints == full; f++)
        {
            Assert.IsTrue(f < 30 * 20, "the enemies struck the party within 20 s");
            yield return null;
        }
        yield return null;
        Assert.IsTrue(hud.healthGauge.value < 1f, "the health bar fell: " + hud.healthGauge.value);
        // The blow's spark stands on the struck body, between its feet and its head.
        GameObject spark = GameObject.Find("Hit Spark(Clone)");
        Assert.IsTrue(spark != null, "the blow shows its spark");
        float rise = spark.transform.position.y - selected.transform.position.y;
        float height = selected.GetUnitDefinition().Height;
        Assert.IsTrue(rise > 0.25f * height && rise < height, "the spark stands " + rise + " over the struck unit's feet, on its body of " + height);
        yield return SampleDrive.Capture("win-struck.png");
        GuiButton attack = hud.attackButton;
        Rect r = attack.guiTexture.GetScreenRect();
        float x = r.center.x, y = Screen.height - r.center.y;
        bool struck = false;
        yield return SampleRoadTests.AttackUntilCleared(hud, x, y, () =>
        {
            foreach (Unit enemy in SampleRoadTests.LiveEnemies())
                struck |= enemy.character.HitPoints < enemy.character.GetAttrib().MaxHp;
        });
        Assert.AreEqual(1, hud.endPhase, "the field cleared");
        Assert.IsTrue(struck, "the party's hits struck the enemies");
        foreach (Unit u in hud.partyUnits)
            Assert.IsFalse(u.character.IsDead, "no unit lost: " + u.name);
        Assert.IsTrue(selected.character.HitPoints < full, "won with the party struck");
        yield return SampleDrive.WaitFor(GUIStageResultStateHandler.PageName, 900);
        int marks = 0;
        foreach (MeshFilter m in VornaEngine.Object.FindObjectsOfType(typeof(MeshFilter)))
            if (m.name == "Fall Dust(Clone)")
                marks++;
        Assert.AreEqual(2, marks, "a mark of dust where each enemy fell");
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        for (int i = 0; result.countState != 2; i++)
        {
            Assert.IsTrue(i < 300, "the result did not count up");
            yield return null;
        }
        Assert.AreEqual(data.currency1 - gold, result.shownValue, "the gold shown is the gold granted");
        // The reward card shows what the reward is: the item's picture, its name and amount under it.
        ItemCharSupporterInfo reward = result.rewardCard != null ? result.rewardCard.info : null;
        Assert.IsTrue(reward != null && reward.hasItem && reward.item.record.GetResource0() != null, "the reward card holds an item with its picture");
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        string named = GameRoot.GetText(11, reward.item.record.nameIndex) + " x" + result.rewardCard.amount;
        Assert.IsTrue(texts.Exists(t => t.text == named && t.widget == "clearPanel/RewardName" && PageWidgets.Misfit(t) == null),
                      "the reward's name and amount \"" + named + "\" under its card; drawn: " + string.Join(" | ", texts.Select(t => t.widget + " " + t.text).ToArray()));
        yield return SampleDrive.Capture("win-result.png");
        // The result's Leave, then the level-up page's Next.
        yield return Leave(GUIStageResultStateHandler.PageName, 620, 572, "TeamLevelUp");
        for (int i = 0; i < 10; i++)
            yield return null;
        yield return SampleDrive.Capture("win-levelup.png");
        // Next: the stage screen on the stage after 401; then home by the menu bar and its Play next.
        yield return Leave("TeamLevelUp", 852, 600, GUIStageSelectStateHandler.ScreenName);
        GUIStageSelectStateHandler select = VornaEngine.Object.FindObjectOfType(typeof(GUIStageSelectStateHandler)) as GUIStageSelectStateHandler;
        for (int i = 0; select.selectedStage == null; i++)
        {
            Assert.IsTrue(i < 60, "the stage screen Next opened shows no stage");
            yield return null;
        }
        Assert.AreEqual(402, select.selectedStage.stageId, "Next opens the stage after the one won");
        Assert.IsFalse(select.startGreyed, "the stage after the one won can be started");
        yield return Leave(GUIStageSelectStateHandler.ScreenName, 32, 604, GUIHomeStateHandler.ScreenName);
        for (int i = 0; (hud = GameHUD.Find()) == null || hud.state != 2 || SampleRoadTests.LiveEnemies().Count == 0; i++)
        {
            Assert.IsTrue(i < 1800, "Play next did not lead into a battle");
            if (i % 300 == 0 && SampleDrive.PageUp(GUIHomeStateHandler.ScreenName))
                yield return SampleDrive.Touch(820, 464);
            yield return null;
        }
        Assert.AreEqual(402, SessionGameData.CurrentStage().stageId, "the stage after the one won");
        foreach (Unit enemy in SampleRoadTests.LiveEnemies())
            Assert.AreEqual("Scout", enemy.name.Replace("(Clone)", ""), "the second stage's own enemies");
        for (int i = 0; i < 15; i++)
            yield return null;
        yield return SampleDrive.Capture("win-next.png");
    }

    // Taps at (x, y) on the page until the next page is up.
    internal static IEnumerator Leave(string page, float x, float y, string next)
    {
        yield return SampleDrive.WaitFor(page, 900);
        for (int i = 0; !SampleDrive.PageUp(next); i++)
        {
            Assert.IsTrue(i < 60, page + " did not lead on to " + next);
            if (SampleDrive.PageUp(page))
                yield return SampleDrive.Touch(x, y);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
    }

    // A tap at the centre of the button as drawn, in screen points.
    internal static IEnumerator Tap(GuiButton b)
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

    // Attack, Move, Item, Skill, Ally and the party's member buttons: under the pause menu, a
    // confirm dialog and the continue panel none is drawn; in the running battle Attack and Move are.
    static void ControlsDrawn(GameHUD hud, bool drawn, string where)
    {
        List<Component> controls = new List<Component> { hud.attackButton, hud.movePad, hud.itemPanelButton, hud.skillButton, hud.supporterButton };
        controls.AddRange(hud.memberSlots);
        if (drawn)
        {
            Assert.IsTrue(hud.attackButton.gameObject.active && hud.movePad.gameObject.active, "Attack and Move drawn " + where);
            return;
        }
        foreach (Component c in controls)
            Assert.IsTrue(c == null || !c.gameObject.active, c != null ? c.name + " drawn " + where : "");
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
        ControlsDrawn(hud, true, "in the battle");
        yield return Tap(hud.pauseButton);
        Assert.AreEqual(3, hud.state, "paused");
        Assert.AreEqual(0f, Time.timeScale);
        Assert.IsTrue(hud.pausePanel.active && hud.quitButton.gameObject.active, "the pause menu");
        ControlsDrawn(hud, false, "under the pause menu");
        Assert.IsTrue(hud.pauseButton.gameObject.active, "the pause button resumes");
        yield return SampleDrive.Capture("pause-menu.png");
        yield return Tap(hud.resumeButton);
        Assert.AreEqual(2, hud.state, "resumed");
        Assert.AreEqual(1f, Time.timeScale);
        Assert.IsFalse(hud.pausePanel.active || hud.resumeButton.gameObject.active, "the menu gone");
        ControlsDrawn(hud, true, "resumed");
        for (int i = 0; i < 30; i++)
            yield return null;
        yield return Tap(hud.pauseButton);
        Assert.AreEqual(3, hud.state, "paused again");
        yield return Tap(hud.quitButton);
        Assert.AreEqual(4, hud.state, "the leave question");
        Assert.AreEqual("Leave the battle?", hud.confirmLabel.text, "the question of the text tables");
        Assert.IsTrue(hud.confirmPanel.active && hud.confirmYesButton.gameObject.active);
        ControlsDrawn(hud, false, "under the confirm dialog");
        Assert.IsFalse(hud.pauseButton.gameObject.active, "no pause button under the confirm dialog");
        Assert.IsTrue(hud.confirmLabel.GetScreenRect(Camera.main).width > 50, "the question is drawn: " + hud.confirmLabel.GetScreenRect(Camera.main));
        yield return SampleDrive.Capture("pause-confirm.png");
        yield return Tap(hud.confirmYesButton);
        yield return DefeatToHome(hud, "pause-result.png", true);
        Assert.IsTrue(data.Load(), "the save reads back");
        Assert.AreEqual(gold, data.currency1, "the cost stays paid and no gold is granted");
        Assert.AreEqual(gems, data.currency2, "no gems spent or granted");
        Assert.AreEqual(0, data.CountItems(4205), "no first-clear reward");
        StageProgress progress = data.FindStageProgress(401);
        Assert.IsTrue(progress == null || progress.wonRuns == 0, "not cleared");
    }

    // The defeat result, captured as shot once it takes taps, left through its Leave and the
    // level-up page's Home; a battle the player left says so and its Leave goes home at once.
    static IEnumerator DefeatToHome(GameHUD hud, string shot, bool left = false)
    {
        yield return SampleDrive.WaitFor(GUIStageResultStateHandler.PageName, 900);
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        Assert.IsFalse(result.won, "a defeat");
        Assert.AreEqual(left, result.left, left ? "the battle was left" : "the party fell");
        foreach (GameObject o in hud.hiddenAfterBattle)
            Assert.IsFalse(o.active, "hidden under the result: " + o.name);
        // The defeat result waits a second before it takes a tap.
        for (int i = 0; i < 45; i++)
            yield return null;
        yield return SampleDrive.Capture(shot);
        // The result's Leave, then the level-up page's Home.
        float[][] taps = { new float[] { 480, 572 }, new float[] { 664, 600 } };
        string[] pages = { GUIStageResultStateHandler.PageName, "TeamLevelUp" };
        for (int k = 0; k < (left ? 1 : taps.Length); k++)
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
    }

    static bool PartyFallen(GameHUD hud)
    {
        foreach (Unit u in hud.partyUnits)
            if (u != null && !u.character.IsDead)
                return false;
        return true;
    }

    // Game time until the whole party has fallen and the HUD has stopped the battle.
    static IEnumerator UntilThePartyFalls(GameHUD hud)
    {
        for (int f = 0; !(PartyFallen(hud) && hud.state != 2); f++)
        {
            Assert.IsTrue(f < 30 * 120, "the idle party still stands after 2 min: " + Hits(hud));
            yield return null;
        }
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    static string Hits(GameHUD hud)
    {
        string s = "";
        foreach (Unit u in hud.partyUnits)
            s += " " + u.character.HitPoints;
        return s;
    }

    [Test]
    public IEnumerator TheFallenPartyIsOfferedAContinueForGems()
    {
        return SampleDrive.Flat(FallAndContinue());
    }

    static IEnumerator FallAndContinue()
    {
        if (Run != "continue" && Run != "broke")
            yield break;
        bool rich = Run == "continue";
        GameHUD hud = null;
        yield return IntoTheBattle(h => hud = h, 0, SampleDrive.PlaysOn ? LastStage : ThirdStage, rich);
        GameDataManager data = GameDataManager.Instance;
        int gems = GemsAtStart + (rich ? BoughtGems : 0);
        Assert.AreEqual(gems, data.currency2, "the gems bought offline before the stage");
        float started = Time.time;
        yield return UntilThePartyFalls(hud);
        // The third stage's enemies fell an idle party within a minute, and so do the last's.
        const float most = 60;
        Assert.IsTrue(Time.time - started < most, "the idle party lost the stage within " + most + " s: " + (Time.time - started) + " s");
        if (rich)
        {
            Assert.AreEqual(3, hud.state, "the battle waits for the choice");
            Assert.IsTrue(hud.continuePanel.active, "the continue panel");
            Assert.AreEqual("The party fell. Continue for 20 gems?", hud.continuePriceText.text);
            ControlsDrawn(hud, false, "under the continue panel");
            Assert.IsFalse(hud.pauseButton.gameObject.active, "no pause button under the continue panel");
            yield return SampleDrive.Capture("continue-offer.png");
            yield return Tap(hud.payContinueButton);
            Assert.AreEqual(2, hud.state, "the battle goes on");
            Assert.AreEqual(gems - 20, data.currency2, "20 gems spent once");
            Assert.IsFalse(hud.continuePanel.active);
            ControlsDrawn(hud, true, "after the continue");
            foreach (Unit u in hud.partyUnits)
                Assert.IsTrue(!u.character.IsDead && u.character.HitPoints == u.character.GetAttrib().MaxHp, "revived: " + u.name);
            yield return UntilThePartyFalls(hud);
            Assert.IsTrue(hud.continuePanel.active, "enough gems left for a second continue");
            yield return Tap(hud.giveUpButton);
            for (int i = 0; i < 5; i++)
                yield return null;
            Assert.IsFalse(hud.continuePanel.active, "given up");
        }
        Assert.IsFalse(hud.continuePanel.active, "no continue offered without gems");
        yield return DefeatToHome(hud, rich ? "continue-result.png" : "broke-result.png");
        yield return SampleModesTests.HomeAgrees("the stage lost");
        Assert.AreEqual(rich ? gems - 20 : gems, data.currency2, "the continue's gems only");
    }
}
