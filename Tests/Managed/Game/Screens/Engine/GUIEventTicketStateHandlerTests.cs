using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The event ticket screen over a player whose tickets are the potion item: the pages it opens,
// the play-stage question and the stage it starts, and the tickets the platform's rewards use.
[TestFixture]
public class GUIEventTicketStateHandlerTests
{
    const string TestReward = "test.event";

    sealed class TicketRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig();
        public readonly GUIPanel Panel = GUIManagerRig.Panel(GUIEventTicketStateHandler.PanelName, 0, 0, 960, 640,
            GUIManagerRig.Widget(GUIEventTicketStateHandler.MainWidgetName, GUIWidgetKind.Button, 100, 400, 200, 60),
            GUIManagerRig.Widget(GUIEventTicketStateHandler.LinkWidgetName, GUIWidgetKind.Button, 400, 400, 200, 60),
            GUIManagerRig.Widget(GUIEventTicketStateHandler.BackWidgetName, GUIWidgetKind.Button, 800, 80, 120, 40),
            GUIManagerRig.Widget(GUIEventTicketStateHandler.CounterWidgetName, GUIWidgetKind.Custom, 100, 200, 200, 40),
            GUIManagerRig.Widget(GUIEventTicketStateHandler.TicketWidgetName, GUIWidgetKind.Custom, 100, 260, 120, 120, 1));
        public readonly List<string> Opened = new List<string>();
        public GUIEventTicketStateHandler Screen;
        readonly Action<string> m_Open = GUIEventTicketStateHandler.OpenAddress;
        readonly int m_Ticket = GameAssets.EventTicketItemId;
        readonly Func<string, StoreStandIn.Transaction> m_Receipt = StoreStandIn.Receipt;

        public TicketRig()
        {
            Start.Gui.Manager.panels = new[] { Panel };
            GameAssets.EventTicketItemId = Start.Data.Potion.id;
            GUIEventTicketStateHandler.OpenAddress = address => Opened.Add(address);
            GameService.RewardMessages[TestReward] = LocalServiceTexts.Counter2Word + ":0:5:0";
            Start.Data.First.group = Start.Data.Second.group = 0;
            Player.currency2 = 0;
        }

        public GameDataManager Player { get { return Start.Player; } }

        public GUIEventTicketStateHandler Open()
        {
            Screen = GUIStateHandler.GetOrAddHandler<GUIEventTicketStateHandler>(Start.Gui.Holder);
            Screen.OnEnter(null);
            return Screen;
        }

        public void OwnTickets(int count)
        {
            Player.AddItems(Start.Data.Potion, count, 0, false);
        }

        public bool Press(string name)
        {
            return Screen.OnWidgetClicked(Panel, 0, Array.Find(Panel.widgets, w => w.name == name));
        }

        public string Popups()
        {
            string shown = Start.Pushed();
            Start.Queue.queue.Clear();
            return shown;
        }

        public void Dispose()
        {
            GUIEventTicketStateHandler.OpenAddress = m_Open;
            GameAssets.EventTicketItemId = m_Ticket;
            StoreStandIn.Receipt = m_Receipt;
            GameService.RewardMessages.Remove(TestReward);
            GameObject receiver = GameObject.Find(NativeMessageReceiver.ObjectName);
            if (receiver != null)
                VornaEngine.Object.DestroyImmediate(receiver);
            Start.Dispose();
        }
    }

    // Without tickets the main button asks to play instead of opening the event page; its first
    // button starts the stage linked to the latest one played when that is open, else the latest.
    [Test]
    public void WithoutTicketsTheMainButtonOffersTheLatestStage()
    {
        using (TicketRig rig = new TicketRig())
        {
            rig.Player.RecordStageResult(401, true, true, 10, 0, 0, false);
            GUIEventTicketStateHandler screen = rig.Open();
            Assert.AreEqual(0, screen.ticketCount);
            Assert.IsTrue(screen.mainButton != null && screen.mainButton.name == GUIEventTicketStateHandler.MainWidgetName);
            Assert.IsTrue(rig.Press(GUIEventTicketStateHandler.MainWidgetName));
            Assert.AreEqual(0, rig.Opened.Count, "no event page");
            Assert.AreEqual(GUIEventTicketStateHandler.TagPlayStage + ":16.174", rig.Popups());

            Assert.IsTrue(screen.OnPopupButton(GUIEventTicketStateHandler.TagPlayStage, 2));
            Assert.AreEqual(0, rig.Start.Log.Count, "the other button starts nothing");
            Assert.IsFalse(screen.OnPopupButton("Other", 1));
            Assert.IsTrue(screen.OnPopupButton(GUIEventTicketStateHandler.TagPlayStage, 1));
            Assert.IsTrue(rig.Start.Log.Exists(l => l.StartsWith("load Stage402Main")), string.Join("|", rig.Start.Log.ToArray()));

            rig.Start.Log.Clear();
            rig.Popups();
            rig.Start.Data.Second.costCurrency1 = 1000;
            screen.OnPopupButton(GUIEventTicketStateHandler.TagPlayStage, 1);
            Assert.IsTrue(rig.Start.Log.Exists(l => l.StartsWith("load Stage401Main")), "402 is not open: the latest one");
        }
    }

    // The start goes through the stage screen's check: a stage that may not start says why.
    [Test]
    public void AStageThatMayNotStartIsRefused()
    {
        using (TicketRig rig = new TicketRig())
        {
            rig.Player.RecordStageResult(401, true, true, 10, 0, 0, false);
            rig.Start.Data.First.replayCurrency1 = 1000;
            rig.Start.Data.Second.costCurrency1 = 1000;
            GUIEventTicketStateHandler screen = rig.Open();
            int gold = rig.Player.currency1;
            Assert.IsTrue(screen.OnPopupButton(GUIEventTicketStateHandler.TagPlayStage, 1));
            Assert.AreEqual(GUIStageSelectStateHandler.RefusedTag + ":16.10", rig.Popups());
            Assert.AreEqual(0, rig.Start.Log.Count, "nothing paid, saved or loaded");
            Assert.AreEqual(gold, rig.Player.currency1);
        }
    }

    // With a ticket the main button opens the event page; the link opens the notes either way.
    [Test]
    public void WithATicketTheMainButtonOpensTheEventPage()
    {
        using (TicketRig rig = new TicketRig())
        {
            rig.OwnTickets(1);
            rig.Open();
            Assert.IsTrue(rig.Press(GUIEventTicketStateHandler.MainWidgetName));
            Assert.IsTrue(rig.Press(GUIEventTicketStateHandler.LinkWidgetName));
            Assert.AreEqual(new[] { GameAssets.EventPageUrl, GameAssets.EventNotesUrl }, rig.Opened.ToArray());
            Assert.AreEqual("", rig.Popups());
            Assert.IsFalse(rig.Screen.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, rig.Panel.widgets[0]));
        }
    }

    // Only a granted reward uses a ticket: a failed or unconfirmed message, or one naming a reward
    // the game does not list, costs none; without tickets a granted reward still comes.
    [Test]
    public void OnlyAGrantedRewardUsesATicket()
    {
        using (TicketRig rig = new TicketRig())
        {
            rig.OwnTickets(2);
            GUIEventTicketStateHandler screen = rig.Open();
            Assert.AreEqual(2, screen.ticketCount);
            NativeMessageReceiver receiver = NativeMessageReceiver.GetInstance();
            receiver.OnTableMessage("status=failed&reward=" + TestReward);
            receiver.OnTableMessage("status=success&reward=" + TestReward);
            GUILotteryStateHandlerTests.ConfirmPurchases(TestReward, "unlisted");
            screen.OnPlatformMessage(GUILotteryStateHandlerTests.Message("failed", TestReward));
            screen.OnPlatformMessage(GUILotteryStateHandlerTests.Message(GUIPlatformMessageStateHandler.SuccessValue, "unlisted"));
            Assert.AreEqual(2, rig.Player.CountItems(rig.Start.Data.Potion.id), "no ticket used");
            Assert.AreEqual(0, rig.Player.currency2);
            Assert.AreEqual(0, rig.Start.Log.Count, "nothing saved");

            receiver.OnTableMessage("status=success&reward=" + TestReward);
            Assert.AreEqual(5, rig.Player.currency2, "the listed reward");
            Assert.AreEqual(1, rig.Player.CountItems(rig.Start.Data.Potion.id), "one ticket used");
            Assert.AreEqual(1, screen.ticketCount);

            receiver.OnTableMessage("status=success&reward=" + TestReward);
            receiver.OnTableMessage("status=success&reward=" + TestReward);
            Assert.AreEqual(15, rig.Player.currency2, "without tickets the reward still comes");
            Assert.AreEqual(0, screen.ticketCount);
            screen.OnPlatformMessage(null);
        }
    }

    // In real GUI passes: the counter shows the tickets and the ticket button asks to play.
    [Test]
    public IEnumerator TheTicketButtonAsksToPlay()
    {
        using (TicketRig rig = new TicketRig())
        {
            rig.Start.Gui.Manager.rootHandler = rig.Open();
            foreach (object step in rig.Start.Gui.Run())
                yield return step;
            rig.Start.Gui.Driver.Click(160, 320);
            foreach (object step in rig.Start.Gui.Run())
                yield return step;
            Assert.AreEqual(GUIEventTicketStateHandler.TagPlayStage + ":16.174", rig.Popups());
            Assert.AreEqual(0, rig.Opened.Count);
        }
    }
}
