using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The home page under the real menu root, over a real player state and mediator.
[TestFixture]
public class GUIHomeStateHandlerTests
{
    static void Near(float expected, float actual)
    {
        Assert.IsTrue(System.Math.Abs(expected - actual) < 1e-3f, "expected " + expected + ", got " + actual);
    }

    sealed class HomeRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
        public readonly GUIManagerRig Gui;
        public readonly GUIMenuRootStateHandler Root;
        public readonly GUIHomeStateHandler Home;
        public readonly EnterLeaveScreen Stages, Events, Tier;
        public readonly GUIPanel Main, Side;
        readonly bool m_FirstShow = GUIHomeStateHandler.firstShow;

        public HomeRig(Action<GameDataManager> before = null, bool withQueue = true)
        {
            if (before != null)
                before(Start.Player);
            string[] section16 = GameRoot.GetInstance(null).GetCurrentTable().sections[16].values;
            section16[150] = "away {0} {1} {2}";
            section16[28] = "{0}d {1}h {2}m {3}s";
            Main = GUIManagerRig.Panel(GUIHomeStateHandler.MainGroupName, 0, 0, 960, 640,
                                       GUIManagerRig.Widget(GUIHomeStateHandler.StagesWidgetName, GUIWidgetKind.Button, 0, 0, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.TierWidgetName, GUIWidgetKind.Button, 100, 0, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.NoTierWidgetName, GUIWidgetKind.Button, 100, 0, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.FirstWebWidgetName, GUIWidgetKind.Button, 200, 0, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.SecondWebWidgetName, GUIWidgetKind.Button, 300, 0, 80, 40));
            Side = GUIManagerRig.Panel(GUIHomeStateHandler.SideGroupName, 0, 0, 960, 640,
                                       GUIManagerRig.Widget(GUIHomeStateHandler.EventWidgetNames[0], GUIWidgetKind.Button, 0, 100, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.EventWidgetNames[2], GUIWidgetKind.Button, 100, 100, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.QuickStartWidgetName, GUIWidgetKind.Button, 200, 100, 80, 40),
                                       GUIManagerRig.Widget(GUIHomeStateHandler.LastWidgetName, GUIWidgetKind.Button, 300, 100, 80, 40));
            Gui = new GUIManagerRig(new[] { Main, Side }, null, new[] { new GUIOverlay { name = GUIManager.ShortfallOverlayName } });
            Gui.Holder.active = false;
            if (withQueue)
                Gui.Holder.AddComponent<GUIPopupQueue>();
            Home = Gui.Holder.AddComponent<GUIHomeStateHandler>();
            Stages = Screen("stages");
            Events = Screen("events");
            Tier = Screen("tier");
            Home.stagesScreen = Stages;
            Home.eventScreen = Events;
            Home.tierScreen = Tier;
            Root = Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            Root.firstScreen = Home;
            Gui.Manager.rootHandler = Root;
            Gui.Holder.active = true;
        }

        EnterLeaveScreen Screen(string label)
        {
            EnterLeaveScreen s = Gui.Holder.AddComponent<EnterLeaveScreen>();
            s.label = label;
            return s;
        }

        public string Pushed()
        {
            return Start.Pushed();
        }

        public bool Click(GUIPanel panel, string name)
        {
            return Home.OnWidgetClicked(panel, 0, Gui.Manager.FindWidget(panel, name));
        }

        public void Dispose()
        {
            GUIHomeStateHandler.firstShow = m_FirstShow;
            Gui.Dispose();
            Start.Dispose();
        }
    }

    // Pending away rewards are posted once with all three values, then cleared; none, no message.
    [Test]
    public IEnumerator TheAwayRewardsArePostedOnceThenCleared()
    {
        using (HomeRig rig = new HomeRig(data => data.awayRewards = new[] { 7, 0, 3 }))
        {
            yield return null;
            Assert.IsTrue(rig.Root.child == rig.Home);
            Assert.AreEqual(GUIHomeStateHandler.AwayTag + ":away 7 0 3", rig.Pushed());
            Assert.AreEqual("0 0 0", string.Join(" ", Array.ConvertAll(rig.Start.Player.awayRewards, v => v.ToString())));
            rig.Home.OnInit();
            Assert.AreEqual(1, rig.Root.popupQueue.queue.Count);
        }
        using (HomeRig rig = new HomeRig(data => data.awayRewards = new[] { 7, 2, 0 }))
        {
            yield return null;
            Assert.AreEqual("", rig.Pushed(), "the third counter decides");
            Assert.AreEqual(7, rig.Start.Player.awayRewards[0]);
        }
        using (HomeRig rig = new HomeRig(data => data.awayRewards = new[] { 1, 2, 3 }, false))
        {
            yield return null;
            Assert.AreEqual(3, rig.Start.Player.awayRewards[2], "kept while no queue takes the message");
        }
    }

    // Five plays today: the limit message with the time to midnight, and no start.
    [Test]
    public IEnumerator ThePlayLimitStopsTheQuickStart()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            rig.Start.Data.First.group = GUIStageSelectStateHandler.NormalMode;
            GUIStageSelectStateHandler.lastStageId = GUIStageSelectStateHandler.lastNormalStageId = 401;
            rig.Start.Data.Now = new DateTime(2026, 5, 6, 22, 56, 57, DateTimeKind.Local);
            rig.Start.Player.dailyCount = GUIHomeStateHandler.PlayLimit;
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.QuickStartWidgetName));
            Assert.AreEqual(GUIHomeStateHandler.LimitTag + ":0d 1h 3m 3s", rig.Pushed());
            Assert.AreEqual(0, rig.Start.Log.Count);
            Assert.AreEqual(100, rig.Start.Player.currency1);

            rig.Root.popupQueue.queue.Clear();
            rig.Start.Player.dailyCount = GUIHomeStateHandler.PlayLimit - 1;
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.QuickStartWidgetName));
            Assert.AreEqual(90, rig.Start.Player.currency1, "below the limit the last stage starts");
            Assert.AreEqual("additive Stage401Extra", rig.Start.Log[rig.Start.Log.Count - 1]);
        }
    }

    // "Last" starts the stage after the newest cleared one when it may start, else that stage.
    [Test]
    public IEnumerator TheLastButtonStartsTheFollowUp()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            rig.Start.Data.Second.group = 0;
            rig.Start.Data.First.group = 0;
            rig.Start.Player.RecordStageResult(401, true, true, 10, 0, 0, false);
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.LastWidgetName));
            Assert.AreEqual(402, GUIStageSelectStateHandler.lastStageId);
            Assert.AreEqual("load Stage402Main " + GUIStageSelectStateHandler.StartTag + ":16.11", rig.Start.Log[1]);
            rig.Start.Data.Second.costCurrency2 = 99;
            rig.Start.Log.Clear();
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.LastWidgetName));
            Assert.AreEqual(401, GUIStageSelectStateHandler.lastStageId);
        }
    }

    // Two stages of the normal mode, the first open, and one of another mode, open from the start.
    static void TwoModes(HomeRig rig, out StageDataTable first, out StageDataTable second, out StageDataTable other)
    {
        first = rig.Start.Data.First;
        second = rig.Start.Data.Second;
        other = rig.Start.Data.Weekly;
        first.group = second.group = GUIStageSelectStateHandler.NormalMode;
        other.group = GUIStageSelectStateHandler.NormalMode + 1;
        other.requiredStage = 0;
    }

    // In a session that started no stage yet, Quick play starts the save's last stage of the normal
    // mode played, and without one the first stage; a stage of another mode (the hard mode's army
    // battles and competition) is never its choice.
    [Test]
    public IEnumerator QuickPlayStartsAStageInANewSession()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            StageDataTable first, second, other;
            TwoModes(rig, out first, out second, out other);
            GUIStageSelectStateHandler.lastStageId = GUIStageSelectStateHandler.lastNormalStageId = 0;
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.QuickStartWidgetName));
            Assert.AreEqual(first.stageId, GUIStageSelectStateHandler.lastStageId, "the first stage, nothing played");
            GUIStageSelectStateHandler.lastStageId = GUIStageSelectStateHandler.lastNormalStageId = 0;
            GUIStageSelectStateHandler.lastMode = other.group;
            rig.Start.Player.RecordStageResult(first.stageId, true, true, 30, 0, 0, false).finishedRuns = 1;
            rig.Start.Player.RecordStageResult(second.stageId, true, true, 30, 0, 0, false).finishedRuns = 1;
            rig.Start.Player.RecordStageResult(other.stageId, true, true, 30, 0, 0, false).finishedRuns = 1;
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.QuickStartWidgetName));
            Assert.AreEqual(second.stageId, GUIStageSelectStateHandler.lastStageId, "the save's last stage of the normal mode played");
        }
    }

    // After a stage of another mode (an army battle) Quick play starts the normal mode's stage
    // played last in the session again, not that battle.
    [Test]
    public IEnumerator QuickPlayAfterAnArmyBattleStartsTheLastNormalStage()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            StageDataTable first, second, army;
            TwoModes(rig, out first, out second, out army);
            army.mainLevel = "ArmyBattle";
            rig.Start.Player.currency1 = 1000;
            rig.Start.Player.RecordStageResult(first.stageId, true, true, 30, 0, 0, false).finishedRuns = 1;
            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(second));
            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(army));
            Assert.AreEqual(army.stageId, GUIStageSelectStateHandler.lastStageId, "the army battle started last");
            rig.Start.Log.Clear();
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.QuickStartWidgetName));
            Assert.AreEqual(second.stageId, GUIStageSelectStateHandler.lastStageId, "the normal stage played before it");
            Assert.IsTrue(rig.Start.Log.Exists(l => l.StartsWith("load " + second.mainLevel + " ")), "its scene loads: " + string.Join("|", rig.Start.Log.ToArray()));
        }
    }

    // Buttons switch the root; the event screen gets the first-time key only once per run.
    [Test]
    public IEnumerator TheButtonsSwitchTheRoot()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            GUIHomeStateHandler.firstShow = true;
            Assert.IsTrue(rig.Click(rig.Main, GUIHomeStateHandler.StagesWidgetName));
            Assert.IsTrue(rig.Root.child == rig.Stages && rig.Stages.lastArg == null);
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.EventWidgetNames[2]));
            ScreenKeyParam first = rig.Events.lastArg as ScreenKeyParam;
            Assert.IsTrue(rig.Root.child == rig.Events && first != null && first.key == GUIHomeStateHandler.FirstTimeKey);
            Assert.IsTrue(rig.Click(rig.Side, GUIHomeStateHandler.EventWidgetNames[0]));
            Assert.IsNull(rig.Events.lastArg);
            Assert.IsTrue(rig.Home.OnPopupButton(GUIHomeStateHandler.TierTag, 2));
            Assert.IsTrue(rig.Root.child == rig.Events, "the second button changes nothing");
            Assert.IsTrue(rig.Home.OnPopupButton(GUIHomeStateHandler.TierTag, 1));
            Assert.IsTrue(rig.Root.child == rig.Tier && ((ScreenKeyParam)rig.Tier.lastArg).key == GUIHomeStateHandler.TierTag);
            Assert.IsFalse(rig.Home.OnWidgetClicked(rig.Main, 0, GUIManagerRig.Widget("Other", GUIWidgetKind.Button, 0, 0, 1, 1)));
            Assert.IsFalse(rig.Home.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, rig.Main.widgets[0]));
        }
    }

    // News and Help hand their address to the desktop and say in a pop-up where the page is, for a
    // desktop without a browser.
    [Test]
    public IEnumerator TheWebPagesAreNamedInAPopUp()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            TextSection section = GameRoot.GetInstance(null).GetCurrentTable().sections[15];
            string[] saved = section.values;
            try
            {
                string[] values = new string[Math.Max(saved.Length, GUIHomeStateHandler.HelpTextIndex + 1)];
                Array.Copy(saved, values, saved.Length);
                values[GUIHomeStateHandler.NewsTextIndex] = "news at {0}";
                values[GUIHomeStateHandler.HelpTextIndex] = "help at {0}";
                section.values = values;
                Assert.IsTrue(rig.Click(rig.Main, GUIHomeStateHandler.FirstWebWidgetName));
                Assert.AreEqual(GUIHomeStateHandler.WebTag + ":news at " + GUIHomeStateHandler.FirstWebAddress, rig.Pushed());
                rig.Root.popupQueue.RemoveByTag(null);
                Assert.IsTrue(rig.Click(rig.Main, GUIHomeStateHandler.SecondWebWidgetName));
                Assert.AreEqual(GUIHomeStateHandler.WebTag + ":help at " + GUIHomeStateHandler.SecondWebAddress, rig.Pushed());
                PopupRequest shown = rig.Root.popupQueue.GetHead();
                Assert.IsTrue(shown.firstButton == 1 && shown.secondButton == 0, "one OK closes it");
            }
            finally
            {
                section.values = saved;
            }
        }
    }

    // The tier button shows with a tier, its alternative without; days left count whole days.
    [Test]
    public IEnumerator TheTierWidgetsFollowTheTier()
    {
        using (HomeRig rig = new HomeRig(data => data.tier = 2))
        {
            yield return null;
            Assert.IsTrue(rig.Home.tierWidget.visible && !rig.Home.noTierWidget.visible);
            rig.Start.Player.tier = 0;
            rig.Home.OnEnter(null);
            Assert.IsTrue(!rig.Home.tierWidget.visible && rig.Home.noTierWidget.visible);
            GameDataManager data = rig.Start.Player;
            data.tierExpiryYear = 2026;
            data.tierExpiryMonth = 5;
            data.tierExpiryDay = 16;
            Assert.AreEqual(10, GUIHomeStateHandler.TierDaysLeft(data));
            data.tierExpiryMonth = 2;
            data.tierExpiryDay = 30;
            Assert.AreEqual(0, GUIHomeStateHandler.TierDaysLeft(data), "no such day");
        }
    }

    // Entering hands the argument to the card screen, counts the supporters and their filled
    // slots, and offline has the local service bring the quest badge up to date; online it does not.
    [Test]
    public IEnumerator EnteringCountsSupportersAndRefreshesOffline()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            RecordingCardScreen cards = rig.Gui.Holder.AddComponent<RecordingCardScreen>();
            rig.Home.OnInit();
            GameDataManager data = rig.Start.Player;
            SupporterDataTable template = Records.Supporter(3001, 1, 1);
            data.CreateSupporter(template, 1, false);
            SupporterAttrib equipped = data.CreateSupporter(template, 1, false);
            equipped.items[1] = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0);
            GameService service = GameService.GetInstance();
            // The first entry's refresh, still loading the local quest tables, is not this test's.
            service.StopAllCoroutines();
            service.questDefinitions = new GameQuestDefinitionData();
            service.questDefinitions.list = new List<GameQuestDefinitionData.Data> { new GameQuestDefinitionData.Data { QuestId = 7, Target = 2 } };
            data.GetQuestRecord(7).value1 = 2;
            data.stateFlags = 0;
            object arg = new ScreenKeyParam { key = "k" };
            rig.Home.OnEnter(arg);
            Assert.IsTrue(cards.Entered.Count == 1 && cards.Entered[0] == arg);
            Assert.AreEqual("2 1", rig.Home.slotSupporters + " " + rig.Home.slotCount);
            for (int frames = 0; frames < 10 && (data.stateFlags & GameService.QuestRewardBit) == 0; ++frames)
                yield return null;
            Assert.AreEqual(GameService.QuestRewardBit, data.stateFlags, "offline: the reached quest shows");

            data.stateFlags = 0;
            GameAssets.OnlineMode = true;
            rig.Home.OnEnter(null);
            for (int frames = 0; frames < 5; ++frames)
                yield return null;
            Assert.AreEqual(0, data.stateFlags, "online the server keeps the badge");
        }
    }

    // The pulse over two seconds: full at 0.5, low at 1.5, and 2.5 is 0.5 again.
    [Test]
    public IEnumerator ThePulseRepeatsEveryTwoSeconds()
    {
        using (HomeRig rig = new HomeRig())
        {
            yield return null;
            Near(1.0f, rig.Home.PulseAlpha(0.5f));
            Near(0.3f, rig.Home.PulseAlpha(1.5f));
            Near(rig.Home.PulseAlpha(0.5f), rig.Home.PulseAlpha(2.5f));
            Near(0.3f, rig.Home.PulseAlpha(2.0f));
        }
    }

    [Test]
    public void ATextWithoutThePlaceholdersShowsAsItStands()
    {
        Assert.AreEqual("{0} of {4}", GUIHomeStateHandler.FormatText("{0} of {4}", 1, 2));
        Assert.AreEqual("1 of 2", GUIHomeStateHandler.FormatText("{0} of {1}", 1, 2));
    }
}
