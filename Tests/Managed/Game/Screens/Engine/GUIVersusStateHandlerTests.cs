using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The versus screen over a real player state, mediator and pop-up queue; replies handed in.
[TestFixture]
public class GUIVersusStateHandlerTests
{
    sealed class VersusRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
        public readonly GUIManagerRig Gui;
        public readonly GUIVersusStateHandler Versus;
        public readonly EnterLeaveScreen Shop;
        public readonly GUIPanel Main, List;

        public VersusRig(bool online)
        {
            GameAssets.OnlineMode = online;
            GameDataManager data = Start.Player;
            data.level = 3;
            data.versusRank = 0;
            data.versusBalanceA = 123456;
            data.versusBalanceB = 777;
            data.versusBalanceC = 30;
            data.pointsB = 2;
            Main = GUIManagerRig.Panel(GUIVersusStateHandler.MainGroupName, 0, 0, 960, 640,
                                       GUIManagerRig.Widget(GUIVersusStateHandler.PageWidgetName, GUIWidgetKind.Button, 0, 0, 40, 40),
                                       GUIManagerRig.Widget(GUIVersusStateHandler.TabWidgetNames[0], GUIWidgetKind.Button, 40, 0, 40, 40),
                                       GUIManagerRig.Widget(GUIVersusStateHandler.TabWidgetNames[1], GUIWidgetKind.Button, 80, 0, 40, 40),
                                       GUIManagerRig.Widget(GUIVersusStateHandler.TabWidgetNames[2], GUIWidgetKind.Button, 120, 0, 40, 40),
                                       GUIManagerRig.Widget(GUIVersusStateHandler.ChallengeWidgetName, GUIWidgetKind.Button, 160, 0, 40, 40),
                                       GUIManagerRig.Widget(GUIVersusStateHandler.OfflineWidgetName, GUIWidgetKind.Image, 200, 0, 40, 40));
            List = GUIManagerRig.Panel(GUIVersusStateHandler.ListGroupName, 0, 100, 400, 300,
                                       GUIManagerRig.Widget("Entry", GUIWidgetKind.Button, 0, 0, 400, 60));
            Gui = new GUIManagerRig(new[] { Main, List });
            Gui.Holder.AddComponent<GUIPopupQueue>();
            Shop = Gui.Holder.AddComponent<EnterLeaveScreen>();
            Versus = GUIStateHandler.GetOrAddHandler<GUIVersusStateHandler>(Gui.Holder);
            Versus.shopScreen = Shop;
            Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
        }

        public List<GameRequestCommand> Queue { get { return Start.Mediator.requestQueue; } }

        public string Requests()
        {
            List<string> parts = new List<string>();
            foreach (GameRequestCommand c in Queue)
            {
                FindVersusTargetCommand page = c as FindVersusTargetCommand;
                parts.Add(page != null ? "page " + page.tab + " " + page.firstRow + " " + page.rowCount : c.GetType().Name);
            }
            Queue.Clear();
            return string.Join("|", parts.ToArray());
        }

        public void Click(string name)
        {
            Assert.IsTrue(Versus.OnWidgetClicked(Main, 0, Gui.Manager.FindWidget(Main, name)), name);
        }

        public void Dispose()
        {
            Queue.Clear();
            Gui.Dispose();
            Start.Dispose();
        }
    }

    static GameVersusTargetData.Data Target(string id)
    {
        return new GameVersusTargetData.Data { PlayerId = id, Name = "name " + id, ChallengeLimit = 0, DefencesToday = 0, DefenceLimit = 5 };
    }

    static GameVersusTargetData Page(params string[] ids)
    {
        GameVersusTargetData reply = new GameVersusTargetData();
        reply.list = new List<GameVersusTargetData.Data>();
        foreach (string id in ids)
            reply.list.Add(Target(id));
        return reply;
    }

    // Offline nothing is sent, whatever the player presses, and the screen says it is offline.
    [Test]
    public void OfflineNothingIsSent()
    {
        using (VersusRig rig = new VersusRig(false))
        {
            rig.Versus.OnEnter(null);
            rig.Click(GUIVersusStateHandler.TabWidgetNames[1]);
            rig.Click(GUIVersusStateHandler.PageWidgetName);
            rig.Versus.OnTargets(true, 1, 3, 0, Page("p1"));
            rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
            Assert.AreEqual(0, rig.Queue.Count);
            Assert.IsTrue(rig.Versus.offlineWidget.visible);
            Assert.IsFalse(rig.Versus.challengeButton.visible, "no opponent to fight offline");
            Assert.IsTrue(rig.Versus.pageButton.locked, "no page to turn to offline");
            Assert.IsFalse(rig.Start.Mediator.stopped, "the mediator keeps running");
            rig.Versus.OnLeave();
        }
    }

    // Pages of five: tab 0 pages on and starts again after an empty page; tab 1 alternates;
    // tab 2 never pages.
    [Test]
    public void TabsPageByTheirLimits()
    {
        using (VersusRig rig = new VersusRig(true))
        {
            Assert.AreEqual("page 0 0 5", rig.Requests(), "the first page at set-up");
            rig.Versus.OnEnter(null);
            Assert.AreEqual("LoadVersusCharStatusCommand|page 0 0 5", rig.Requests(), "the current page again, now listened for");
            Assert.IsFalse(rig.Versus.offlineWidget.visible);
            Assert.IsTrue(rig.Versus.challengeButton.visible, "online the page fights");
            rig.Click(GUIVersusStateHandler.PageWidgetName);
            rig.Click(GUIVersusStateHandler.PageWidgetName);
            Assert.AreEqual("page 0 5 5|page 0 10 5", rig.Requests());
            rig.Versus.OnTargets(true, 0, 12, 0, Page());
            Assert.AreEqual("page 0 0 5", rig.Requests(), "an empty page of a positive total starts again");
            Assert.AreEqual(0, rig.Versus.tabPages[0].page);
            rig.Click(GUIVersusStateHandler.TabWidgetNames[1]);
            rig.Click(GUIVersusStateHandler.PageWidgetName);
            rig.Click(GUIVersusStateHandler.PageWidgetName);
            Assert.AreEqual("page 1 0 5|page 1 5 5|page 1 0 5", rig.Requests());
            rig.Click(GUIVersusStateHandler.TabWidgetNames[2]);
            Assert.IsTrue(rig.Versus.pageButton.locked);
            rig.Click(GUIVersusStateHandler.PageWidgetName);
            Assert.AreEqual("page 2 0 5|page 2 0 5", rig.Requests());
            rig.Versus.OnTargets(true, 2, 2, 0, Page("a", "b"));
            Assert.AreEqual("a", rig.Versus.selected.PlayerId);
            Assert.IsTrue(rig.Versus.OnItemSelected(rig.List, 1, rig.List.widgets[0]));
            Assert.AreEqual("b", rig.Versus.selected.PlayerId);
            rig.Versus.OnTargets(false, 2, 0, 0, Page());
            Assert.AreEqual(2, rig.Versus.currentList.Count, "a failed reply is ignored");
            rig.Versus.OnLeave();
        }
    }

    // Costs 50, 7 and 30 at rank 0, balance A 123456, level 3 and balance B 777; checks in order.
    [Test]
    public void TheChallengeIsCheckedInOrder()
    {
        using (VersusRig rig = new VersusRig(true))
        {
            GameDataManager data = rig.Start.Player;
            Assert.AreEqual(new[] { 50, 7, 30 }, GUIVersusStateHandler.Costs(data));
            Assert.AreEqual(3, GUIVersusStateHandler.TicketMaximum(data));
            rig.Versus.OnTargets(true, 0, 1, 0, Page("p1"));
            rig.Requests();
            data.versusBalanceC = 29;
            rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
            Assert.AreEqual(GUIVersusStateHandler.ErrorTag + ":16.76", rig.Start.Pushed());
            Assert.AreEqual("", rig.Requests());

            GUIPopupQueue.GetInstance().queue.Clear();
            data.versusBalanceC = 30;
            data.pointsB = 0;
            rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
            PopupRequest head = GUIPopupQueue.GetInstance().GetHead();
            Assert.AreEqual(GUIVersusStateHandler.NoTicketsTag + " 16.77 1 2", head.tag + " " + head.text + " " + head.firstButton + " " + head.secondButton);
            Assert.IsTrue(rig.Versus.OnPopupButton(head.tag, 1));
            Assert.AreEqual(GUIVersusStateHandler.NoTicketsTag, ((ScreenKeyParam)rig.Shop.lastArg).key);
            rig.Shop.lastArg = null;
            rig.Versus.shopScreen = null;
            GUIMenuRootStateHandler.GetInstance().shopScreen = rig.Shop;
            Assert.IsTrue(rig.Versus.OnPopupButton(head.tag, 1));
            Assert.AreEqual(GUIVersusStateHandler.NoTicketsTag, ((ScreenKeyParam)rig.Shop.lastArg).key, "the menu root's item mall");
            Assert.IsTrue(rig.Versus.OnPopupButton(head.tag, 2));

            data.pointsB = 1;
            GameVersusTargetData.Data target = rig.Versus.selected;
            target.ChallengesToday = 2;
            target.ChallengeLimit = 2;
            Assert.AreEqual(-42, GUIVersusStateHandler.Check(data, target));
            target.ChallengeLimit = 0;
            target.DefencesToday = 5;
            Assert.AreEqual(-44, GUIVersusStateHandler.Check(data, target));
            target.DefencesToday = 4;
            data.versusBalanceA = 49;
            Assert.AreEqual(new[] { 0, 7, 30 }, GUIVersusStateHandler.Costs(data), "0.1 % of 49 truncates to 0");
            Assert.AreEqual(1, GUIVersusStateHandler.Check(data, target));
            rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
            Assert.AreEqual("LoadVersusTeamCommand", rig.Requests());
        }
    }

    // A refused challenge shows its error (others as the general one, a balance short of its cost
    // as the page's own check shows it); an accepted one loads the
    // battle and leaves a start key the menu root knows.
    [Test]
    public void TheChallengeReplyLoadsTheBattle()
    {
        using (VersusRig rig = new VersusRig(true))
        {
            GameAssets.UseLoadingScreen = false;
            rig.Versus.OnChallengeReply(false, -43, null);
            rig.Versus.OnChallengeReply(false, -45, null);
            // The server's own check of a balance against its cost is told as the page's.
            rig.Versus.OnChallengeReply(false, -3, null);
            rig.Versus.OnChallengeReply(false, -4, null);
            string error = GUIVersusStateHandler.ErrorTag + ":";
            Assert.AreEqual(error + "16.82," + error + "16.81," + error + "16.76," + error + "16.82", rig.Start.Pushed());
            Assert.AreEqual(0, rig.Start.Log.Count);
            GUIPopupQueue.GetInstance().queue.Clear();
            try
            {
                rig.Versus.OnChallengeReply(true, 0, null);
                Assert.AreEqual(GUIVersusStateHandler.StartTag + ":16.11", rig.Start.Pushed());
                Assert.AreEqual("load " + GUIVersusStateHandler.BattleLevel + " " + GUIVersusStateHandler.StartTag + ":16.11", rig.Start.Log[0]);
                Assert.AreEqual(GUIMenuRootStateHandler.MenuKeyE, GUIMenuRootStateHandler.startScreenKey);
                Assert.AreEqual(GUIVersusStateHandler.BattleMode, rig.Start.Player.battleMode);
            }
            finally
            {
                GUIMenuRootStateHandler.SetStartScreen(null);
            }
        }
    }

    // Against the local game server in server mode: the first page comes from a scripted list;
    // its first opponent is selected, the costs at rank 0, balance A 123456, level 3 and balance B
    // 777 are 50, 7 and 30 of a ticket maximum of 3; balance C 29 is refused with (16, 76), no
    // tickets with (16, 77); an accepted challenge loads the battle.
    [Test]
    public IEnumerator AScriptedServerListIsChallenged()
    {
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        {
            GameServerPeer.Script("FindVersusTarget", "{\"set\":{\"M38\":[[\"h\"],"
                + "[\"p7\",\"rival\",\"4\",\"2\",\"900\",\"0\",\"0\",\"0\",\"5\",\"1\",\"2\",\"3\"]]}}");
            using (VersusRig rig = new VersusRig(true))
            {
                rig.Versus.OnEnter(null);
                for (int frames = 0; rig.Versus.selected == null; frames++)
                {
                    Assert.IsTrue(frames < 1200, "no list from the server");
                    yield return null;
                }
                Assert.AreEqual("p7 rival 4 2", rig.Versus.selected.PlayerId + " " + rig.Versus.selected.Name + " "
                                + rig.Versus.selected.Level + " " + rig.Versus.selected.Title);
                GameServerPeer.Received page = GameServerPeer.Log().Find(r => r.Request == "FindVersusTarget");
                Assert.IsNotNull(page, "the server got the page request");
                Assert.AreEqual("", page.Problems);

                GameDataManager data = rig.Start.Player;
                Assert.AreEqual("0.4 50, 0.8 7, 0.7 30", GUIVersusStateHandler.CostLabel(data, rig.Versus.selected));
                Assert.AreEqual("2/3", GUIVersusStateHandler.TicketsLabel(data));
                Assert.AreEqual("", GUIVersusStateHandler.CostLabel(data, null), "nothing selected");
                data.versusBalanceC = 29;
                rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
                Assert.AreEqual(GUIVersusStateHandler.ErrorTag + ":16.76", rig.Start.Pushed());
                GUIPopupQueue.GetInstance().queue.Clear();
                data.versusBalanceC = 30;
                data.pointsB = 0;
                rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
                Assert.AreEqual(GUIVersusStateHandler.NoTicketsTag + ":16.77", rig.Start.Pushed());
                GUIPopupQueue.GetInstance().queue.Clear();

                data.pointsB = 1;
                GameAssets.UseLoadingScreen = false;
                try
                {
                    rig.Click(GUIVersusStateHandler.ChallengeWidgetName);
                    for (int frames = 0; rig.Start.Log.Count == 0; frames++)
                    {
                        Assert.IsTrue(frames < 1200, "the accepted challenge loads nothing");
                        yield return null;
                    }
                    Assert.IsTrue(rig.Start.Log[0].StartsWith("load " + GUIVersusStateHandler.BattleLevel), rig.Start.Log[0]);
                    GameServerPeer.Received challenge = GameServerPeer.Log().Find(r => r.Request == "LoadVersusTeam");
                    Assert.IsTrue(challenge != null && challenge.Values.Contains("p7"), "the challenge names the opponent");
                }
                finally
                {
                    GUIMenuRootStateHandler.SetStartScreen(null);
                }
                rig.Versus.OnLeave();
            }
        }
    }

    // The reward preview adds the target's grade, level and base values to the player's.
    [Test]
    public void TheRewardPreviewFollowsTheTarget()
    {
        using (VersusRig rig = new VersusRig(false))
        {
            GameDataManager data = rig.Start.Player;
            GameVersusTargetData.Data target = Target("x");
            target.Level = 4;
            target.Title = 2;
            target.RewardB = 1;
            target.RewardA = 2;
            target.RewardC = 3;
            Assert.AreEqual(new[] { 2 + 9 + 2, 30 + 60 + 1, 15 + 3 }, GUIVersusStateHandler.RewardValues(data, target));
            Assert.AreEqual(new[] { 0, 0, 0 }, GUIVersusStateHandler.RewardValues(data, null));
            data.pointsB = 1;
            data.pointsBRate = 1f;
            DateTime now = new DateTime(2026, 5, 6, 12, 0, 0);
            data.pointsBStamp = now.AddMinutes(-20);
            Assert.AreEqual(TimeSpan.FromMinutes(40), GUIVersusStateHandler.TicketWait(data, now));
            data.pointsB = GUIVersusStateHandler.TicketMaximum(data);
            Assert.AreEqual(TimeSpan.Zero, GUIVersusStateHandler.TicketWait(data, now), "full: no wait");
        }
    }

    // The gauge values come in the root's image set of the gauge's name, one per member slot;
    // a root without that name hands out its default set.
    [Test]
    public void TheGaugeDrawsWithTheRootsImage()
    {
        using (VersusRig rig = new VersusRig(false))
        {
            GameObject images = new GameObject("Images");
            GUIDrawUtil gauge = new GameObject("gauge").AddComponent<GUIDrawUtil>();
            GUIDrawUtil other = new GameObject("other").AddComponent<GUIDrawUtil>();
            try
            {
                GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
                root.defaultFont = other;
                root.fonts = new[]
                {
                    new GUIFontEntry { name = GUIVersusStateHandler.GaugeImageName, font = other },
                    new GUIFontEntry { name = GUIVersusStateHandler.GaugeImageName, font = gauge },
                    new GUIFontEntry { name = "Digits", font = other },
                };
                RecordingVersus versus = GUIStateHandler.GetOrAddHandler<RecordingVersus>(images);
                Assert.IsTrue(versus.gaugeImage == gauge, "the last entry of the name");
                versus.mainGroup = rig.Main;
                versus.teamStatus = new[] { 12, 0, 345 };
                GUIWidget widget = GUIManagerRig.Widget(GUIVersusStateHandler.GaugeWidgetName, GUIWidgetKind.Custom, 100, 500, 60, 20);
                Assert.IsTrue(versus.OnDrawElement(rig.Main, 0, widget));
                Assert.AreEqual("gauge 12 at 100|gauge 0 at 180|gauge 345 at 260", string.Join("|", versus.Painted.ToArray()));

                root.fonts = new GUIFontEntry[0];
                versus.OnInit();
                Assert.IsTrue(versus.gaugeImage == other, "the root's default set");
                Assert.AreEqual(0, rig.Queue.Count, "offline the set-up sends nothing");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(gauge.gameObject);
                VornaEngine.Object.DestroyImmediate(other.gameObject);
                VornaEngine.Object.DestroyImmediate(images);
            }
        }
    }
}
