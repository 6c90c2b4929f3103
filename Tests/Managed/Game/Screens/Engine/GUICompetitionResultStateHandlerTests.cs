using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The competition result over a real player state, a scripted run end and a scripted platform
// bridge, offline.
[TestFixture]
public class GUICompetitionResultStateHandlerTests
{
    sealed class Rig : ScreenRig
    {
        public readonly ScriptedRunEnd Hud = new ScriptedRunEnd { ElapsedSeconds = 600, ResultA = 7, ResultB = 4 };
        public readonly RecordingCompetitionResult Screen;
        public readonly ScriptedPlatformBridge Bridge;
        public readonly GUIPanel Result, Lottery, RankHead, RankRows, Friend, PlayerHead, PlayerRows, Message;
        public readonly GUIWidget Close, Retry;
        public readonly GUIOverlay Shortfall = new GUIOverlay { name = GUIManager.ShortfallOverlayName };
        public readonly List<string> Loads = new List<string>();
        public int Floors = 10;
        public int Draw;
        public float Now = 100f;
        readonly Func<IStageResultSource> savedSource = GUIStageResultStateHandler.ResultSource;
        readonly Func<StageDataTable> savedStage = GUIStageResultStateHandler.CurrentStage;
        readonly Func<PlatformBridge> savedBridge = GUICompetitionResultStateHandler.Bridge;
        readonly Func<int> savedFloors = GUICompetitionResultStateHandler.FloorsReached;
        readonly Func<int, int, int> savedRandom = GUICompetitionResultStateHandler.RandomRange;
        readonly Func<float> savedClock = GUICompetitionResultStateHandler.RealTime;
        readonly bool loading = GameAssets.UseLoadingScreen, platform = GameAssets.PlatformFeatures;

        public Rig()
        {
            GameAssets.UseLoadingScreen = false;
            GameAssets.PlatformFeatures = false;
            List<RewardSlot> rewards = new List<RewardSlot>();
            for (int f = 1; f <= 10; f++)
                rewards.Add(new RewardSlot { kind = 1, value = 100 * f, baseValue = 100 * f + 50 });
            Data.First.rewards = rewards.ToArray();
            Data.First.mainLevel = "Stage401Main";
            Data.First.additiveLevel = "Stage401Extra";
            GUIStageResultStateHandler.ResultSource = () => Hud;
            GUIStageResultStateHandler.CurrentStage = () => Data.First;
            GUICompetitionResultStateHandler.FloorsReached = () => Floors;
            GUICompetitionResultStateHandler.RandomRange = (a, b) => { Loads.Add("random " + a + " " + b); return Draw; };
            GUICompetitionResultStateHandler.RealTime = () => Now;
            SceneRoute.LoadLevelHook = scene => Loads.Add("load " + scene);
            SceneRoute.LoadAdditiveHook = scene => Loads.Add("additive " + scene);
            CountSaves();
            Close = GUIManagerRig.Widget(GUICompetitionResultStateHandler.CloseWidget, GUIWidgetKind.Button, 0, 0, 90, 30);
            Retry = GUIManagerRig.Widget(GUICompetitionResultStateHandler.RetryWidget, GUIWidgetKind.Button, 0, 0, 90, 30);
            Result = GUIManagerRig.Panel(GUICompetitionResultStateHandler.ResultPanelName, 0, 0, 960, 640, Retry);
            Lottery = GUIManagerRig.Panel(GUICompetitionResultStateHandler.LotteryPanelName, 0, 0, 960, 640, Close);
            RankHead = GUIManagerRig.Panel(GUICompetitionResultStateHandler.RankHeadPanelName, 0, 0, 960, 80);
            RankRows = GUIManagerRig.Panel(GUICompetitionResultStateHandler.RankRowsPanelName, 0, 80, 960, 400);
            Friend = GUIManagerRig.Panel(GUICompetitionResultStateHandler.FriendPanelName, 0, 0, 960, 640);
            PlayerHead = GUIManagerRig.Panel(GUICompetitionResultStateHandler.PlayerHeadPanelName, 0, 0, 960, 80);
            PlayerRows = GUIManagerRig.Panel(GUICompetitionResultStateHandler.PlayerRowsPanelName, 0, 80, 960, 400);
            Message = GUIManagerRig.Panel(GUICompetitionResultStateHandler.MessagePanelName, 0, 0, 960, 640);
            Lottery.visible = false;
            Open(new[] { Result, Lottery, RankHead, RankRows, Friend, PlayerHead, PlayerRows, Message }, new[] { Shortfall });
            Shortfall.content = Gui.Set(GUIManagerRig.Panel("0", 0, 0, 1, 1), GUIManagerRig.Panel("1", 0, 0, 1, 1), GUIManagerRig.Panel("2", 0, 0, 1, 1));
            Bridge = Gui.Holder.AddComponent<ScriptedPlatformBridge>();
            GUICompetitionResultStateHandler.Bridge = () => Bridge;
            Screen = GUIStateHandler.GetOrAddHandler<RecordingCompetitionResult>(Gui.Holder);
            Screen.OnEnter(null);
        }

        public void End(int state)
        {
            Hud.EndState = state;
            Screen.Step();
        }

        public bool Click(GUIPanel panel, string widget)
        {
            return Screen.OnWidgetClicked(panel, 0, Button(widget));
        }

        protected override void Restore()
        {
            Screen.OnLeave();
            GUIStageResultStateHandler.ResultSource = savedSource;
            GUIStageResultStateHandler.CurrentStage = savedStage;
            GUICompetitionResultStateHandler.Bridge = savedBridge;
            GUICompetitionResultStateHandler.FloorsReached = savedFloors;
            GUICompetitionResultStateHandler.RandomRange = savedRandom;
            GUICompetitionResultStateHandler.RealTime = savedClock;
            GameAssets.UseLoadingScreen = loading;
            GameAssets.PlatformFeatures = platform;
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
        }
    }

    // 600 s and 10 floors: the score, one clear, the tenth floor's reward at its minimum, one
    // play counted, one save and one submission while the board takes scores; any end state
    // books, and only once.
    [Test]
    public void ARunIsBookedOnceAndScored()
    {
        foreach (bool ready in new[] { true, false })
        {
            using (Rig rig = new Rig())
            {
                rig.Bridge.ready = ready;
                rig.Player.currency1 = 0;
                rig.Player.currency2 = 0;
                rig.Player.competitionPlays = 2;
                rig.End(8);
                Assert.IsFalse(rig.Screen.finished, "8 is no end state");
                rig.End(12);
                rig.End(12);
                rig.End(9);
                Assert.AreEqual(37260, rig.Screen.score);
                Assert.AreEqual(1, rig.Won());
                Assert.AreEqual(1000, rig.Player.currency1);
                Assert.AreEqual(1000, rig.Screen.rewardCard.gold);
                Assert.AreEqual(3, rig.Player.competitionPlays);
                Assert.AreEqual(10, rig.Player.bestFloor);
                Assert.AreEqual(1, rig.Saves);
                Assert.IsFalse(rig.Screen.won);
                string digest = HashUtil.HexDigestOfText("610");
                Assert.AreEqual(32, digest.Length);
                Assert.AreEqual("1000,0,600,10," + digest, rig.Screen.scoreMessage);
                Assert.AreEqual(ready ? "submit 37260 " + rig.Screen.scoreMessage + " null" : "", string.Join("|", rig.Bridge.Calls.ToArray()));
                Assert.AreEqual(37260, rig.Player.statistics[3]);
            }
        }
    }

    // The score clamps at 0; floors beyond the list, or none, give no reward and count no play.
    [Test]
    public void ScoresClampAndFloorsPastTheListGiveNothing()
    {
        Assert.AreEqual(37260, GUICompetitionResultStateHandler.Score(600, 10));
        Assert.AreEqual(0, GUICompetitionResultStateHandler.Score(6000, 1));
        Assert.AreEqual(6000, GUICompetitionResultStateHandler.Score(0, 1));
        Assert.AreEqual(0, GUICompetitionResultStateHandler.Score(36000, 50));
        foreach (int floors in new[] { 0, 11 })
        {
            using (Rig rig = new Rig())
            {
                rig.Floors = floors;
                rig.Player.currency1 = 0;
                rig.End(10);
                Assert.IsNull(rig.Screen.rewardCard);
                Assert.AreEqual("0 0 1 1", rig.Player.currency1 + " " + rig.Player.competitionPlays + " " + rig.Won() + " " + rig.Saves);
            }
        }
        using (Rig rig = new Rig())
        {
            GUIStageResultStateHandler.CurrentStage = () => null;
            rig.End(10);
            Assert.AreEqual("0 0 0", rig.Screen.score + " " + rig.Won() + " " + rig.Saves, "nothing without a stage");
        }
    }

    // Continue spends 10 of the second currency and hands 20 to the run; with 9 the shortfall
    // shows; retry is free; from 5 counted plays both only give the limit notice.
    [Test]
    public void RetryAndContinueKeepTheirLimits()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.currency2 = 12;
            rig.Saves = 0;
            Assert.IsTrue(rig.Click(rig.Result, GUICompetitionResultStateHandler.ContinueWidget));
            Assert.AreEqual("2 20 1", rig.Player.currency2 + " " + rig.Player.runStartValue + " " + rig.Saves);
            Assert.AreEqual("load Stage401Main|additive Stage401Extra", string.Join("|", rig.Loads.ToArray()));
            rig.Loads.Clear();
            rig.Player.currency2 = 9;
            rig.Click(rig.Result, GUICompetitionResultStateHandler.ContinueWidget);
            Assert.IsTrue(rig.Shortfall.active);
            Assert.AreEqual("9 0", rig.Player.currency2 + " " + rig.Loads.Count);
            rig.Click(rig.Result, GUICompetitionResultStateHandler.RetryWidget);
            Assert.AreEqual("9 0 load Stage401Main", rig.Player.currency2 + " " + rig.Player.runStartValue + " " + rig.Loads[0]);
            rig.Loads.Clear();
            rig.Player.competitionPlays = 5;
            rig.Player.currency2 = 50;
            rig.Click(rig.Result, GUICompetitionResultStateHandler.RetryWidget);
            Assert.AreEqual("16.28 " + GUICompetitionResultStateHandler.PlayLimitTag, rig.Only().text + " " + GUICompetitionResultStateHandler.PlayLimitTag);
            rig.Click(rig.Result, GUICompetitionResultStateHandler.ContinueWidget);
            Assert.AreEqual("16.28", rig.Only().text);
            Assert.AreEqual("50 0", rig.Player.currency2 + " " + rig.Loads.Count);
            Assert.IsTrue(rig.Click(rig.Result, "Other"), "every click is taken");
        }
    }

    // With the platform's continue offer the player is asked first; the first button runs the
    // offer, either button starts the run.
    [Test]
    public void TheContinueOfferAsksFirst()
    {
        using (Rig rig = new Rig())
        {
            GameAssets.PlatformFeatures = true;
            rig.Bridge.continueOffer = true;
            rig.Player.currency2 = 10;
            rig.Click(rig.Result, GUICompetitionResultStateHandler.ContinueWidget);
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.162 " + GUICompetitionResultStateHandler.ContinueTag + " 1 2", p.text + " " + p.tag + " " + p.firstButton + " " + p.secondButton);
            Assert.AreEqual(0, rig.Loads.Count);
            Assert.IsTrue(rig.Screen.OnPopupButton(GUICompetitionResultStateHandler.ContinueTag, 2));
            Assert.AreEqual("0 20", rig.Player.currency2 + " " + rig.Player.runStartValue);
            Assert.AreEqual(0, rig.Bridge.Calls.Count);
            rig.Screen.OnPopupButton(GUICompetitionResultStateHandler.ContinueTag, 1);
            Assert.AreEqual("continue", rig.Bridge.Calls[0]);
        }
    }

    // No lottery below floor 10; then (floors + 1) / 10 picks, at most nine.
    [Test]
    public void PicksFollowTheFloors()
    {
        int[][] cases = { new[] { 9, 1 }, new[] { 10, 1 }, new[] { 19, 2 }, new[] { 20, 2 }, new[] { 89, 9 }, new[] { 99, 9 } };
        foreach (int[] c in cases)
        {
            using (Rig rig = new Rig())
            {
                rig.Floors = c[0];
                rig.Screen.PrepareLottery();
                Assert.AreEqual(c[1], rig.Screen.picksAllowed, c[0] + " floors");
                Assert.AreEqual(c[0] >= 10, rig.Lottery.visible);
                Assert.IsFalse(rig.Close.visible);
                Assert.AreEqual(c[0] >= 10, rig.Retry.locked, "the open lottery locks the result buttons");
            }
        }
    }

    static string Slots(GUICompetitionResultStateHandler screen)
    {
        List<string> shown = new List<string>();
        for (int i = 0; i < screen.slots.Length; i++)
            shown.Add(screen.slots[i] == null ? "-" : screen.slots[i].picture + (screen.revealed[i] ? "r" : ""));
        return string.Join(" ", shown.ToArray());
    }

    // With all prizes left a draw of 0 gives the first; the prize is granted and saved at once;
    // 1.5 s after the last pick the rest fill in table order, marked revealed, and only then the
    // close widget shows.
    [Test]
    public void PicksGrantAndTheRestIsRevealedAfterTheDelay()
    {
        using (Rig rig = new Rig())
        {
            rig.Floors = 20;
            rig.Screen.PrepareLottery();
            rig.Saves = 0;
            rig.Draw = 0;
            rig.Screen.PickCard(4);
            Assert.AreEqual("random 0 87", rig.Loads[0]);
            Assert.AreEqual(1, rig.Screen.slots[4].picture);
            Assert.AreEqual(1, rig.Saves);
            rig.Loads.Clear();
            rig.Player.currency1 = 0;
            rig.Draw = 32;
            rig.Screen.PickCard(0);
            Assert.AreEqual("random 0 77", rig.Loads[0], "the first prize is out of the draw");
            Assert.AreEqual(6, rig.Screen.slots[0].picture, "32 - 10 - 10 - 1 - 10 leaves 1, not below 1: the first gold prize");
            Assert.AreEqual(1000, rig.Player.currency1);
            Assert.AreEqual(2, rig.Saves);
            Assert.AreEqual("6 - - - 1 - - - -", Slots(rig.Screen));

            IEnumerator reveal = rig.Screen.RevealRemainingCards(1.5f);
            Assert.IsTrue(reveal.MoveNext());
            rig.Now = 101.4f;
            Assert.IsTrue(reveal.MoveNext());
            Assert.IsFalse(rig.Close.visible);
            rig.Now = 101.5f;
            Assert.IsFalse(reveal.MoveNext());
            Assert.AreEqual("6 2r 3r 4r 1 5r 7r 8r 9r", Slots(rig.Screen));
            Assert.IsTrue(rig.Close.visible);
            rig.Click(rig.Lottery, GUICompetitionResultStateHandler.CloseWidget);
            Assert.IsFalse(rig.Lottery.visible);
            Assert.IsFalse(rig.Retry.locked);
        }
    }

    // A run that opens the lottery ends with the lottery alone over the level; its Close leads to the
    // result. A shorter run shows the result at once.
    [Test]
    public void TheLotteryComesBeforeTheResult()
    {
        foreach (int floors in new[] { 10, 9 })
            using (Rig rig = new Rig())
            {
                rig.Floors = floors;
                rig.End(9);
                bool lottery = floors >= 10;
                Assert.AreEqual(lottery, rig.Lottery.visible, floors + " floors");
                Assert.AreEqual(!lottery, rig.Result.visible, floors + " floors: the result");
                if (!lottery)
                    continue;
                rig.Screen.OnEnter(null);
                Assert.IsFalse(rig.Result.visible, "entered again under the lottery");
                rig.Click(rig.Lottery, GUICompetitionResultStateHandler.CloseWidget);
                Assert.IsFalse(rig.Lottery.visible);
                Assert.IsTrue(rig.Result.visible, "the result after the lottery");
                Assert.IsFalse(rig.Retry.locked);
            }
    }

    // The remaining prizes follow the slots as they are at each step.
    [Test]
    public void RemainingPrizesFollowTheSlots()
    {
        using (Rig rig = new Rig())
        {
            IEnumerator<CardLotteryPrize> left = rig.Screen.RemainingPrizes().GetEnumerator();
            Assert.IsTrue(left.MoveNext());
            Assert.AreEqual(1, left.Current.picture);
            rig.Screen.slots[8] = rig.Screen.prizes[1];
            Assert.IsTrue(left.MoveNext());
            Assert.AreEqual(3, left.Current.picture, "the second prize was taken meanwhile");
            int weights = 0;
            foreach (CardLotteryPrize p in GUICompetitionResultStateHandler.PrizeTable())
                weights += p.weight;
            Assert.AreEqual(87, weights);
        }
    }

    static RankInfo Entry(string id, int state)
    {
        return new RankInfo { playerId = id, name = "n" + id, rank = id, score = "9", state = state };
    }

    // The player list drops states 0 and 1; the ranking keeps its header entry apart.
    [Test]
    public void TheListsArriveFromTheBridge()
    {
        using (Rig rig = new Rig())
        {
            rig.Bridge.playerAnswer = new List<RankInfo> { Entry("1", 0), Entry("2", 2), Entry("3", 1), Entry("4", 3) };
            rig.Screen.OpenPlayerList();
            Assert.AreEqual("players", rig.Bridge.Calls[0]);
            Assert.AreEqual(2, rig.Screen.playerList.Count);
            Assert.AreEqual("2 4", rig.Screen.playerList[0].playerId + " " + rig.Screen.playerList[1].playerId);
            Assert.AreEqual(2, rig.PlayerRows.scroll.itemCount);
            Assert.IsTrue(rig.PlayerHead.visible && rig.Retry.locked);
            rig.Click(rig.PlayerHead, GUICompetitionResultStateHandler.CloseWidget);
            Assert.IsTrue(!rig.PlayerHead.visible && !rig.PlayerRows.visible && !rig.Retry.locked);

            rig.Bridge.rankingAnswer = new List<RankInfo> { Entry("0", 0) };
            rig.Screen.OpenRanking();
            Assert.AreEqual(0, rig.RankRows.scroll.itemCount, "one entry: the header only");
            rig.Screen.OnRankingReceived(null);
            Assert.IsNull(rig.Screen.rankList);
        }
    }

    // State 2 opens the friend message; sending passes the message; a sent request (0) marks the
    // player as asked; states 3 and 4 only tell why not.
    [Test]
    public void FriendRequestsGoThroughTheBridge()
    {
        using (Rig rig = new Rig())
        {
            RankInfo open = Entry("7", 2);
            rig.Screen.OnFriendButton(open);
            Assert.IsTrue(rig.Friend.visible && rig.Retry.locked);
            rig.Screen.friendMessage = "hello";
            rig.Bridge.answersFriendRequests = true;
            rig.Bridge.friendResult = 0;
            rig.Click(rig.Friend, GUICompetitionResultStateHandler.SendWidget);
            Assert.AreEqual("friend 7 hello", rig.Bridge.Calls[0]);
            Assert.AreEqual("16.167", rig.Only().text);
            Assert.AreEqual(3, open.state);
            Assert.IsFalse(rig.Friend.visible);
            rig.Screen.OnFriendButton(open);
            Assert.AreEqual("16.169", rig.Only().text);
            rig.Screen.OnFriendButton(Entry("8", 4));
            Assert.AreEqual("16.170", rig.Only().text);
            rig.Screen.OnFriendRequestDone(5);
            Assert.AreEqual("16.168", rig.Only().text);
        }
    }

    // The board's answers: a name is asked for in the message panel, a retry offers a resubmit,
    // anything else is an error; a name is submitted filtered and cut to 20 characters.
    [Test]
    public void PlatformResultsShowTheirAnswers()
    {
        using (Rig rig = new Rig())
        {
            rig.Screen.OnPlatformResult(true, GUICompetitionResultStateHandler.RetryCode);
            Assert.AreEqual(0, rig.Queue.queue.Count);
            rig.Screen.OnPlatformResult(false, GUICompetitionResultStateHandler.NameRequiredCode);
            Assert.IsTrue(rig.Message.visible && rig.Retry.locked);
            rig.Click(rig.Message, GUICompetitionResultStateHandler.SendWidget);
            Assert.AreEqual(0, rig.Bridge.Calls.Count, "an empty name is not sent");
            rig.Screen.rankMessage = rig.Screen.CleanName("Ab,c|d<e>\"f\\g\nhijklmnopqrstuvwxyz");
            Assert.AreEqual("Abcdefghijklmnopqrst", rig.Screen.rankMessage);
            rig.Click(rig.Message, GUICompetitionResultStateHandler.SendWidget);
            Assert.AreEqual("submit 0  Abcdefghijklmnopqrst", rig.Bridge.Calls[0]);
            Assert.IsFalse(rig.Message.visible);
            rig.Screen.OnPlatformResult(false, GUICompetitionResultStateHandler.RetryCode);
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.175 " + GUICompetitionResultStateHandler.ResubmitTag, p.text + " " + p.tag);
            rig.Screen.OnPopupButton(GUICompetitionResultStateHandler.ResubmitTag, 1);
            Assert.AreEqual("submit 0  null", rig.Bridge.Calls[1]);
            rig.Screen.OnPlatformResult(false, GUICompetitionResultStateHandler.ThirdCode);
            Assert.AreEqual("16.165", rig.Only().text);
            rig.Screen.OnPlatformResult(false, "other");
            Assert.AreEqual("16.164", rig.Only().text);
        }
    }

    static GUIWidget Named(string name, int textures)
    {
        return ScreenRig.Pictured(name, 100, textures);
    }

    // Cards 140 apart across and 120 down, slot i + 3 j; a face-down card is picked by a press
    // while picks are left; a revealed card carries tex[10]; every turned card names its prize and
    // its amount on a plate (tex[11]) across its foot.
    [Test]
    public void TheGridDrawsAndPicksCards()
    {
        using (Rig rig = new Rig())
        {
            rig.Floors = 10;
            rig.Screen.PrepareLottery();
            GUIWidget grid = Named(GUICompetitionResultStateHandler.GridWidget, 12);
            rig.Screen.pressedAt = "150,140";
            string drawn = rig.Screen.Draw(rig.Lottery, 0, grid);
            Assert.AreEqual("t0@10,20|t0@150,20|t0@290,20|t0@10,140|t0@150,140|t0@290,140|t0@10,260|t0@150,260|t0@290,260", drawn);
            Assert.AreEqual(1, rig.Screen.slots[4].picture, "row 1, column 1 is slot 4");
            rig.Screen.slots[5] = rig.Screen.prizes[2];
            rig.Screen.revealed[5] = true;
            rig.Screen.pressedAt = "10,20";
            drawn = rig.Screen.Draw(rig.Lottery, 0, grid);
            Assert.IsNull(rig.Screen.slots[0], "no picks are left");
            Assert.AreEqual("t0@10,20|t0@150,20|t0@290,20|t0@10,140|t1@150,140|t11@150,188|label item@150,188|label x5@150,214|"
                            + "t0@290,140|t0@10,260|t3@150,260|t10@150,260|t11@150,308|label item@150,308|label x1@150,334|t0@290,260", drawn);
        }
    }

    // One reward row per floor: its number and its minimum amount in the texts' formats; rows past
    // the list draw nothing.
    [Test]
    public void TheRewardListShowsEachFloor()
    {
        using (Rig rig = new Rig())
        {
            rig.SetText(15, GUICompetitionResultStateHandler.FloorFormat, "Floor {0}");
            rig.SetText(15, GUICompetitionResultStateHandler.AmountFormat, "{0} gold");
            GUIPanel rows = GUIManagerRig.Panel(GUICompetitionResultStateHandler.RewardPanelName, 0, 0, 400, 400);
            rows.repeated = true;
            rows.scroll.stepY = 50;
            Assert.AreEqual("label Floor 3@10,120", rig.Screen.Draw(rows, 2, Named(GUICompetitionResultStateHandler.FloorWidget, 1)));
            Assert.AreEqual("label 300 gold@10,120", rig.Screen.Draw(rows, 2, Named(GUICompetitionResultStateHandler.AmountWidget, 1)));
            Assert.AreEqual("", rig.Screen.Draw(rows, 10, Named(GUICompetitionResultStateHandler.AmountWidget, 1)));
            Assert.AreEqual("not taken ", rig.Screen.Draw(rows, 2, Named("Other", 1)));
        }
    }

    // The name field is cleaned as it is drawn.
    [Test]
    public void TheNameFieldIsCleanedWhileTyping()
    {
        using (Rig rig = new Rig())
        {
            rig.Screen.typed = "a|b,c" + new string('x', 30);
            rig.Screen.Draw(rig.Message, 0, Named(GUICompetitionResultStateHandler.FieldWidget, 1));
            Assert.AreEqual("abc" + new string('x', 17), rig.Screen.rankMessage);
        }
    }
}
