using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using VornaEngine;
using VornaTest;

// The chapter map's hard mode played by the test drive (VORNA_SAMPLE_ROAD=modes) from the title
// through the buttons a player sees: the chapter map's Hard tab, chapter 1, the stage screen's
// Next and Start. The army battle against the border patrol is won (its free pick taken, its
// prize shown and closed), the one against the iron legion lost, and every button of both
// results pressed (ExploreArmyResult); then the competition's tower is cleared by attacking,
// its card lottery picked and closed, and left through its result. After each, home again: the save reads back
// what the game holds, the currency bar shows it, and gold, gems and the team's experience
// moved by what the stage cost and the result paid. Each result is captured as it opened
// (atlas-army-won.png, atlas-army-lost.png, atlas-tower-lottery.png, atlas-tower-result.png, with the texts it draws beside
// it for the drive's contrast check), and every text it draws must fit its box.
[TestFixture]
public class SampleModesTests
{
    const int Tower = 403, Patrol = 407, Legion = 408;
    const int Seed = 128;
    // The result screen's 960 x 640 points: the first free panel, the roulette's OK, the close button.
    static readonly Vector2 FirstPanel = new Vector2(477 + 46, 125 + 42);
    static readonly Vector2 RouletteOk = new Vector2(237 + 158 + 85, 147 + 256 + 39);
    static readonly Vector2 CloseButton = new Vector2(820 + 52, 25 + 26);
    // The competition result's Leave, in the design space.
    const float LeaveX = 440 + 80, LeaveY = 560 + 32;
    // The card lottery's top left card and its Close, in the design space.
    internal const float LotteryCellX = 270 + 65, LotteryCellY = 140 + 55, LotteryCloseX = 400 + 80, LotteryCloseY = 560 + 32;

    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    [Test]
    public IEnumerator TheHardModesArmyBattlesAndTheCompetitionArePlayedFromTheMenus()
    {
        return SampleDrive.Flat(Modes());
    }

    static IEnumerator Modes()
    {
        if (Run != "modes")
            yield break;
        yield return SampleDrive.StartPlayingOn("the player the earlier runs played, in the save");
        GameDataManager data = GameDataManager.Instance;
        SceneRoute.LoadLevelHook = scene =>
        {
            if (scene.StartsWith("Stage") || scene == "ArmyBattle")
                VornaEngine.Random.seed = Seed;
            Application.LoadLevel(scene);
        };
        Misfits.Clear();
        try
        {
            yield return SampleDrive.ToHome();
            yield return ArmyBattle(Patrol, true);
            yield return ArmyBattle(Legion, false);
            List<string> faults = new List<string>();
            System.Random order = new System.Random(Seed);
            yield return ExploreArmyResult(Patrol, true, order, faults);
            yield return ExploreArmyResult(Legion, false, order, faults);
            Assert.AreEqual("", string.Join("; ", faults.ToArray()), "the army battle's results explored");
            yield return Competition();
            Assert.AreEqual("", string.Join("; ", Misfits.ToArray()), "texts that do not fit their boxes");
        }
        finally
        {
            SceneRoute.LoadLevelHook = null;
        }
    }

    // The results' texts that do not fit their boxes.
    static readonly List<string> Misfits = new List<string>();
    // Frames a result is left to settle before its capture (its pictures pop in).
    const int ResultFrames = 60;

    // The result up, once settled, captured for the atlas's checks as atlas-NAME.png with its texts.
    static IEnumerator CaptureResult(string name)
    {
        for (int i = 0; i < ResultFrames; i++)
            yield return null;
        yield return PageAtlasSampleTests.CaptureAtlasPage(name, Misfits);
    }

    // Home's stage map, the Hard tab, chapter 1, Next until the stage shows, Start.
    static IEnumerator StartFromTheMap(int stageId)
    {
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 900);
        yield return SampleDrive.Touch(160, 180);
        yield return SampleDrive.WaitFor(GUIChapterStateHandler.ScreenName, 300);
        GUIChapterStateHandler map = VornaEngine.Object.FindObjectOfType(typeof(GUIChapterStateHandler)) as GUIChapterStateHandler;
        GUIWidget hard = GUIManager.GetInstance().FindWidget(map.mainGroup, GUIChapterStateHandler.HardModeWidgetName);
        Assert.IsTrue(hard != null && hard.visible, "the chapter map shows its Hard tab");
        yield return SampleDrive.Touch(300, 112);
        Assert.AreEqual(1, map.mode, "the Hard tab picks the hard mode");
        Assert.IsTrue(map.chapterLocked.Length == 1 && !map.chapterLocked[0], "its chapter 1, open");
        yield return SampleDrive.Touch(400, 220);
        yield return SampleDrive.WaitFor(GUIStageSelectStateHandler.ScreenName, 300);
        GUIStageSelectStateHandler select = VornaEngine.Object.FindObjectOfType(typeof(GUIStageSelectStateHandler)) as GUIStageSelectStateHandler;
        Assert.AreEqual("403 407 408", string.Join(" ", select.stages.Select(s => s.stageId.ToString(CultureInfo.InvariantCulture)).ToArray()),
                        "the hard mode's stages");
        for (int i = 0; select.selectedStage.stageId != stageId; i++)
        {
            Assert.IsTrue(i < 3, "Next did not reach stage " + stageId);
            yield return SampleDrive.Touch(300, 360);
        }
        Assert.IsFalse(select.startGreyed, "stage " + stageId + " can be started");
        yield return SampleDrive.Touch(820, 504);
    }

    struct Numbers
    {
        public int gold, gems, experience;

        public static Numbers Of(GameDataManager data)
        {
            Numbers n = new Numbers { gold = data.currency1, gems = data.currency2 };
            foreach (string id in data.teamMembers)
            {
                CharAttrib c = data.FindCharacter(id);
                if (c == null)
                    continue;
                for (int level = 1; level < c.level && level < CharAttrib.levelExp.Length; level++)
                    n.experience += CharAttrib.levelExp[level];
                n.experience += c.exp;
            }
            return n;
        }

        public override string ToString()
        {
            return "gold " + gold + ", gems " + gems + ", team experience " + experience;
        }
    }

    // Home again: what the game holds is what the save reads back, and the currency bar shows it.
    internal static IEnumerator HomeAgrees(string after)
    {
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 1800);
        GameDataManager data = GameDataManager.Instance;
        Numbers held = Numbers.Of(data);
        Assert.IsTrue(data.Load(), "the save reads back after " + after);
        Assert.AreEqual(held.ToString(), Numbers.Of(data).ToString(), "the save holds what the game held after " + after);
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        foreach (string[] shown in new[] { new[] { "CurrencyBarPanel/Counter1Label", data.currency1.ToString(CultureInfo.InvariantCulture) },
                                           new[] { "CurrencyBarPanel/Counter2Label", data.currency2.ToString(CultureInfo.InvariantCulture) } })
            Assert.IsTrue(texts.Exists(t => t.widget == shown[0] && t.text == shown[1]),
                          shown[0] + " shows " + shown[1] + " after " + after + "; drawn: "
                          + string.Join(" | ", texts.Where(t => t.widget.StartsWith("CurrencyBar")).Select(t => t.widget + " " + t.text).ToArray()));
    }

    // A tap at a point of the result screen's 960 x 640 frame.
    static IEnumerator TapResult(Vector2 design)
    {
        ResultScreenFrame frame = ResultScreenFrame.For(Screen.width, Screen.height);
        float x = frame.offsetX + design.x * frame.scale, y = frame.offsetY + design.y * frame.scale;
        VornaTestHooks.PostTouch(5, VornaTestHooks.Began, x, y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(5, VornaTestHooks.Ended, x, y);
        for (int i = 0; i < 4; i++)
            yield return null;
    }

    static IEnumerator Until(Func<bool> done, int frames, Func<string> what)
    {
        for (int i = 0; !done(); i++)
        {
            Assert.IsTrue(i < frames, what());
            yield return null;
        }
    }

    static IEnumerator ArmyBattle(int stageId, bool win)
    {
        GameDataManager data = GameDataManager.Instance;
        Numbers before = Numbers.Of(data);
        StageDataTable stage = data.stageTables.LocateEntry(stageId);
        Assert.IsTrue(stage != null && stage.GetComponent<ArmyStage>() != null, "stage " + stageId + " is an army battle");
        yield return StartFromTheMap(stageId);
        BattleFlowManager m = null;
        yield return Until(() => (m = BattleFlowManager.FindInstance()) != null && m.State == BattleFlowState.Playback, 1800,
                           () => "the army battle's replay did not begin: " + SampleDrive.ActivePages());
        Assert.AreEqual(data.currency1, before.gold - stage.costCurrency1, "the stage's cost paid");
        Assert.IsTrue(m.PlayerSquads == m.rightSquads && m.rightSquads.Count == 3, "the team's three squads on the right");
        Assert.AreEqual(stage.GetComponent<ArmyStage>().commanderIds.Length, m.leftSquads.Count, "the stage's side on the left");
        Assert.AreEqual(stage.GetComponent<ArmyStage>().sideName, m.leftNameText.text);
        Assert.AreEqual("Tester", m.rightNameText.text);
        Assert.AreEqual(win ? 1 : -1, m.winnerSide, win ? "the patrol is beaten" : "the legion wins");
        for (int i = 0; i < 2; i++)
            yield return SampleBattleTests.Tap(m.fasterButton);
        yield return Until(() => m.AtEnd && m.resultButton.gameObject.active, 30 * 180, () => "the replay did not reach its end");
        yield return SampleBattleTests.Tap(m.resultButton);
        Assert.AreEqual(win ? BattleFlowState.ResultWon : BattleFlowState.ResultLost, m.State);
        FlowResultScreen result = m.resultScreen as FlowResultScreen;
        Assert.IsTrue(result != null && result.Enabled, "the result screen");
        yield return Until(() => m.step != 0, 300, () => "the result did not show");
        yield return CaptureResult(win ? "army-won" : "army-lost");
        int paid = before.gold - stage.costCurrency1 + stage.repeatCurrency1;
        Assert.AreEqual(paid, data.currency1, "the stage's gold paid as the result opened");
        Assert.AreEqual(before.experience + 3 * stage.repeatExperience, Numbers.Of(data).experience, "each member's experience");
        if (win)
        {
            yield return TapResult(FirstPanel);
            Assert.AreEqual(2, m.step, "the free pick rolls");
            yield return Until(() => result.extraPanels[0].isDecided, 30 * 10, () => "the pick was not decided");
            for (int i = 0; m.step == 2; i++)
            {
                Assert.IsTrue(i < 10, "the pick's OK did not close it");
                yield return TapResult(RouletteOk);
                for (int f = 0; f < 10; f++)
                    yield return null;
            }
        }
        Assert.AreEqual(3, m.step, "the paid spin offered");
        Assert.IsTrue(result.showCloseButton, "and the close button");
        yield return TapResult(CloseButton);
        Assert.AreEqual(BattleFlowState.Leaving, m.State, "closed");
        yield return HomeAgrees("stage " + stageId);
        if (!win)
        {
            Assert.AreEqual(paid, data.currency1, "a lost battle pays the stage's gold alone");
            Assert.AreEqual(before.gems, data.currency2, "no gems spent");
        }
        else
            Assert.IsTrue(data.currency1 >= paid && data.currency2 >= before.gems, "a won battle pays the stage's gold and the pick");
    }

    // ---- the army battle's results explored

    // The presses that leave the result, each for the page its word names.
    static readonly Dictionary<string, string> ResultLeads = new Dictionary<string, string>
    {
        { "Close", GUIHomeStateHandler.ScreenName }, { "Exit/Close", GUIHomeStateHandler.ScreenName },
        { "Exit/1", GUIChapterStateHandler.ScreenName }, { "Exit/2", GUIHomeStateHandler.ScreenName },
        { "Exit/3", GUIStageSelectStateHandler.ScreenName },
    };

    static BattleFlowManager Flow()
    {
        BattleFlowManager m = BattleFlowManager.FindInstance();
        return m != null && (m.State == BattleFlowState.ResultWon || m.State == BattleFlowState.ResultLost) ? m : null;
    }

    // The buttons the result screen drew in the last frame.
    static List<DrawnButtons.Entry> ResultButtons()
    {
        return Flow() != null ? DrawnButtons.Shown() : new List<DrawnButtons.Entry>();
    }

    // The stage started from home as its Start does, its replay skipped to its end by its skip
    // button and the result opened by the result button.
    static IEnumerator OpenArmyResult(int stageId)
    {
        GameDataManager data = GameDataManager.Instance;
        yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 1800);
        data.currency1 = Math.Max(data.currency1, 1000);
        Assert.IsTrue(GameMediator.Instance.StartStage(data.stageTables.LocateEntry(stageId), null), "stage " + stageId + " starts");
        BattleFlowManager m = null;
        yield return Until(() => (m = BattleFlowManager.FindInstance()) != null && m.State == BattleFlowState.Playback && m.skipButton.gameObject.active
                                 && m.skipButton.guiTexture.enabled, 1800, () => "the replay with its skip button did not come: " + SampleDrive.ActivePages());
        yield return SampleBattleTests.Tap(m.skipButton);
        yield return Until(() => m.AtEnd && m.resultButton.gameObject.active, 300, () => "the skip did not reach the replay's end");
        yield return SampleBattleTests.Tap(m.resultButton);
        yield return Until(() => Flow() != null && m.step != 0 && ResultButtons().Count > 0, 300, () => "the result shows no button");
    }

    // What the result shows: its state and step, its top dialog, its buttons and its texts.
    static IEnumerator ResultPrint(string[] into)
    {
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        BattleFlowManager m = BattleFlowManager.FindInstance();
        FlowResultScreen screen = m != null ? m.resultScreen as FlowResultScreen : null;
        ResultDialog top = screen != null ? screen.GetTopDialog() : null;
        into[0] = (m != null ? m.State + " step " + m.step : "no battle") + (top != null ? " dialog " + top.id : "")
                  + (screen != null ? " prize " + screen.listSelectedIndex : "") + SampleDrive.ActivePages() + "\n"
                  + string.Join(",", ResultButtons().Select(b => b.name + b.rect).ToArray()) + "\n"
                  + string.Join("\n", texts.Select(t => t.text + " @" + t.box).ToArray());
    }

    // Every button the army battle's result draws (the screen notes them, DrawnButtons) pressed,
    // won or lost: those not pressed yet first, in a seeded order, the ones that leave the result
    // last; when each shown was pressed, the one pressed least goes on to what lies behind it (a
    // pick's roulette, the paid spin's question). Each press must change what is shown; one that
    // leaves must lead to the page its word names, and the result is opened again after it while
    // a button seen is still to press.
    static IEnumerator ExploreArmyResult(int stageId, bool win, System.Random order, List<string> faults)
    {
        string page = "the army battle's result " + (win ? "won" : "lost");
        Dictionary<string, int> pressed = new Dictionary<string, int>();
        HashSet<string> seen = new HashSet<string>();
        bool skip = BattleFlowManager.skipEnabled;
        BattleFlowManager.skipEnabled = true;
        DrawnButtons.noting = true;
        string[] print = new string[1];
        try
        {
            for (int n = 0; n < 40; n++)
            {
                if (Flow() == null)
                {
                    if (seen.Count > 0 && seen.All(pressed.ContainsKey))
                        break;
                    yield return OpenArmyResult(stageId);
                    Assert.AreEqual(win, Flow().State == BattleFlowState.ResultWon, page + ": the stage's outcome");
                }
                // A rolling roulette shows its OK once it stops.
                for (int i = 0; i < 30 * 5 && ResultButtons().Count == 0; i++)
                    yield return null;
                List<DrawnButtons.Entry> shown = ResultButtons();
                if (shown.Count == 0)
                {
                    faults.Add(page + ": no button to press, a dead end (" + SampleDrive.ActivePages() + ")");
                    break;
                }
                foreach (DrawnButtons.Entry b in shown)
                    seen.Add(b.name);
                List<DrawnButtons.Entry> fresh = shown.Where(b => !pressed.ContainsKey(b.name)).OrderBy(b => order.Next()).ToList();
                List<DrawnButtons.Entry> staying = fresh.Where(b => !ResultLeads.ContainsKey(b.name)).ToList();
                DrawnButtons.Entry press;
                if (staying.Count > 0)
                    press = staying[0];
                else if (seen.Any(b => !pressed.ContainsKey(b) && !ResultLeads.ContainsKey(b))
                         && shown.Any(b => !ResultLeads.ContainsKey(b.name)))
                    press = shown.Where(b => !ResultLeads.ContainsKey(b.name)).OrderBy(b => pressed[b.name]).First();
                else if (fresh.Count > 0)
                    press = fresh[0];
                else
                    press = shown.OrderBy(b => pressed.ContainsKey(b.name) ? pressed[b.name] : 0).First();
                pressed[press.name] = (pressed.ContainsKey(press.name) ? pressed[press.name] : 0) + 1;
                Debug.Log("ArmyResultExplorer: " + page + ": " + press.name);
                yield return ResultPrint(print);
                string before = print[0];
                float x = press.rect.center.x, y = press.rect.center.y;
                VornaTestHooks.PostTouch(6, VornaTestHooks.Began, x, y);
                yield return null;
                yield return null;
                VornaTestHooks.PostTouch(6, VornaTestHooks.Ended, x, y);
                bool changed = false;
                for (int wait = 0; wait < 12 && !changed; wait++)
                {
                    for (int i = 0; i < 4; i++)
                        yield return null;
                    yield return ResultPrint(print);
                    changed = print[0] != before;
                }
                if (!changed)
                    faults.Add(page + ": " + press.name + " did nothing");
                string lead;
                if (ResultLeads.TryGetValue(press.name, out lead))
                {
                    for (int i = 0; i < 1800 && !SampleDrive.PageUp(lead); i++)
                        yield return null;
                    if (!SampleDrive.PageUp(lead))
                        faults.Add(page + ": " + press.name + " did not lead to " + lead + " but to " + SampleDrive.ActivePages());
                    // Home again for the next opening.
                    if (!SampleDrive.PageUp(GUIHomeStateHandler.ScreenName))
                    {
                        MenuStartScreen.key = null;
                        SceneRoute.LoadLevel(GameMediator.HomeScene);
                    }
                }
            }
            foreach (string name in seen.Where(b => !pressed.ContainsKey(b)))
                faults.Add(page + ": " + name + " was never pressed");
            Debug.Log("ArmyResultExplorer: " + page + ": " + string.Join(", ", pressed.Select(p => p.Key + " x" + p.Value).ToArray()));
            // Left for home when the last press kept the result.
            if (Flow() != null)
            {
                DrawnButtons.Entry close = ResultButtons().FirstOrDefault(b => b.name == "Close");
                Assert.IsNotNull(close.name, page + ": a way out at the end");
                VornaTestHooks.PostTouch(6, VornaTestHooks.Began, close.rect.center.x, close.rect.center.y);
                yield return null;
                yield return null;
                VornaTestHooks.PostTouch(6, VornaTestHooks.Ended, close.rect.center.x, close.rect.center.y);
            }
            yield return SampleDrive.WaitFor(GUIHomeStateHandler.ScreenName, 1800);
        }
        finally
        {
            DrawnButtons.noting = false;
            BattleFlowManager.skipEnabled = skip;
        }
    }

    // The card lottery a run of ten floors or more opens over the result: the top left card picked,
    // the others turned after it, each naming its prize; captured, the prize granted, closed.
    static IEnumerator CardLottery(GUICompetitionResultStateHandler result, int floors, Action<CardLotteryPrize> picked)
    {
        GameDataManager data = GameDataManager.Instance;
        Assert.IsTrue(result.lotteryPanel.visible, "a run of " + floors + " floors opens the card lottery");
        Assert.AreEqual((floors + 1) / 10, result.picksAllowed, "one pick a ten floors");
        Assert.IsFalse(result.lotteryCloseButton.visible, "no way past the lottery before its pick");
        Assert.IsFalse(result.resultPanel.visible || result.rewardPanel.visible, "the lottery alone over the level");
        for (int i = 0; i < ResultFrames; i++)
            yield return null;
        int gold = data.currency1;
        Dictionary<int, int> items = result.prizes.Where(p => p.id != 0).Select(p => p.id).Distinct().ToDictionary(id => id, id => data.CountItems(id));
        VornaEngine.Random.seed = Seed;
        yield return SampleDrive.Touch(LotteryCellX, LotteryCellY);
        CardLotteryPrize prize = result.slots[0];
        Assert.IsTrue(prize != null && !result.revealed[0], "the touched card turned to its prize");
        Assert.AreEqual(1, result.picksDone);
        yield return Until(() => result.lotteryCloseButton.visible, 30 * 10, () => "the other cards were not turned");
        Assert.IsTrue(result.slots.All(p => p != null), "every card shows its prize");
        Assert.AreEqual(result.prizes.Count, result.slots.Distinct().Count(), "each prize on one card");
        yield return CaptureResult("tower-lottery");
        if (prize.kind == LocalServiceTexts.Counter1Word)
            Assert.AreEqual(gold + prize.amount, data.currency1, "the picked gold paid");
        else
            Assert.IsTrue(data.CountItems(prize.id) > items[prize.id], "the picked item given: " + prize.id);
        yield return SampleDrive.Touch(LotteryCloseX, LotteryCloseY);
        yield return Until(() => !result.lotteryPanel.visible && result.resultPanel.visible, 60, () => "the lottery's Close did not lead to the result");
        picked(prize);
    }

    static IEnumerator Competition()
    {
        GameDataManager data = GameDataManager.Instance;
        Numbers before = Numbers.Of(data);
        int plays = data.competitionPlays;
        StageDataTable stage = data.stageTables.LocateEntry(Tower);
        yield return StartFromTheMap(Tower);
        GameHUD hud = null;
        yield return Until(() => (hud = GameHUD.Find()) != null && hud.state == 2 && hud.partyUnits != null && hud.partyUnits.Count == 3,
                           1800, () => "the competition's battle with its party did not come");
        Assert.AreEqual(Tower, SessionGameData.CurrentStage().stageId);
        GUICompetitionResultStateHandler result = VornaEngine.Object.FindObjectOfType(typeof(GUICompetitionResultStateHandler)) as GUICompetitionResultStateHandler;
        Assert.IsTrue(result != null && !result.resultPanel.visible && !result.rewardPanel.visible, "no result over the run");
        yield return SampleRoadTests.AttackUntilCleared(hud);
        yield return Until(() => result.finished && (result.resultPanel.visible || result.lotteryPanel.visible), 30 * 30,
                           () => "the tower's result did not come");
        Assert.IsTrue(result.won, "the tower cleared");
        List<StageRewardEntry> rewards = StageRewardEntry.FromSlots(stage.rewards);
        int floors = GUICompetitionResultStateHandler.FloorsReached();
        Assert.AreEqual(rewards.Count, floors, "every floor reached");
        CardLotteryPrize prize = null;
        yield return CardLottery(result, floors, p => prize = p);
        yield return CaptureResult("tower-result");
        int won = prize.kind == LocalServiceTexts.Counter1Word ? prize.amount : 0;
        Assert.AreEqual(before.gold - stage.costCurrency1 + rewards[floors - 1].minimum + won, data.currency1,
                        "the cost, the last floor's reward and the lottery's gold");
        Assert.AreEqual(plays + 1, data.competitionPlays);
        Assert.IsFalse(result.continueButton.visible, "no Continue after a cleared tower");
        for (int i = 0; !SampleDrive.PageUp(GUIHomeStateHandler.ScreenName); i++)
        {
            Assert.IsTrue(i < 60, "the result's Leave did not lead home");
            if (result != null && result.resultPanel.visible)
                yield return SampleDrive.Touch(LeaveX, LeaveY);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
        yield return HomeAgrees("the tower");
        Assert.AreEqual(plays + 1, data.competitionPlays, "the play saved");
        Assert.AreEqual(before.gems, data.currency2, "no gems spent");
    }
}
