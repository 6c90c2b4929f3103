using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The card pick screen over an offline player whose tables hold every prize: what each pick
// costs, where the won picture lies, which group a pick draws from, the day's counter, and the
// states in a real GUI pass.
[TestFixture]
public class GUICardPickStateHandlerTests
{
    const float CardX = 100, CardY = 200, CardW = 150, CardH = 200;
    const float PayX = 400, PayY = 500;

    sealed class CardRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly GUIOverlay Shortfall = new GUIOverlay { name = GUIManager.ShortfallOverlayName };
        public readonly GUIMenuRootStateHandler Menu;
        public readonly GUICardPickStateHandler Screen;
        public readonly Queue<int> Rolls = new Queue<int>();
        public float Clock;
        public int Saves;
        readonly Func<int, int, int> savedRange = GUICardPickStateHandler.RandomRange;
        readonly Func<float> savedTime = GUICardPickStateHandler.RealTime;
        readonly bool savedServer = GameAssets.UseServer;

        public CardRig()
        {
            List<ItemDataTable> items = new List<ItemDataTable>(Data.Items.entries);
            foreach (int id in new[] { 4213, 4051, 4091, 4057, 4035, 4073 })
                items.Add(Records.ItemDefinition(id, 2, 0));
            Data.Items.entries = items.ToArray();
            Data.Items.BuildIndex();
            List<DataTable> characters = new List<DataTable>(Data.Characters.entries);
            foreach (int id in new[] { 1007, 1004, 1028, 1025 })
                characters.Add(Records.Character(id, 1));
            Data.Characters.entries = characters.ToArray();
            Data.Characters.BuildIndex();
            GameDataManager m = Data.Start();
            m.currency1 = 100000;
            m.currency2 = 100;
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            GameAssets.UseServer = false;
            GUICardPickStateHandler.RandomRange = (a, b) =>
            {
                int v = Rolls.Count > 0 ? Rolls.Dequeue() : a;
                Assert.IsTrue(v >= a && v < b, v + " in [" + a + ", " + b + ")");
                return v;
            };
            GUICardPickStateHandler.RealTime = () => Clock;
            List<GUIWidget> widgets = new List<GUIWidget> {
                GUIManagerRig.Widget(GUICardPickStateHandler.PictureHolderWidget, GUIWidgetKind.Custom, 0, 0, 1, 1, 14),
                GUIManagerRig.Widget(GUICardPickStateHandler.BackWidget, GUIWidgetKind.Button, 850, 20, 100, 40),
                GUIManagerRig.Widget(GUICardPickStateHandler.HighlightWidget, GUIWidgetKind.Custom, CardX, CardY, CardW, CardH, 1),
                GUIManagerRig.Widget(GUICardPickStateHandler.ShuffleBannerWidget, GUIWidgetKind.Custom, 300, 100, 300, 60, 1),
            };
            // The three pay buttons on one spot: only the one of the pick count is there.
            foreach (string name in new[] { GUICardPickStateHandler.SecondPickWidget, GUICardPickStateHandler.ThirdPickWidget,
                                            GUICardPickStateHandler.LaterPickWidget })
                widgets.Add(GUIManagerRig.Widget(name, GUIWidgetKind.Custom, PayX, PayY, 160, 60));
            for (int i = 0; i < 5; i++)
                widgets.Add(GUIManagerRig.Widget(GUICardPickStateHandler.CardWidgets[i], GUIWidgetKind.Custom,
                                                 CardX + GUICardPickStateHandler.CardStep * i, CardY, CardW, CardH, 1));
            Gui = new GUIManagerRig(new[] { GUIManagerRig.Panel(GUICardPickStateHandler.CardPanelName, 0, 0, 960, 640, widgets.ToArray()) },
                                    null, new[] { Shortfall });
            Shortfall.content = Gui.Set(new GUIPanel(), new GUIPanel(), new GUIPanel());
            Gui.Holder.active = false;
            Gui.Holder.AddComponent<GUIPopupQueue>();
            Menu = Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            Gui.Manager.rootHandler = Menu;
            Gui.Holder.active = true;
            Screen = GUIStateHandler.GetOrAddHandler<GUICardPickStateHandler>(Gui.Holder);
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public void SetPicks(int picks)
        {
            Player.cardPicks = picks;
            Player.lastCardPickTime = Data.Now;
            Screen.Deal();
        }

        public int Count(int itemId)
        {
            int n = 0;
            foreach (InvItemData item in Player.items)
                if (item.record != null && item.record.GetId() == itemId)
                    n += item.count;
            return n;
        }

        public int Characters(int templateId)
        {
            return Player.characters.FindAll(c => c.record != null && c.record.GetId() == templateId).Count;
        }

        // What is owned, as one line, to tell which prize a pick gave.
        public string Holdings()
        {
            return Player.currency1 + " " + Count(4213) + " " + Count(4051) + " " + Characters(1007);
        }

        public string Shown()
        {
            return string.Join(",", Screen.shownCards.ConvertAll(p => p.ToString()).ToArray());
        }

        public void Dispose()
        {
            GUICardPickStateHandler.RandomRange = savedRange;
            GUICardPickStateHandler.RealTime = savedTime;
            GameAssets.UseServer = savedServer;
            Gui.Dispose();
            Data.Dispose();
        }
    }

    // Picks made so far, the currencies before, the currencies after a pick of the first prize.
    [Test]
    public void EachPickCostsItsPrice()
    {
        int[][] cases = {
            new[] { 0, 0, 0, 0, 0 },
            new[] { 1, 1000, 0, 0, 0 },
            new[] { 2, 3500, 0, 500, 0 },
            new[] { 3, 0, 20, 0, 0 },
            new[] { 8, 7, 25, 7, 5 },
        };
        foreach (int[] c in cases)
        {
            using (CardRig rig = new CardRig())
            {
                rig.Player.currency1 = c[1];
                rig.Player.currency2 = c[2];
                rig.SetPicks(c[0]);
                rig.Data.Now = rig.Data.Now.AddMinutes(5);
                // The first prize of the fourth group is gold: the test takes its second, 10 of item 4035.
                rig.Rolls.Enqueue(0); rig.Rolls.Enqueue(0); rig.Rolls.Enqueue(0); rig.Rolls.Enqueue(0); rig.Rolls.Enqueue(0);
                rig.Rolls.Enqueue(c[0] >= 3 ? 46 : 0);
                rig.Screen.StartShuffle();
                Assert.AreEqual(3, rig.Screen.state, "picks " + c[0]);
                rig.Screen.Pick(1);
                string at = "picks " + c[0];
                Assert.AreEqual(c[3], rig.Player.currency1, at);
                Assert.AreEqual(c[4], rig.Player.currency2, at);
                Assert.AreEqual(c[0] >= 3 ? 10 : 5, c[0] >= 3 ? rig.Count(4035) : rig.Count(4213), at + ": the prize granted");
                Assert.AreEqual(c[0] + 1, rig.Player.cardPicks, at);
                Assert.AreEqual(rig.Data.Now, rig.Player.lastCardPickTime, at);
                Assert.AreEqual(1, rig.Saves, at);
                Assert.IsFalse(rig.Shortfall.active, at);
            }
        }
    }

    // Picks made so far, the currencies, and the panel of the shortfall overlay that shows.
    [Test]
    public void APickThePlayerCannotPayShowsTheShortfallAndChangesNothing()
    {
        int[][] cases = {
            new[] { 1, 999, 100, 2 },
            new[] { 2, 2999, 100, 2 },
            new[] { 3, 100000, 19, 1 },
            new[] { 6, 100000, 0, 1 },
        };
        foreach (int[] c in cases)
        {
            using (CardRig rig = new CardRig())
            {
                rig.Player.currency1 = c[1];
                rig.Player.currency2 = c[2];
                rig.SetPicks(c[0]);
                rig.Screen.state = 2;
                string shown = rig.Shown();
                string at = "picks " + c[0];
                rig.Screen.StartShuffle();
                Assert.AreEqual(2, rig.Screen.state, at);
                Assert.IsTrue(rig.Shortfall.active && rig.Shortfall.content.panels[c[3]].visible
                              && !rig.Shortfall.content.panels[3 - c[3]].visible, at);
                rig.Shortfall.active = false;
                rig.Screen.state = 3;
                rig.Screen.Pick(0);
                Assert.AreEqual(3, rig.Screen.state, at + ": no pick");
                Assert.IsTrue(rig.Shortfall.active, at);
                Assert.AreEqual(shown, rig.Shown(), at);
                Assert.AreEqual(c[1] + " " + c[2] + " " + c[0], rig.Player.currency1 + " " + rig.Player.currency2 + " " + rig.Player.cardPicks, at);
                Assert.AreEqual(0, rig.Player.items.Count, at);
                Assert.AreEqual(0, rig.Saves, at);
            }
        }
    }

    // The draw of rolls 0: pictures 0 4 3 2 1; prize 0 (picture 0) is won.
    [Test]
    public void TheWonPictureMovesUnderTheTouchedCard()
    {
        using (CardRig rig = new CardRig())
        {
            rig.Screen.Pick(0);
            Assert.AreEqual("0,4,3,2,1", rig.Shown(), "already under the card: nothing moves");
            Assert.AreEqual(0, rig.Screen.pickedCard);
            rig.SetPicks(0);
            rig.Screen.Pick(2);
            Assert.AreEqual("3,4,0,2,1", rig.Shown(), "the won picture and the one under the card change places");
            Assert.AreEqual(2, rig.Screen.pickedCard);
            Assert.AreEqual(10, rig.Count(4213));
            // The captions name the prizes of the group the cards show, though the count now selects the next.
            Assert.IsTrue(ReferenceEquals(rig.Screen.prizes[0], rig.Screen.PrizeOf(2)), "the won prize under the touched card");
            Assert.IsTrue(ReferenceEquals(rig.Screen.prizes[3], rig.Screen.PrizeOf(0)));
            Assert.AreEqual("x5", GUICardPickStateHandler.AmountPrefix + rig.Screen.PrizeOf(2).amount);
        }
    }

    // With the engine's random numbers: whichever prize the holdings show was won, its picture is
    // under the touched card, and the five pictures of the group show once each.
    [Test]
    public void EveryPickShowsTheFivePicturesWithTheWonOneUnderTheCard()
    {
        using (CardRig rig = new CardRig())
        {
            GUICardPickStateHandler.RandomRange = (a, b) => VornaEngine.Random.Range(a, b);
            VornaEngine.Random.seed = 118;
            List<int> group = new List<int>();
            rig.Screen.Deal();
            group.AddRange(rig.Screen.shownCards);
            group.Sort();
            Assert.AreEqual(5, group.Count);
            HashSet<int> won = new HashSet<int>();
            for (int n = 0; n < 200; n++)
            {
                rig.Player.cardPicks = 0;
                int card = n % 5;
                string before = rig.Holdings();
                rig.Screen.Pick(card);
                int picture = WonPicture(before, rig.Holdings());
                Assert.AreEqual(picture, rig.Screen.shownCards[card], "pick " + n);
                won.Add(picture);
                List<int> shown = new List<int>(rig.Screen.shownCards);
                shown.Sort();
                Assert.AreEqual(string.Join(",", group.ConvertAll(p => p.ToString()).ToArray()),
                                string.Join(",", shown.ConvertAll(p => p.ToString()).ToArray()), "pick " + n);
            }
            Assert.AreEqual(5, won.Count, "every prize of the group was won at least once");
        }
    }

    // The first group's prizes told apart by what changed: 5 or 10 of item 4213, 2000 gold, item
    // 4051, character 1007; its pictures are 0 to 4 in that order.
    static int WonPicture(string before, string after)
    {
        string[] b = before.Split(' '), a = after.Split(' ');
        int[] d = new int[4];
        for (int i = 0; i < 4; i++)
            d[i] = int.Parse(a[i]) - int.Parse(b[i]);
        if (d[1] == 5) return 0;
        if (d[1] == 10) return 1;
        if (d[0] == 2000) return 2;
        if (d[2] == 1) return 3;
        if (d[3] == 1) return 4;
        throw new AssertionException("no prize: " + before + " -> " + after);
    }

    [Test]
    public void TheFourthAndLaterPicksDrawFromTheLastGroup()
    {
        using (CardRig rig = new CardRig())
        {
            rig.SetPicks(2);
            string third = rig.Shown();
            rig.SetPicks(3);
            string fourth = rig.Shown();
            Assert.AreNotEqual(third, fourth);
            foreach (int picks in new[] { 4, 5, 12 })
            {
                rig.SetPicks(picks);
                Assert.AreEqual(fourth, rig.Shown(), "picks " + picks);
                int gold = rig.Player.currency1;
                rig.Screen.Pick(4);
                Assert.AreEqual(gold + 5000, rig.Player.currency1, "the last group's first prize, picks " + picks);
                Assert.AreEqual(picks + 1, rig.Player.cardPicks);
            }
        }
    }

    [Test]
    public void TheCounterStartsAgainOnANewDay()
    {
        using (CardRig rig = new CardRig())
        {
            rig.Data.Now = new DateTime(2026, 5, 6, 23, 59, 0, DateTimeKind.Local);
            rig.SetPicks(2);
            Assert.AreEqual(2, rig.Player.CurrentCardPicks(), "the same day");
            rig.Data.Now = rig.Data.Now.AddMinutes(2);
            Assert.AreEqual(0, rig.Player.CurrentCardPicks(), "after midnight");
            rig.Player.currency1 = 0;
            rig.Screen.Deal();
            rig.Screen.StartShuffle();
            Assert.AreEqual(3, rig.Screen.state, "the first pick of the day is free");
            rig.Screen.Pick(0);
            Assert.AreEqual(1, rig.Player.cardPicks);
            Assert.AreEqual(rig.Data.Now, rig.Player.lastCardPickTime);

            GameDataManager back = rig.Data.Start();
            Assert.AreEqual(1, back.CurrentCardPicks(), "read back from the save file the same day");
            rig.Data.Now = rig.Data.Now.AddDays(1);
            Assert.AreEqual(0, back.CurrentCardPicks(), "and none the next day");
        }
    }

    // A mend: a prize the tables lack is logged and neither granted nor paid for.
    [Test]
    public void APrizeMissingFromTheTablesCostsNothing()
    {
        using (CardRig rig = new CardRig())
        {
            rig.Data.Items.entries = Array.FindAll(rig.Data.Items.entries, e => e == null || e.GetId() != 4213);
            rig.Data.Items.BuildIndex();
            rig.Player.currency1 = 1000;
            rig.SetPicks(1);
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                rig.Screen.Pick(3);
                Assert.AreEqual(1, warnings.Messages.Count);
                Assert.IsTrue(warnings.Messages[0].Contains("4213"), warnings.Messages[0]);
            }
            Assert.AreEqual(4, rig.Screen.state, "the cards still turn");
            Assert.AreEqual(1000, rig.Player.currency1);
            Assert.AreEqual(1, rig.Player.cardPicks);
            Assert.AreEqual(0, rig.Saves);
        }
    }

    [Test]
    public void WithTheServerAPickGrantsChargesAndSavesNothing()
    {
        using (CardRig rig = new CardRig())
        {
            GameAssets.UseServer = true;
            rig.SetPicks(1);
            rig.Screen.Pick(2);
            Assert.AreEqual(4, rig.Screen.state);
            Assert.AreEqual("100000 0 0 0", rig.Holdings());
            Assert.AreEqual(1, rig.Player.cardPicks);
            Assert.AreEqual(0, rig.Saves);
        }
    }

    [Test]
    public void TheCardsGatherAndSpreadAgain()
    {
        object[][] cases = {
            new object[] { 0.0f, 100.0f }, new object[] { 0.4f, 242.5f }, new object[] { 0.8f, 385.0f },
            new object[] { 1.0f, 385.0f }, new object[] { 1.6f, 242.5f }, new object[] { 2.0f, 100.0f },
            new object[] { 0.4f, 482.5f, 580.0f },
        };
        foreach (object[] c in cases)
        {
            float x = c.Length > 2 ? (float)c[2] : 100.0f;
            float got = GUICardPickStateHandler.ShuffleX(x, (float)c[0]);
            Assert.IsTrue(Math.Abs((float)c[1] - got) < 0.01f, "t " + c[0] + " x " + x + ": " + got);
        }
    }

    // The state, picks, gold, picked card, the picture under it and the count of item 4213.
    static string Described(CardRig rig)
    {
        GUICardPickStateHandler screen = rig.Screen;
        return screen.state + " " + rig.Player.cardPicks + " " + rig.Player.currency1 + " " + screen.pickedCard + " "
               + screen.shownCards[screen.pickedCard] + " " + rig.Count(4213);
    }

    const int NoTouch = -2, PayButton = -1;

    // Deal, the free pick's own shuffle after 2.0 s, the cards as buttons after 2.0 s, the pick,
    // 4 -> 5 -> deal, then the second pick waiting for its pay button. Each step: the clock, what
    // is touched (a card, the pay buttons' place or nothing), then what is seen after two frames.
    [Test]
    public IEnumerator AGuiPassRunsThroughTheStates()
    {
        object[][] steps = {
            new object[] { 1.9f, NoTouch, "1 0 100000 0 0 0", "the faces show for 2.0 s" },
            new object[] { 1.9f, PayButton, "1 0 100000 0 0 0", "no pay button for the free pick" },
            new object[] { 2.1f, NoTouch, "3 0 100000 0 0 0", "the free pick shuffles by itself" },
            new object[] { 3.5f, 3, "3 0 100000 0 0 0", "not a button while shuffling" },
            new object[] { 4.2f, 3, "4 1 100000 3 0 5", "the touched card is picked: rolls 0 win the first prize" },
            new object[] { 6.3f, NoTouch, "5 1 100000 3 0 5", "all faces after 2.0 s" },
            new object[] { 9.4f, NoTouch, "2 1 100000 3 5 5", "dealt again after 3.0 s, waiting for the second pick's pay button" },
            new object[] { 9.4f, PayButton, "3 1 100000 3 5 5", "the pay button starts the shuffle; paid only at the pick" },
            new object[] { 11.5f, 0, "4 2 99000 0 0 10", "the second pick costs 1000" },
        };
        using (CardRig rig = new CardRig())
        {
            foreach (object step in rig.Gui.Run())
                yield return step;
            rig.Menu.SetChild(rig.Screen, null);
            Assert.IsFalse(rig.Gui.Manager.FindWidget(rig.Screen.cardPanel, GUICardPickStateHandler.PictureHolderWidget).visible, "the holder is hidden");
            Assert.AreEqual(14, rig.Screen.cardTextures.Length);
            Assert.AreEqual(1, rig.Screen.state);
            foreach (object[] step in steps)
            {
                rig.Clock = (float)step[0];
                int touched = (int)step[1];
                if (touched == PayButton)
                    rig.Gui.Driver.Click(PayX + 80, PayY + 30);
                else if (touched != NoTouch)
                    rig.Gui.Driver.Click(CardX + GUICardPickStateHandler.CardStep * touched + CardW / 2, CardY + CardH / 2);
                foreach (object frame in rig.Gui.Run())
                    yield return frame;
                yield return null;
                yield return null;
                Assert.AreEqual((string)step[2], Described(rig), (string)step[3]);
            }
            Assert.AreEqual(2, rig.Saves);

            rig.Gui.Driver.Click(900, 40);
            foreach (object frame in rig.Gui.Run())
                yield return frame;
            Assert.IsTrue(rig.Menu.child != rig.Screen && rig.Menu.child == rig.Menu.firstScreen, "back to the start screen");
        }
    }
}
