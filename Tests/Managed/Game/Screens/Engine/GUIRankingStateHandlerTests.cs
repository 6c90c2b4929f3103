using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The ranking tabs over a real mediator; replies handed in.
[TestFixture]
public class GUIRankingStateHandlerTests
{
    sealed class RankingRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
        public readonly GUIManagerRig Gui;
        public readonly GUIRankingStateHandler Ranking;
        public readonly GUIPanel List;

        public RankingRig(bool online)
        {
            GameAssets.OnlineMode = online;
            Start.Player.accountId = "77";
            List = GUIManagerRig.Panel(GUIRankingStateHandler.ListGroupName, 0, 0, 400, 400,
                                       GUIManagerRig.Widget(GUIRankingStateHandler.NameWidgetName, GUIWidgetKind.Image, 0, 0, 100, 30));
            Gui = new GUIManagerRig(new[] { List });
            Ranking = GUIStateHandler.GetOrAddHandler<GUIRankingStateHandler>(Gui.Holder);
        }

        public string Requests()
        {
            List<string> keys = new List<string>();
            foreach (GameRequestCommand c in Start.Mediator.requestQueue)
                keys.Add(c is LoadRankingCommand ? ((LoadRankingCommand)c).rankingKey : c.GetType().Name);
            Start.Mediator.requestQueue.Clear();
            return string.Join("|", keys.ToArray());
        }

        public bool Click(int tab)
        {
            return Ranking.OnWidgetClicked(List, 0, GUIManagerRig.Widget(GUIRankingStateHandler.TabWidgetNames[tab], GUIWidgetKind.Button, 0, 0, 1, 1));
        }

        public void Dispose()
        {
            Start.Mediator.requestQueue.Clear();
            Gui.Dispose();
            Start.Dispose();
        }
    }

    static GameLoadRankingInfoData Rows(params int[] ids)
    {
        GameLoadRankingInfoData reply = new GameLoadRankingInfoData();
        reply.list = new List<GameLoadRankingInfoData.Data>();
        foreach (int id in ids)
            reply.list.Add(new GameLoadRankingInfoData.Data { PlayerId = id, Name = "p" + id });
        return reply;
    }

    // Tab 2 first; a tab is asked for once, kept, and its own row found by the player's id.
    [Test]
    public void TabsAreAskedForOnceAndKept()
    {
        using (RankingRig rig = new RankingRig(true))
        {
            string[] keys = GUIRankingStateHandler.TabKeys;
            Assert.AreEqual(keys[2], rig.Requests());
            Assert.AreEqual(2, rig.Ranking.currentTab);
            Assert.IsFalse(rig.Click(0), "never reported as handled");
            Assert.AreEqual(keys[0], rig.Requests());
            Assert.AreEqual(0, rig.List.scroll.itemCount, "no reply yet: an empty list");
            rig.Ranking.OnRankingReply(true, keys[0], Rows(0, 5, 77, 9), null);
            Assert.AreEqual(3, rig.List.scroll.itemCount);
            Assert.AreEqual("p77 2", rig.Ranking.ownRowA.Name + " " + rig.Ranking.ownRank);
            Assert.AreEqual("120", "" + rig.Ranking.RowMark(0) + rig.Ranking.RowMark(1) + rig.Ranking.RowMark(2), "the row above, the own row, one below");
            rig.Ranking.OnRankingReply(true, keys[2], Rows(12, 77), null);
            Assert.AreEqual(0, rig.Ranking.currentTab, "a reply for another tab is kept");
            rig.Click(2);
            Assert.AreEqual("", rig.Requests());
            Assert.AreEqual("p12 12", rig.Ranking.ownRowA.Name + " " + rig.Ranking.ownRank, "a header id names the own row");
            rig.Ranking.OnRankingReply(true, "nokey", Rows(1), null);
            rig.Ranking.OnRankingReply(true, keys[1], Rows(0, 5), null);
            rig.Click(1);
            Assert.IsTrue(rig.Ranking.ownRowA == null && rig.Ranking.ownRank == 0, "header 0 and no match: no own row");
            Assert.AreEqual(0, rig.Ranking.RowMark(0), "no own row, no marks");
            GameLoadRankingTaoFaInfoData second = new GameLoadRankingTaoFaInfoData();
            second.list = Rows(0, 77).list;
            rig.Ranking.OnRankingReply(true, keys[4], null, second);
            rig.Click(4);
            Assert.IsTrue(rig.Ranking.rowsA == null && rig.Ranking.rowsB.Count == 2 && rig.Ranking.ownRowB.Name == "p77");
            Assert.AreEqual("", rig.Requests());
        }
    }

    // The open tab's list asked for again on entry until it has come (the first request may have
    // gone before the player was logged in); the line under the rows says why a list is empty.
    [Test]
    public void EntryAsksForTheOpenTabUntilItCameAndAnEmptyListSaysWhy()
    {
        using (RankingRig rig = new RankingRig(true))
        {
            string versus = GUIRankingStateHandler.TabKeys[2];
            Assert.AreEqual(versus, rig.Requests());
            rig.Ranking.OnEnter(null);
            Assert.AreEqual(versus, rig.Requests(), "not come yet: asked again");
            Assert.AreEqual(-1, rig.Ranking.EmptyLine(), "nothing said while the list is on its way");
            rig.Ranking.OnRankingReply(true, versus, Rows(0), null);
            Assert.AreEqual(1, rig.Ranking.EmptyLine(), "the own row alone: no one ranked yet");
            rig.Ranking.OnLeave();
            rig.Ranking.OnEnter(null);
            Assert.AreEqual("", rig.Requests(), "kept: not asked again");
            rig.Ranking.OnRankingReply(true, versus, Rows(0, 5), null);
            Assert.AreEqual(-1, rig.Ranking.EmptyLine(), "rows: no line");
        }
        using (RankingRig rig = new RankingRig(false))
            Assert.AreEqual(0, rig.Ranking.EmptyLine(), "offline: rankings come from the server");
    }

    [Test]
    public void OfflineNothingIsAskedFor()
    {
        using (RankingRig rig = new RankingRig(false))
        {
            rig.Click(0);
            rig.Click(4);
            rig.Ranking.OnEnter(null);
            rig.Ranking.OnLeave();
            Assert.AreEqual(0, rig.Start.Mediator.requestQueue.Count);
            Assert.IsNull(rig.Ranking.rowsB);
            Assert.IsFalse(rig.Start.Mediator.stopped, "the mediator keeps running");
        }
    }

    [Test]
    public void TheWinRateIsWholePercents()
    {
        int[][] cases = { new[] { 3, 1, 75 }, new[] { 1, 2, 33 }, new[] { 0, 4, 0 }, new[] { 5, 0, 100 } };
        foreach (int[] c in cases)
            Assert.AreEqual(c[2] + GUIRankingStateHandler.PercentText, GUIRankingStateHandler.WinRate(c[0], c[1]), c[0] + "/" + c[1]);
        Assert.AreEqual("", GUIRankingStateHandler.WinRate(0, 0), "no games, no rate");
    }

    // Tabs 0 to 3: the own row's rate and wins come from the player's versus statistics, a list
    // row's from its own cells; tab 4 shows two numbers and the title of the player's grade.
    [Test]
    public void TheLabelsFollowTheTab()
    {
        using (RankingRig rig = new RankingRig(false))
        {
            GameDataManager data = rig.Start.Player;
            data.versusStats = new[] { 2, 1, 1, 0, 9, 9, 9, 9 };
            data.versusRank = 5;
            GameLoadRankingInfoData.Data row = new GameLoadRankingInfoData.Data { Name = "n", Position = 4, Wins = 1, Losses = 3, Title = 6 };
            Rect r = new Rect(100, 0, 50, 20);
            Assert.AreEqual("75%|3|25%|1", rig.Ranking.Label(GUIRankingStateHandler.WinRateWidgetName, row, false, ref r) + "|"
                            + rig.Ranking.Label(GUIRankingStateHandler.WinsWidgetName, row, false, ref r) + "|"
                            + rig.Ranking.Label(GUIRankingStateHandler.WinRateWidgetName, row, true, ref r) + "|"
                            + rig.Ranking.Label(GUIRankingStateHandler.WinsWidgetName, row, true, ref r));
            Assert.AreEqual("6", rig.Ranking.Label(GUIRankingStateHandler.ExtraWidgetName, row, true, ref r));
            Assert.AreEqual(90f, r.x, "shifted left by 10");
            Assert.AreEqual("15.49", rig.Ranking.Label(GUIRankingStateHandler.PositionWidgetName, null, false, ref r), "no own row");
            Assert.IsNull(rig.Ranking.Label(GUIRankingStateHandler.TitleWidgetName, row, false, ref r), "not on this tab");

            rig.Ranking.ShowTab(GUIRankingStateHandler.SecondFormTab);
            Assert.AreEqual("1|3|13.5|13.6", rig.Ranking.Label(GUIRankingStateHandler.FirstNumberWidgetName, row, true, ref r) + "|"
                            + rig.Ranking.Label(GUIRankingStateHandler.SecondNumberWidgetName, row, true, ref r) + "|"
                            + rig.Ranking.Label(GUIRankingStateHandler.TitleWidgetName, row, false, ref r) + "|"
                            + rig.Ranking.Label(GUIRankingStateHandler.TitleWidgetName, row, true, ref r));
            Assert.IsNull(rig.Ranking.Label(GUIRankingStateHandler.WinRateWidgetName, row, false, ref r));
        }
    }
}
