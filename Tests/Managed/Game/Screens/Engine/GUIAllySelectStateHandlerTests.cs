using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The ally choice before a stage: the start with or without an ally in server mode, and the
// offline start through the stage screen's own checks.
[TestFixture]
public class GUIAllySelectStateHandlerTests
{
    sealed class AllyRig : IDisposable
    {
        public readonly FriendScreenRig Rig;
        public readonly GUIPanel Header, List;
        public readonly GUIAllySelectStateHandler Ally;
        readonly string m_StartKey = GUIMenuRootStateHandler.startScreenKey;

        public AllyRig(bool server)
        {
            Rig = new FriendScreenRig(server);
            Header = GUIManagerRig.Panel(GUIAllySelectStateHandler.HeaderPanel, 0, 0, 960, 100);
            List = GUIManagerRig.Panel(GUIAllySelectStateHandler.ListPanelName, 0, 100, 960, 500);
            List.scroll.stepY = 100;
            Rig.Gui.Manager.panels = new[] { Header, List };
            Rig.Screen<GUIStageSelectStateHandler>().selectedStage = Rig.Start.Data.First;
            Ally = Rig.Screen<GUIAllySelectStateHandler>();
        }

        public bool Click(string widget)
        {
            return Ally.OnWidgetClicked(Header, 0, FriendScreenRig.Widget(widget));
        }

        public void Dispose()
        {
            GUIMenuRootStateHandler.startScreenKey = m_StartKey;
            Rig.Dispose();
        }
    }

    static string Start(GameMediator mediator)
    {
        EnterStageCommand start = mediator.requestQueue.Count == 1 ? mediator.requestQueue[0] as EnterStageCommand : null;
        mediator.requestQueue.Clear();
        return start != null ? start.allyId + " " + start.stageId : "none";
    }

    [Test]
    public void WithoutAnAllyTheStartIsConfirmedFirst()
    {
        using (AllyRig a = new AllyRig(true))
        {
            a.Ally.OnEnter(null);
            Assert.AreEqual("LoadPlayerListCCommand", a.Rig.Requests());
            a.Rig.Start.Player.allies = new CharAttrib[1];
            Assert.IsTrue(a.Click(GUIAllySelectStateHandler.StartButton));
            Assert.AreEqual(GUIAllySelectStateHandler.TagNoAlly + ":16.148/1/12/listener", a.Rig.Popups(true));
            a.Ally.OnPopupButton(GUIAllySelectStateHandler.TagNoAlly, 2);
            Assert.AreEqual("none", Start(a.Rig.Mediator), "answer 2 starts nothing");
            a.Ally.OnPopupButton(GUIAllySelectStateHandler.TagNoAlly, 1);
            Assert.AreEqual(GUIFriendStateHandler.NoValueText + " 401", Start(a.Rig.Mediator));
            Assert.IsNull(a.Rig.Start.Player.allies);
            Assert.AreEqual(100, a.Rig.Start.Player.currency1, "server mode: the server takes the cost");
            a.Ally.OnLeave();
        }
    }

    [Test]
    public void TheChosenAllysLeaderGoesIntoTheBattle()
    {
        using (AllyRig a = new AllyRig(true))
        {
            GameConnection connection = new GameObject("GameConnection").AddComponent<GameConnection>();
            try
            {
                a.Rig.Menu.SetChild(a.Ally, null);
                a.Rig.Requests();
                connection.RaiseLoadPlayerListCDone(true, FriendScreenRig.Team(new[] { "p1:1:0", "p2:1:1" }, new[] { "c1:p1:1001:0:1", "c2:p2:1002:0:1" }));
                Assert.AreEqual(2, a.List.scroll.itemCount);
                Assert.IsTrue(a.Ally.OnItemSelected(a.List, 1, FriendScreenRig.Widget(GUIAllySelectStateHandler.AllyRow)));
                Assert.IsFalse(a.Ally.OnItemSelected(a.List, 0, FriendScreenRig.Widget(GUIAllySelectStateHandler.SelectMark)));
                CharAttrib[] kept = new CharAttrib[2];
                a.Rig.Start.Player.allies = kept;
                a.Click(GUIAllySelectStateHandler.StartButton);
                Assert.AreEqual("p2 401", Start(a.Rig.Mediator));
                Assert.IsTrue(a.Rig.Start.Player.allies == kept, "a non-empty array is reused");
                Assert.AreEqual("c2", kept[0].uid);
                CharAttrib[] battleAllies = new BattleHudData(a.Rig.Start.Player).Allies;
                Assert.IsTrue(battleAllies == kept, "the battle's set-up reads the chosen ally");
                Assert.AreEqual(GUIMenuRootStateHandler.AllyReturnKey, GUIMenuRootStateHandler.startScreenKey);
                Assert.AreEqual("p2", a.Rig.Start.Player.lastAllyPlayerId);
                Assert.AreEqual(GUIAllySelectStateHandler.StateText(a.Ally.allies[1]), ScreenTextTable.Text(15, 92) + GUIAllySelectStateHandler.AllyStateTextA);
                Assert.AreEqual(GUIAllySelectStateHandler.StateText(a.Ally.allies[0]), ScreenTextTable.Text(15, 92) + GUIAllySelectStateHandler.AllyStateTextB);

                MediatorNotices.StageStarted(a.Rig.Mediator, true, 401);
                Assert.AreEqual(GUIAllySelectStateHandler.TagAllyNotice + ":16.11/1/00/listener", a.Rig.Popups(true));
                MediatorNotices.StageStarted(a.Rig.Mediator, true, 999);
                MediatorNotices.StageStarted(a.Rig.Mediator, false, 401);
                Assert.AreEqual("", a.Rig.Popups());

                a.Rig.Start.Player.allies = null;
                a.Ally.OnEnter(null);
                Assert.IsNull(a.Ally.selected, "entering again clears the choice");
                a.Click(GUIAllySelectStateHandler.StartButton);
                Assert.AreEqual(GUIAllySelectStateHandler.TagNoAlly + ":16.148/1", a.Rig.Popups());
                Assert.IsTrue(a.Click(GUIAllySelectStateHandler.AllyBackButton));
                Assert.IsNull(GUIMenuRootStateHandler.startScreenKey);
                Assert.IsTrue(a.Rig.Menu.child is GUIStageSelectStateHandler);
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(connection.gameObject);
            }
        }
    }

    // Offline the start is the stage screen's: paid, saved, the scenes loaded, nothing sent.
    [Test]
    public void OfflineTheStageStartsAsOnTheStageScreen()
    {
        using (AllyRig a = new AllyRig(false))
        {
            a.Ally.OnEnter(null);
            a.Click(GUIAllySelectStateHandler.StartButton);
            a.Rig.Popups();
            a.Ally.OnPopupButton(GUIAllySelectStateHandler.TagNoAlly, 1);
            Assert.AreEqual("", a.Rig.Requests());
            Assert.AreEqual(90, a.Rig.Start.Player.currency1);
            string start = GUIStageSelectStateHandler.StartTag + ":16.11";
            Assert.AreEqual("save " + start + " 90|load Stage401Main " + start + "|additive Stage401Extra", string.Join("|", a.Rig.Start.Log.ToArray()));

            a.Rig.Start.Log.Clear();
            a.Rig.Popups();
            a.Rig.Start.Player.currency1 = 5;
            a.Ally.OnPopupButton(GUIAllySelectStateHandler.TagNoAlly, 1);
            Assert.AreEqual(0, a.Rig.Start.Log.Count, "a stage the player cannot pay for does not start");
            Assert.AreEqual(5, a.Rig.Start.Player.currency1);
        }
    }
}
