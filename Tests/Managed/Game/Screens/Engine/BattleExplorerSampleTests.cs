using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using VornaEngine;
using VornaTest;

// The battle's pages explored as the page explorer explores home's (VORNA_SAMPLE_ROAD
// "battle-explore"): stage 401 played with the road's saved player; on the pause menu, its confirm
// dialog, the defeat and the clear result, the level-up page, its not-enough overlay and stage
// 404's continue panel and the competition's result after its tower each pressable widget is
// pressed in a seeded order, the page restored
// between presses (the menu opened again, the stage played again to its result); the presses
// that leave a page for good go last. Each press must change what is shown (the HUD's drawn
// buttons, the pages, overlays and texts), a press whose word names a page must lead there, and
// each widget listed must be there to press. A fault names the page and the widget.
[TestFixture]
public class BattleExplorerSampleTests
{
    const int Seed = 129;
    // Gold for a stage's cost; on the level-up page enough for one level-up only.
    const int PlentyOfGold = 5000, OneLevelUp = 150;
    // The stage whose enemies fell an idle party within a minute.
    const int ContinueStage = 404;
    // The competition's tower.
    const int Tower = 403;

    // A thing to press: its name and where, in screen points for the HUD's buttons, in design
    // points for the GUI manager's widgets.
    struct Press
    {
        public string name;
        public float x, y;
        public bool hud;
    }

    // Presses whose word names where they lead: the page that must come up ("battle": the stage
    // played, "paused": its pause menu, "asked": the confirm dialog).
    static readonly Dictionary<string, string> Leads = new Dictionary<string, string>
    {
        { "LevelUpExit/Retry", "battle" }, { "LevelUpExit/Menu", GUIChapterStateHandler.ScreenName },
        { "LevelUpExit/Shop", GUIShangChengStateHandler.PageName }, { "LevelUpExit/Home", GUIHomeStateHandler.ScreenName },
        { "LevelUpExit/Next", GUIStageSelectStateHandler.ScreenName },
        { "CurrencyBarPanel/Shop1Button", GUIShangChengStateHandler.PageName },
        { "CurrencyBarPanel/Shop2Button", GUIShangChengStateHandler.PageName },
        { "PurchasePanel/SwitchButton", GUIShangChengStateHandler.PageName },
        { "ExchangePanel/SwitchButton", GUIShangChengStateHandler.PageName },
        { "clearPanel/Leave", GUITeamLevelUpStateHandler.PageName }, { "overPanel/Leave", GUITeamLevelUpStateHandler.PageName },
        { "overPanel/OverTouch", GUITeamLevelUpStateHandler.PageName },
        { "Resume Button", "battle" }, { "Pause Button", "battle" }, { "Quit Button", "asked" }, { "Confirm No Button", "paused" },
        { "Confirm Yes Button", GUIStageResultStateHandler.PageName }, { "Continue Button", "battle" },
        { "Give Up Button", GUIStageResultStateHandler.PageName },
        { GUICompetitionResultStateHandler.ResultPanelName + "/" + GUICompetitionResultStateHandler.RetryWidget, "battle" },
        { GUICompetitionResultStateHandler.ResultPanelName + "/" + GUICompetitionResultStateHandler.LeaveWidget, GUIHomeStateHandler.ScreenName },
    };

    // The names pressed so far.
    static readonly HashSet<string> Pressed = new HashSet<string>();

    // A pop-up's ways back, as a person closes it.
    static readonly string[] WaysBack = { "Right", "Single", "Close", "CloseButton", "Cancel", "No" };

    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    [Test]
    public IEnumerator EveryButtonOfTheBattlesPagesAnswers()
    {
        return SampleDrive.Flat(Explore());
    }

    static GameHUD Hud()
    {
        GameHUD hud = GameHUD.Find();
        return hud != null && hud.partyUnits != null && hud.partyUnits.Count == 3 ? hud : null;
    }

    static bool InBattle(int state)
    {
        GameHUD hud = Hud();
        return hud != null && hud.state == state && !Finished();
    }

    // The result screen is the battle's from the start: it shows once the battle is over.
    static bool Finished()
    {
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        return result != null && result.finished;
    }

    static bool Modal()
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && manager.modal;
    }

    static bool OverlayUp(string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && manager.modal && manager.overlays != null && manager.overlays.Any(o => o != null && o.active && o.name == name);
    }

    static bool ResultUp(bool won)
    {
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        return SampleDrive.PageUp(GUIStageResultStateHandler.PageName) && result != null && result.finished && result.won == won
            && (won ? result.countState == 2 : true);
    }

    static string Where()
    {
        GameHUD hud = Hud();
        return ((hud != null ? "battle state " + hud.state : "") + SampleDrive.ActivePages() + SampleDrive.ActiveOverlays()).Trim();
    }

    // The HUD's buttons drawn now.
    static List<GuiButton> DrawnButtons()
    {
        List<GuiButton> drawn = new List<GuiButton>();
        if (Hud() == null)
            return drawn;
        foreach (GuiButton b in VornaEngine.Object.FindObjectsOfType(typeof(GuiButton)))
            if (b != null && b.gameObject.active && b.guiTexture != null && b.guiTexture.enabled)
                drawn.Add(b);
        return drawn;
    }

    static List<Press> HudPresses()
    {
        return DrawnButtons().Select(b =>
        {
            Rect r = b.guiTexture.GetScreenRect();
            return new Press { name = b.name, x = r.center.x, y = Screen.height - r.center.y, hud = true };
        }).ToList();
    }

    // The GUI manager's pressable widgets, and the ones its screens draw a touch for: the result's
    // reward card and its defeat panel's touch, the level-up page's cards and level-up buttons, a
    // slot at a time.
    static List<Press> PagePresses()
    {
        List<Press> found = PageWidgets.Pressables().Select(p => new Press { name = p.name, x = p.rect.center.x, y = p.rect.center.y }).ToList();
        foreach (PageWidgets.Pressable p in PageWidgets.Pressables(true))
            if (p.name == "clearPanel/Reward" || p.name == "overPanel/OverTouch")
                found.Add(new Press { name = p.name, x = p.rect.center.x, y = p.rect.center.y });
        GUITeamLevelUpStateHandler levelUp = VornaEngine.Object.FindObjectOfType(typeof(GUITeamLevelUpStateHandler)) as GUITeamLevelUpStateHandler;
        GUIManager manager = GUIManager.GetInstance();
        if (levelUp != null && manager != null && !manager.modal && SampleDrive.PageUp(GUITeamLevelUpStateHandler.PageName))
        {
            GUIPanel slots = manager.FindPanel(GUITeamLevelUpStateHandler.SlotPanelName);
            for (int a = 0; a < levelUp.levelSlots.Count; a++)
            {
                LevelUpSlot s = levelUp.levelSlots[a];
                if (s == null)
                    continue;
                foreach (string name in new[] { GUITeamLevelUpStateHandler.CardWidget, GUITeamLevelUpStateHandler.LevelUpWidget })
                {
                    GUIWidget w = manager.FindWidget(slots, name);
                    if (w == null || (name == GUITeamLevelUpStateHandler.LevelUpWidget && !s.canLevelUp))
                        continue;
                    Rect r = new Rect(slots.rect.x + w.rect.x + levelUp.columnStep * (a % 2), slots.rect.y + w.rect.y + levelUp.rowStep * (a / 2),
                                      w.rect.width, w.rect.height);
                    found.Add(new Press { name = slots.name + "/" + name + " of slot " + a, x = r.center.x, y = r.center.y });
                }
            }
        }
        return found;
    }

    static IEnumerator Tap(Press p)
    {
        if (!p.hud)
        {
            yield return SampleDrive.Touch(p.x, p.y);
            yield break;
        }
        VornaTestHooks.PostTouch(4, VornaTestHooks.Began, p.x, p.y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(4, VornaTestHooks.Ended, p.x, p.y);
        for (int i = 0; i < 4; i++)
            yield return null;
    }

    // What is shown: where the game is, the HUD's drawn buttons, the GUI layout, the texts drawn.
    static IEnumerator Fingerprint(string[] into)
    {
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        into[0] = Where() + "\n" + string.Join(",", DrawnButtons().Select(b => b.name).ToArray()) + "\n" + PageWidgets.Layout() + "\n"
                  + string.Join("\n", texts.Select(t => t.text + " @" + t.box).ToArray());
    }

    static IEnumerator Until(Func<bool> condition, int frames, string awaited)
    {
        for (int i = 0; !condition(); i++)
        {
            Assert.IsTrue(i < frames, awaited + " did not come within " + frames + " frames; up: " + Where());
            yield return null;
        }
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    // From anywhere into a stage being played: the stage played again from the battle level or
    // the menu, as the level-up page's Retry does.
    static IEnumerator IntoABattle()
    {
        if (InBattle(2) || InBattle(3) || InBattle(4))
            yield break;
        GameDataManager.Instance.currency1 = PlentyOfGold;
        yield return Until(() => GUIManager.GetInstance() != null && SampleDrive.ActivePages() != "", 900, "a page to leave");
        GUITeamLevelUpStateHandler.RetryStage();
        yield return Until(() => InBattle(2), 1800, "the battle with its party");
    }

    static IEnumerator PauseMenu()
    {
        yield return IntoABattle();
        GameHUD hud = Hud();
        if (hud.state == 4)
            yield return Tap(HudPress(hud.confirmNoButton));
        if (hud.state == 2)
            yield return Tap(HudPress(hud.pauseButton));
        yield return Until(() => InBattle(3) && hud.pausePanel.active, 60, "the pause menu");
    }

    static IEnumerator ConfirmDialog()
    {
        if (InBattle(4))
            yield break;
        yield return PauseMenu();
        yield return Tap(HudPress(Hud().quitButton));
        yield return Until(() => InBattle(4), 60, "the confirm dialog");
    }

    static IEnumerator DefeatResult()
    {
        if (!ResultUp(false))
        {
            yield return ConfirmDialog();
            yield return Tap(HudPress(Hud().confirmYesButton));
            yield return Until(() => ResultUp(false), 900, "the defeat result");
        }
        // The defeat result takes a touch once its pictures have popped in, a second after it showed.
        GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        yield return Until(() => result.overTime > 0 && Time.realtimeSinceStartup - result.overTime > 1.2f, 300, "the defeat result's touch");
    }

    static IEnumerator ClearResult()
    {
        // A press may leave the result up under its pop-up, or counting its doubled reward again.
        GUIStageResultStateHandler shown = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
        if (shown != null && shown.finished && shown.won && SampleDrive.PageUp(GUIStageResultStateHandler.PageName))
        {
            if (Modal())
                GUIManager.GetInstance().ShowOverlay("");
            yield return Until(() => ResultUp(true), 900, "the clear result, counted up again");
        }
        if (ResultUp(true))
            yield break;
        yield return IntoABattle();
        if (InBattle(3) || InBattle(4))
            yield return PauseMenu();
        if (InBattle(3))
            yield return Tap(HudPress(Hud().resumeButton));
        yield return SampleRoadTests.AttackUntilCleared(Hud());
        yield return Until(() => ResultUp(true), 900, "the clear result, counted up");
    }

    static IEnumerator LevelUpPage()
    {
        if (SampleDrive.PageUp(GUITeamLevelUpStateHandler.PageName) && Hud() != null)
        {
            if (Modal())
                GUIManager.GetInstance().ShowOverlay("");
        }
        else
        {
            // The level-up page follows a fought defeat; the quick one is a battle left through the
            // pause menu, whose Leave goes home, so its result is taken as the party's fall.
            yield return DefeatResult();
            GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
            result.left = false;
            yield return Tap(new Press { name = "overPanel/Leave", x = 480, y = 572 });
            yield return Until(() => SampleDrive.PageUp(GUITeamLevelUpStateHandler.PageName) && !Modal(), 300, "the level-up page");
        }
        GameDataManager.Instance.currency1 = OneLevelUp;
        GameDataManager.Instance.currency2 = 0;
        for (int i = 0; i < 10; i++)
            yield return null;
    }

    static bool PanelShown(string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        GUIOverlay overlay = manager != null ? manager.FindOverlay(GUIManager.ShortfallOverlayName) : null;
        return manager.modal && overlay != null && overlay.active && overlay.content.panels.Any(p => p != null && p.visible && p.name == name);
    }

    // The not-enough overlay as a level-up the player cannot pay in gold opens it: its exchange panel.
    static IEnumerator NotEnoughGold()
    {
        if (PanelShown("ExchangePanel") && !PanelShown("PurchasePanel"))
            yield break;
        yield return LevelUpPage();
        GameDataManager.Instance.currency1 = 0;
        Press levelUp = PagePresses().First(p => p.name.StartsWith(GUITeamLevelUpStateHandler.SlotPanelName + "/" + GUITeamLevelUpStateHandler.LevelUpWidget));
        yield return Tap(levelUp);
        yield return Until(() => PanelShown("ExchangePanel"), 60, "the not-enough overlay's exchange panel after " + levelUp.name);
    }

    // Its purchase panel, which an exchange with too few gems opens.
    static IEnumerator NotEnoughGems()
    {
        if (PanelShown("PurchasePanel") && !PanelShown("ExchangePanel"))
            yield break;
        yield return NotEnoughGold();
        yield return Tap(PagePresses().First(p => p.name == "ExchangePanel/ExchangeButton"));
        yield return Until(() => PanelShown("PurchasePanel"), 60, "the not-enough overlay's purchase panel");
    }

    // The chapter's third stage played with 25 gems, the first two won, the party left standing
    // until it falls: the continue panel.
    static IEnumerator ContinuePanel()
    {
        GameDataManager data = GameDataManager.Instance;
        data.currency2 = 25;
        if (Hud() != null && Hud().continuePanel.active)
            yield break;
        if (!InBattle(2) || SessionGameData.CurrentStage().stageId != ContinueStage)
        {
            data.RecordStageResult(401, true, true, 30, 0, 0, false);
            data.RecordStageResult(402, true, true, 30, 0, 0, false);
            data.currency1 = PlentyOfGold;
            yield return Until(() => GUIManager.GetInstance() != null && SampleDrive.ActivePages() != "", 900, "a page to leave");
            GameMediator.Instance.StartStage(data.stageTables.LocateEntry(ContinueStage), null);
            Time.timeScale = 1f;
            yield return Until(() => InBattle(2) && SessionGameData.CurrentStage().stageId == ContinueStage, 1800, "stage " + ContinueStage + " with its party");
        }
        yield return Until(() => Hud() != null && Hud().continuePanel.active, 30 * 120, "the continue panel once the idle party fell");
    }

    static GUICompetitionResultStateHandler TowerResult()
    {
        return VornaEngine.Object.FindObjectOfType(typeof(GUICompetitionResultStateHandler)) as GUICompetitionResultStateHandler;
    }

    static bool TowerResultUp()
    {
        GUICompetitionResultStateHandler result = TowerResult();
        return result != null && result.finished && result.resultPanel != null && result.resultPanel.visible && !Modal();
    }

    // The competition's tower played to its result by attacking: its result over the level.
    static IEnumerator CompetitionResult()
    {
        if (TowerResultUp())
            yield break;
        // A pop-up a press left is closed as a person closes it.
        if (TowerResult() != null && TowerResult().finished && Modal())
        {
            PageWidgets.Pressable back = PageWidgets.Pressables(true).FirstOrDefault(p => WaysBack.Contains(p.name.Substring(p.name.IndexOf('/') + 1)));
            if (back.name != null)
                yield return SampleDrive.Touch(back.rect.center.x, back.rect.center.y);
            for (int i = 0; i < 10; i++)
                yield return null;
            if (TowerResultUp())
                yield break;
        }
        GameDataManager data = GameDataManager.Instance;
        if (!InBattle(2) || SessionGameData.CurrentStage().stageId != Tower)
        {
            data.currency1 = PlentyOfGold;
            yield return Until(() => GUIManager.GetInstance() != null && SampleDrive.ActivePages() != "", 900, "a page to leave");
            GameMediator.Instance.StartStage(data.stageTables.LocateEntry(Tower), null);
            Time.timeScale = 1f;
            yield return Until(() => InBattle(2) && SessionGameData.CurrentStage().stageId == Tower, 1800, "the tower with its party");
        }
        yield return SampleRoadTests.AttackUntilCleared(Hud());
        yield return Until(() => TowerResult() != null && TowerResult().finished, 900, "the tower's run to end");
        // Its ten floors open the card lottery over the result: a card picked, the others turned, closed.
        GUICompetitionResultStateHandler lottery = TowerResult();
        if (lottery.lotteryPanel != null && lottery.lotteryPanel.visible)
        {
            yield return SampleDrive.Touch(SampleModesTests.LotteryCellX, SampleModesTests.LotteryCellY);
            yield return Until(() => lottery.lotteryCloseButton.visible, 30 * 10, "the lottery's cards turned");
            yield return SampleDrive.Touch(SampleModesTests.LotteryCloseX, SampleModesTests.LotteryCloseY);
        }
        yield return Until(TowerResultUp, 900, "the tower's result");
    }

    static Press HudPress(GuiButton b)
    {
        Assert.IsTrue(b != null && b.gameObject.active && b.guiTexture != null && b.guiTexture.enabled, "a drawn button to tap: " + (b != null ? b.name : "none"));
        Rect r = b.guiTexture.GetScreenRect();
        return new Press { name = b.name, x = r.center.x, y = Screen.height - r.center.y, hud = true };
    }

    static bool Reached(string lead)
    {
        if (lead == "battle" || lead == "paused" || lead == "asked")
            return InBattle(lead == "battle" ? 2 : lead == "paused" ? 3 : 4);
        return SampleDrive.PageUp(lead) && (lead != GUIStageResultStateHandler.PageName || ResultUp(false));
    }

    // Presses every widget list gives on the page open restores, in a seeded order, those named in
    // last after the others; faults go to faults.
    static IEnumerator ExplorePage(string page, Func<IEnumerator> open, Func<List<Press>> list, string[] last, System.Random order,
                                   List<string> faults, int[] pressed)
    {
        yield return open();
        List<Press> presses = list();
        Assert.IsTrue(presses.Count > 0, page + " shows nothing to press; up: " + Where());
        for (int i = presses.Count - 1; i > 0; i--)
        {
            int j = order.Next(i + 1);
            Press swap = presses[i];
            presses[i] = presses[j];
            presses[j] = swap;
        }
        presses = presses.Where(p => Array.IndexOf(last, p.name) < 0).Concat(presses.Where(p => Array.IndexOf(last, p.name) >= 0)).ToList();
        Debug.Log("BattleExplorer: " + page + ": " + string.Join(", ", presses.Select(p => p.name).ToArray()));
        string[] print = new string[1];
        foreach (Press listed in presses)
        {
            yield return open();
            Press press = list().FirstOrDefault(p => p.name == listed.name);
            if (press.name == null)
            {
                faults.Add(page + ": " + listed.name + " is not shown once the page is opened again");
                continue;
            }
            pressed[0]++;
            Pressed.Add(press.name);
            yield return Fingerprint(print);
            string before = print[0];
            // A defeat the player chose (Pause, Quit, Yes) is left straight home, a fallen party's
            // through the level-up page.
            GUIStageResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUIStageResultStateHandler)) as GUIStageResultStateHandler;
            bool leftBattle = result != null && result.finished && !result.won && result.left;
            yield return Tap(press);
            bool changed = false;
            for (int wait = 0; wait < 12 && !changed; wait++)
            {
                for (int i = 0; i < 4; i++)
                    yield return null;
                yield return Fingerprint(print);
                changed = print[0] != before;
            }
            if (!changed)
            {
                faults.Add(page + ": " + press.name + " did nothing (up: " + Where() + ")");
                continue;
            }
            string lead;
            if (Leads.TryGetValue(press.name, out lead))
            {
                if (press.name.StartsWith("overPanel/") && leftBattle)
                    lead = GUIHomeStateHandler.ScreenName;
                for (int i = 0; i < 1800 && !Reached(lead); i++)
                    yield return null;
                if (!Reached(lead))
                    faults.Add(page + ": " + press.name + " did not lead to " + lead + " within 1800 frames but to " + Where());
            }
            // A pop-up the press opened is closed as a person closes it.
            for (int n = 0; n < 3 && Modal() && !OverlayUp(GUIManager.ShortfallOverlayName); n++)
            {
                PageWidgets.Pressable back = PageWidgets.Pressables(true).FirstOrDefault(p => WaysBack.Contains(p.name.Substring(p.name.IndexOf('/') + 1)));
                if (back.name == null)
                {
                    faults.Add(page + ": " + press.name + " opened " + Where() + " with no way back");
                    GUIManager.GetInstance().ShowOverlay("");
                    break;
                }
                yield return SampleDrive.Touch(back.rect.center.x, back.rect.center.y);
                for (int i = 0; i < 10; i++)
                    yield return null;
            }
        }
    }

    static IEnumerator Explore()
    {
        if (Run != "battle-explore")
            yield break;
        Debug.Log("BattleExplorer: presses in the order of seed " + Seed);
        System.Random order = new System.Random(Seed);
        yield return SampleBattleTests.IntoTheBattle(h => { });
        List<string> faults = new List<string>();
        int[] pressed = new int[1];
        yield return ExplorePage("the pause menu", PauseMenu, HudPresses, new string[0], order, faults, pressed);
        yield return ExplorePage("the confirm dialog", ConfirmDialog, HudPresses, new[] { "Confirm Yes Button" }, order, faults, pressed);
        yield return ExplorePage("the defeat result", DefeatResult, PagePresses, new[] { "overPanel/Leave", "overPanel/OverTouch" }, order, faults, pressed);
        yield return ExplorePage("the level-up page", LevelUpPage, PagePresses, new string[0], order, faults, pressed);
        yield return ExplorePage("the not-enough overlay for gold", NotEnoughGold, PagePresses, new string[0], order, faults, pressed);
        yield return ExplorePage("the not-enough overlay for gems", NotEnoughGems, PagePresses, new string[0], order, faults, pressed);
        yield return ExplorePage("the clear result", ClearResult, PagePresses, new[] { "clearPanel/Leave" }, order, faults, pressed);
        yield return ExplorePage("the continue panel", ContinuePanel, HudPresses, new[] { "Give Up Button" }, order, faults, pressed);
        string retry = GUICompetitionResultStateHandler.ResultPanelName + "/" + GUICompetitionResultStateHandler.RetryWidget;
        string leave = GUICompetitionResultStateHandler.ResultPanelName + "/" + GUICompetitionResultStateHandler.LeaveWidget;
        yield return ExplorePage("the competition's result", CompetitionResult, PagePresses, new[] { retry, leave }, order, faults, pressed);
        Debug.Log("BattleExplorer: " + pressed[0] + " presses");
        foreach (string named in Leads.Keys.Where(k => !Pressed.Contains(k)))
            faults.Add(named + " was not found to press on any page");
        Assert.AreEqual("", string.Join("; ", faults.ToArray()));
    }
}
