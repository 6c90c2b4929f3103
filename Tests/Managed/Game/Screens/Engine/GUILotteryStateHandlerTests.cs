using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The lottery over a player with a ticket item and prize tables of the test's own: the tier and
// pity rules on injected random numbers, the prices, the draw buttons, the platform's rewards and
// the wheel's states in real GUI passes on a stepped clock.
[TestFixture]
public class GUILotteryStateHandlerTests
{
    public const int TicketId = 4232;
    public const string TestReward = "test.ticket";

    public sealed class LotteryRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly ItemDataTable Ticket = Records.ItemDefinition(TicketId, 3, 0);
        public readonly GUIManagerRig Gui;
        public readonly GUIPanel Panel;
        public readonly GUIOverlay Shortfall = new GUIOverlay();
        public readonly List<string> Sounds = new List<string>();
        public readonly List<string> Calls = new List<string>();
        public readonly Queue<int> TierDraws = new Queue<int>();
        public readonly Queue<int> PityDraws = new Queue<int>();
        public int Saves;
        public float Clock = 100f;
        public GUIMenuRootStateHandler Menu;
        public GUILotteryStateHandler Screen;
        readonly Func<int, int, int> m_Random = GUILotteryStateHandler.RandomRange;
        readonly Func<float> m_Time = GUILotteryStateHandler.RealTime, m_GameTime = GUILotteryStateHandler.GameTime;
        readonly Action<AudioClip> m_Sound = GUILotteryStateHandler.PlaySound;
        readonly bool m_Server = GameAssets.UseServer, m_Hide = GameAssets.HideTicketDraw;
        readonly Func<string, StoreStandIn.Transaction> m_Receipt = StoreStandIn.Receipt;

        public LotteryRig()
        {
            List<ItemDataTable> items = new List<ItemDataTable>(Data.Items.entries);
            items.Add(Ticket);
            Data.Items.entries = items.ToArray();
            Data.Items.BuildIndex();
            Data.Start();
            Player.currency2 = 0;
            GameAssets.UseServer = false;
            GameAssets.HideTicketDraw = false;
            GUILotteryStateHandler.RandomRange = Draw;
            GUILotteryStateHandler.RealTime = () => Clock;
            GUILotteryStateHandler.GameTime = () => Clock;
            GUILotteryStateHandler.PlaySound = clip => Sounds.Add(clip != null ? clip.name : "none");
            PlayerSaveFile.BeforeReplace = () => Saves++;
            Panel = GUIManagerRig.Panel(GUILotteryStateHandler.PanelName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUILotteryStateHandler.BackgroundWidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 1),
                GUIManagerRig.Widget(GUILotteryStateHandler.LightWidgetNameA, GUIWidgetKind.Custom, 500, 200, 200, 200, 1),
                GUIManagerRig.Widget(GUILotteryStateHandler.PrizeGridWidgetName, GUIWidgetKind.Custom, 40, 100, 80, 80, 1),
                GUIManagerRig.Widget(GUILotteryStateHandler.WheelWidgetName, GUIWidgetKind.Custom, 400, 100, 400, 400, 4),
                GUIManagerRig.Widget(GUILotteryStateHandler.TicketDrawWidgetName, GUIWidgetKind.Button, 40, 500, 160, 50),
                GUIManagerRig.Widget(GUILotteryStateHandler.CurrencyDrawWidgetName, GUIWidgetKind.Button, 40, 500, 160, 50),
                GUIManagerRig.Widget(GUILotteryStateHandler.LinkWidgetName, GUIWidgetKind.Button, 220, 500, 160, 50),
                GUIManagerRig.Widget(GUILotteryStateHandler.BackWidgetName, GUIWidgetKind.Button, 820, 80, 120, 40));
            Gui = new GUIManagerRig(new[] { Panel });
            Shortfall.name = GUIManager.ShortfallOverlayName;
            Shortfall.content = Gui.Set(GUIManagerRig.Panel("Backdrop", 0, 0, 1, 1), GUIManagerRig.Panel("Purchase", 0, 0, 1, 1),
                                        GUIManagerRig.Panel("Exchange", 0, 0, 1, 1));
            Gui.Manager.overlays = new[] { Shortfall };
            // The live service saves its ownership counts itself: recorded instead, only the
            // screen's own saves are counted.
            GameService.GetInstance();
            GameDataManager.Reporter = () => Data.Reports;
            GameService.RewardMessages[TestReward] = LocalServiceTexts.ItemWord + ":" + TicketId + ":1:0";
        }

        public GameDataManager Player { get { return Data.Manager; } }

        // Tier draws and pity draws come from their queues (25 when the pity queue is empty);
        // any other range gives its minimum.
        int Draw(int min, int max)
        {
            Calls.Add(min + "-" + max);
            if (min == 0 && max == 1000 && TierDraws.Count > 0)
                return TierDraws.Dequeue();
            if (min == 25 && max == 30)
                return PityDraws.Count > 0 ? PityDraws.Dequeue() : 25;
            return min;
        }

        // The screen with its prize tables replaced: tier 0 the character 1002 and the item
        // 4002, tier 1 the item 4003, tier 2 the item 4001 (an equipment piece) and 2 gems.
        public GUILotteryStateHandler Open()
        {
            Screen = GUIStateHandler.GetOrAddHandler<GUILotteryStateHandler>(Gui.Holder);
            string item = LocalServiceTexts.ItemWord;
            Screen.tierPrizes = new[] {
                new List<LotteryPrize> { new LotteryPrize(LocalServiceTexts.CharacterWord, 1002, 1, 3, 5), new LotteryPrize(item, 4002, 2, 0, 5) },
                new List<LotteryPrize> { new LotteryPrize(item, 4003, 1, 3, 25) },
                new List<LotteryPrize> { new LotteryPrize(item, 4001, 1, 0, 20), new LotteryPrize(LocalServiceTexts.Counter2Word, 0, 2, 0, 5) } };
            Screen.OnEnter(null);
            return Screen;
        }

        public void OwnTickets(int count)
        {
            Player.AddItems(Ticket, count, 0, false);
        }

        public GUIWidget Widget(string name)
        {
            return Array.Find(Panel.widgets, w => w.name == name);
        }

        public bool Press(string name)
        {
            return Screen.OnWidgetClicked(Panel, 0, Widget(name));
        }

        public void Dispose()
        {
            GUILotteryStateHandler.RandomRange = m_Random;
            GUILotteryStateHandler.RealTime = m_Time;
            GUILotteryStateHandler.GameTime = m_GameTime;
            GUILotteryStateHandler.PlaySound = m_Sound;
            GameAssets.UseServer = m_Server;
            GameAssets.HideTicketDraw = m_Hide;
            StoreStandIn.Receipt = m_Receipt;
            GameService.RewardMessages.Remove(TestReward);
            GameObject receiver = GameObject.Find(NativeMessageReceiver.ObjectName);
            if (receiver != null)
                VornaEngine.Object.DestroyImmediate(receiver);
            Gui.Dispose();
            Data.Dispose();
        }
    }

    // r of Random.Range (0, 1000) and the tier it gives: 11 values for tier 0, 200 for tier 1.
    [Test]
    public void TheTierFollowsTheDrawnNumber()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            int[][] cases = { new[] { 0, 0 }, new[] { 10, 0 }, new[] { 11, 1 }, new[] { 210, 1 }, new[] { 211, 2 }, new[] { 999, 2 } };
            foreach (int[] c in cases)
            {
                rig.TierDraws.Enqueue(c[0]);
                rig.Calls.Clear();
                Assert.AreEqual(c[1], screen.PickTier(), "r = " + c[0]);
                Assert.AreEqual(new[] { "0-1000" }, rig.Calls.ToArray());
            }
        }
    }

    // Within a tier the prizes' weights decide the same way: r up to the first weight takes the first.
    [Test]
    public void ThePrizeFollowsItsWeights()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            int[][] cases = { new[] { 0, 0 }, new[] { 20, 0 }, new[] { 21, 1 }, new[] { 24, 1 } };
            foreach (int[] c in cases)
            {
                GUILotteryStateHandler.RandomRange = (a, b) => { Assert.AreEqual(25, b, "the tier's weight sum"); return c[0]; };
                LotteryPrize prize;
                int index;
                Assert.IsTrue(screen.PickPrize(2, out prize, out index));
                Assert.AreEqual(c[1], index, "r = " + c[0]);
                Assert.IsTrue(ReferenceEquals(screen.tierPrizes[2][c[1]], prize));
            }
            LotteryPrize none;
            int at;
            Assert.IsFalse(screen.PickPrize(3, out none, out at));
            Assert.IsTrue(none == null && at == -1);
        }
    }

    // The counter starts at 25-29, forces tier 0 when it reaches 0 and is drawn anew after every
    // tier-0 prize, forced or not.
    [Test]
    public void ThePityCounterForcesTheRarestTier()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            rig.PityDraws.Enqueue(25);
            GUILotteryStateHandler screen = rig.Open();
            Assert.AreEqual(25, GUILotteryStateHandler.pityCounter, "set at start-up");
            rig.Player.currency2 = 20 * 27;
            for (int n = 1; n <= 24; n++)
            {
                rig.TierDraws.Enqueue(500);
                screen.Draw(1, false);
                Assert.AreEqual(2, Tier(screen, screen.results[0]), "draw " + n);
                Assert.AreEqual(25 - n, GUILotteryStateHandler.pityCounter);
            }
            rig.TierDraws.Enqueue(500);
            rig.PityDraws.Enqueue(28);
            screen.Draw(1, false);
            Assert.AreEqual(0, Tier(screen, screen.results[0]), "the 25th draw is forced");
            Assert.AreEqual(0, screen.stopSlots[0] % 4, "on a tier-0 slot");
            Assert.AreEqual(28, GUILotteryStateHandler.pityCounter, "drawn anew");

            rig.TierDraws.Enqueue(500);
            screen.Draw(1, false);
            Assert.AreEqual(27, GUILotteryStateHandler.pityCounter);
            rig.TierDraws.Enqueue(7);
            rig.PityDraws.Enqueue(29);
            screen.Draw(1, false);
            Assert.AreEqual(0, Tier(screen, screen.results[0]), "a natural tier-0 prize");
            Assert.AreEqual(29, GUILotteryStateHandler.pityCounter, "drawn anew after it too");
            Assert.AreEqual(0, rig.Player.currency2);
        }
    }

    static int Tier(GUILotteryStateHandler screen, LotteryPrize prize)
    {
        for (int t = 0; t < 3; t++)
            if (screen.tierPrizes[t].Contains(prize))
                return t;
        return -1;
    }

    // (draws, currency 2 owned, paid, currency 2 left, shortfall shown)
    [Test]
    public void DrawsCostTwentyOrTwoHundredOfTheSecondCurrency()
    {
        object[][] cases = {
            new object[] { 1, 20, true, 0, false }, new object[] { 10, 200, true, 0, false },
            new object[] { 5, 1000, false, 1000, false }, new object[] { 1, 19, false, 19, true },
            new object[] { 10, 199, false, 199, true }, new object[] { 0, 50, false, 50, false },
        };
        foreach (object[] c in cases)
        {
            using (LotteryRig rig = new LotteryRig())
            {
                GUILotteryStateHandler screen = rig.Open();
                rig.Player.currency2 = (int)c[1];
                string name = c[0] + " draws with " + c[1];
                Assert.AreEqual((bool)c[2], screen.PayForDraws((int)c[0], false), name);
                Assert.AreEqual((int)c[3], rig.Player.currency2, name);
                Assert.AreEqual((bool)c[4], rig.Shortfall.active && !rig.Shortfall.content.panels[2].visible, name);
                Assert.AreEqual(0, rig.Saves, name);
            }
        }
    }

    // Ten draws: paid once, ten prizes granted and saved one by one, ten spins.
    [Test]
    public void TenDrawsGrantTenPrizes()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            rig.Player.currency2 = 200;
            for (int n = 0; n < 10; n++)
                rig.TierDraws.Enqueue(n < 5 ? 300 : 100);
            screen.Draw(10, false);
            Assert.AreEqual(10, screen.results.Count);
            Assert.AreEqual(10, screen.stopSlots.Count);
            Assert.AreEqual(10, rig.Saves);
            Assert.AreEqual(5, rig.Player.CountItems(4001), "an equipment piece each");
            Assert.AreEqual(5, rig.Player.CountItems(4003));
            Assert.AreEqual(new[] { 1, 1, 1, 1, 1, 2, 2, 2, 2, 2 }, screen.stopSlots.ToArray());
            Assert.AreEqual(1, screen.animState);
            Assert.AreEqual(10, screen.spinsLeft);
            Assert.AreEqual(2 + 24, screen.spinTarget, "the last result's slot, two turns on");
            Assert.AreEqual(0, rig.Player.currency2);
        }
    }

    // A ticket pays one draw; the buttons follow the tickets owned unless the ticket draw is hidden.
    [Test]
    public void TicketsPayAndDecideWhichButtonShows()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            GUIWidget ticket = rig.Widget(GUILotteryStateHandler.TicketDrawWidgetName);
            GUIWidget currency = rig.Widget(GUILotteryStateHandler.CurrencyDrawWidgetName);
            Assert.IsFalse(rig.Widget(GUILotteryStateHandler.LinkWidgetName).visible, "hidden at set-up");
            Assert.IsTrue(!ticket.visible && currency.visible, "no tickets");
            Assert.IsFalse(screen.PayForDraws(1, true));

            rig.OwnTickets(2);
            screen.RefreshDrawButtons();
            Assert.IsTrue(ticket.visible && !currency.visible);
            Assert.IsFalse(screen.PayForDraws(3, true), "not enough tickets");
            Assert.AreEqual(2, rig.Player.CountItems(TicketId));
            rig.TierDraws.Enqueue(300);
            Assert.IsFalse(rig.Press(GUILotteryStateHandler.TicketDrawWidgetName), "the ticket button does not claim its click");
            Assert.AreEqual(1, rig.Player.CountItems(TicketId));
            Assert.AreEqual(1, screen.results.Count, "yet it draws");
            Assert.AreEqual(1, screen.animState);
            Assert.IsTrue(rig.Press(GUILotteryStateHandler.CurrencyDrawWidgetName));
            Assert.IsFalse(rig.Shortfall.active, "no draw while the wheel turns");

            GameAssets.HideTicketDraw = true;
            screen.RefreshDrawButtons();
            Assert.IsTrue(!ticket.visible && currency.visible, "hidden ticket draw");
            Assert.IsTrue(screen.PayForDraws(1, true), "a ticket still pays when asked to");
            Assert.AreEqual(0, rig.Player.CountItems(TicketId));
            Assert.IsFalse(screen.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, currency));
        }
    }

    // A prize whose id the tables lack is logged and gives nothing, and shows no details.
    [Test]
    public void APrizeMissingFromTheTablesGivesNothing()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            LotteryPrize missing;
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                missing = new LotteryPrize(LocalServiceTexts.ItemWord, 4999, 1, 0, 5);
                Assert.AreEqual(1, warnings.Messages.Count);
                Assert.IsTrue(warnings.Messages[0].Contains("4999"), warnings.Messages[0]);
            }
            Assert.IsNull(missing.info);
            screen.tierPrizes[2] = new List<LotteryPrize> { missing };
            rig.Player.currency2 = 20;
            int items = rig.Player.items.Count;
            rig.TierDraws.Enqueue(500);
            screen.Draw(1, false);
            Assert.AreEqual(items, rig.Player.items.Count);
            Assert.AreEqual(1, screen.animState, "the wheel still turns");
            Assert.IsNull(new LotteryPrize(LocalServiceTexts.Counter1Word, 0, 100, 0, 5).info, "currencies have no entry");
        }
    }

    // Off the server no prize is granted and no message is read.
    [Test]
    public void InServerModeNothingIsGranted()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            GameAssets.UseServer = true;
            int items = rig.Player.items.Count;
            screen.GrantPrize(screen.tierPrizes[1][0]);
            Assert.AreEqual(items, rig.Player.items.Count);
            Assert.AreEqual(0, rig.Saves);
        }
    }

    public static Dictionary<string, string> Message(string status, string reward)
    {
        Dictionary<string, string> m = new Dictionary<string, string>();
        if (status != null)
            m[GUIPlatformMessageStateHandler.StatusKey] = status;
        if (reward != null)
            m[GUIPlatformMessageStateHandler.RewardKey] = reward;
        return m;
    }

    public static void ConfirmPurchases(params string[] products)
    {
        StoreStandIn.Receipt = product => Array.IndexOf(products, product) >= 0
            ? new StoreStandIn.Transaction(product, StoreStandIn.Outcome.Completed, true) : null;
    }

    // Only a success whose purchase the store confirms, of a reward the game lists, grants; the
    // messages come through the platform's receiver while the screen is up.
    [Test]
    public void APlatformRewardNeedsTheStoresConfirmation()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            GUILotteryStateHandler screen = rig.Open();
            NativeMessageReceiver receiver = NativeMessageReceiver.GetInstance();
            string reward = TestReward, success = GUIPlatformMessageStateHandler.SuccessValue;
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                receiver.OnTableMessage("status=success&reward=" + reward);
                Assert.AreEqual(0, rig.Player.CountItems(TicketId), "no purchase behind it");
                Assert.AreEqual(1, warnings.Messages.Count);
            }
            ConfirmPurchases(reward, "unlisted");
            StoreStandIn.Receipt = product => new StoreStandIn.Transaction(product, StoreStandIn.Outcome.Failed, true);
            screen.OnPlatformMessage(Message(success, reward));
            StoreStandIn.Receipt = product => new StoreStandIn.Transaction(product, StoreStandIn.Outcome.Completed, false);
            screen.OnPlatformMessage(Message(success, reward));
            StoreStandIn.Receipt = product => new StoreStandIn.Transaction("other", StoreStandIn.Outcome.Completed, true);
            screen.OnPlatformMessage(Message(success, reward));
            ConfirmPurchases(reward, "unlisted");
            screen.OnPlatformMessage(Message("failed", reward));
            screen.OnPlatformMessage(Message(success, null));
            screen.OnPlatformMessage(Message(null, reward));
            screen.OnPlatformMessage(null);
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                screen.OnPlatformMessage(Message(success, "unlisted"));
                Assert.AreEqual(1, warnings.Messages.Count, "a reward the game does not list");
            }
            Assert.AreEqual(0, rig.Player.CountItems(TicketId));
            Assert.AreEqual(0, rig.Saves);

            receiver.OnTableMessage("status=success&reward=" + reward);
            Assert.AreEqual(1, rig.Player.CountItems(TicketId), "confirmed and listed");
            Assert.AreEqual(1, rig.Saves);
            Assert.IsTrue(rig.Widget(GUILotteryStateHandler.TicketDrawWidgetName).visible, "the buttons follow");

            GameAssets.UseServer = true;
            screen.OnPlatformMessage(Message(success, reward));
            GameAssets.UseServer = false;
            screen.OnLeave();
            receiver.OnTableMessage("status=success&reward=" + reward);
            Assert.AreEqual(1, rig.Player.CountItems(TicketId), "neither in server mode nor once left");
        }
    }

    // In real GUI passes: the spin for 2.5 s with the stop sound, the stop held 1.5 s, the prize's
    // details until they close, then idle; the back button is ignored while the wheel moves.
    [Test]
    public IEnumerator TheWheelSpinsStopsAndShowsThePrize()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            rig.Gui.Holder.active = false;
            rig.Gui.Holder.AddComponent<GUIPopupQueue>();
            GUIInfoDetailStateHandler detail = rig.Gui.Holder.AddComponent<GUIInfoDetailStateHandler>();
            rig.Menu = rig.Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            rig.Menu.spinStartSound = AudioClip.Create("spin", 441, 1, 44100, false, false);
            rig.Menu.spinStopSound = AudioClip.Create("stop", 441, 1, 44100, false, false);
            rig.Gui.Manager.rootHandler = rig.Menu;
            rig.Gui.Holder.active = true;
            foreach (object step in rig.Gui.Run())
                yield return step;
            GUILotteryStateHandler screen = rig.Open();
            rig.Menu.SetChild(screen, null);
            rig.Player.currency2 = 20;
            rig.TierDraws.Enqueue(5);
            screen.Draw(1, false);
            Assert.AreEqual("spin", string.Join(",", rig.Sounds.ToArray()), "the spin sound starts");
            LotteryPrize won = screen.results[0];
            Assert.IsTrue(ReferenceEquals(screen.tierPrizes[0][0], won));
            Assert.AreEqual(1, rig.Player.characters.FindAll(c => c.record.GetId() == 1002).Count, "granted before the wheel turns");

            float[] clock = { 101.0f, 102.49f, 102.5f, 103.99f, 104.0f, 104.5f };
            int[] state = { 1, 1, 2, 2, 3, 3 };
            for (int i = 0; i < clock.Length; i++)
            {
                rig.Clock = clock[i];
                yield return null;
                yield return null;
                Assert.AreEqual(state[i], screen.animState, "at " + clock[i]);
                Assert.IsTrue(rig.Press(GUILotteryStateHandler.BackWidgetName));
                Assert.IsTrue(rig.Menu.child == screen, "back is ignored while the wheel moves");
            }
            Assert.AreEqual(1, rig.Sounds.FindAll(s => s == "stop").Count, "the stop sound once");
            Assert.IsTrue(detail.Info == won.info && rig.Gui.Manager.modal, "the prize's details");
            rig.Gui.Manager.SetModal(false);
            yield return null;
            yield return null;
            Assert.AreEqual(0, screen.animState, "the last spin is over");
            PopupRequest told = GUIPopupQueue.GetInstance().GetHead();
            Assert.IsTrue(told != null && told.tag == GUILotteryStateHandler.ResultTag, "the draw's result is told");
            Assert.AreEqual(GUILotteryStateHandler.WonHeading + "\n" + PrizeWords.Line(won.kind, won.id, won.level, won.count), told.text);
            Assert.AreEqual(PrizeWords.Name(won.kind, won.id, won.level, won.count), GUIShangChengStateHandler.OwnedName(won.info),
                            "the prize by its name");
            Assert.IsTrue(told.firstButton == 1 && told.secondButton == 0, "closed with OK");
            GUIPopupQueue.GetInstance().Dismiss(GUILotteryStateHandler.ResultTag);

            // A tap on the second tier-0 prize of the grid (40 + 90, 100) shows its details.
            rig.Gui.Driver.Click(130 + 40, 100 + 40);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.IsTrue(detail.Info == screen.tierPrizes[0][1].info && rig.Gui.Manager.modal);
            rig.Gui.Manager.SetModal(false);
            Assert.IsTrue(rig.Press(GUILotteryStateHandler.BackWidgetName));
            Assert.IsTrue(rig.Menu.child is GUIHomeStateHandler, "back once idle");
        }
    }

    // Each spin of a request stops on its own result's slot, and the next spin starts once the
    // details of a prize close; a prize without details goes on at once.
    [Test]
    public IEnumerator EverySpinStopsOnItsOwnSlot()
    {
        using (LotteryRig rig = new LotteryRig())
        {
            foreach (object step in rig.Gui.Run())
                yield return step;
            GUILotteryStateHandler screen = rig.Open();
            rig.Gui.Manager.rootHandler = screen;
            rig.Player.currency2 = 200;
            for (int n = 0; n < 10; n++)
                rig.TierDraws.Enqueue(n == 8 ? 100 : 500);
            GUILotteryStateHandler.RandomRange = (a, b) => a == 0 && b == 1000 && rig.TierDraws.Count > 0 ? rig.TierDraws.Dequeue() : a == 0 && b == 25 ? 24 : a;
            screen.Draw(10, false);
            Assert.AreEqual(1 + 24, screen.spinTarget);
            rig.Clock = 102.5f;
            yield return null;
            yield return null;
            rig.Clock = 104.0f;
            yield return null;
            yield return null;
            Assert.AreEqual(1, screen.animState, "the gems have no details: the next spin");
            Assert.AreEqual(9, screen.spinsLeft);
            Assert.AreEqual(2 + 24, screen.spinTarget, "the ninth result stops on a tier-1 slot");
        }
    }
}
