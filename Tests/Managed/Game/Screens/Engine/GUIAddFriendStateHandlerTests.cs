using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The add-friend screen: offline it sends nothing; in server mode the ally's player is loaded and
// asked, with the replies raised on a real connection.
[TestFixture]
public class GUIAddFriendStateHandlerTests
{
    static GUIPanel Entry()
    {
        return GUIManagerRig.Panel(GUIAddFriendStateHandler.EntryPanel, 0, 0, 400, 100);
    }

    [Test]
    public void OfflineNothingIsSentAndBothFiguresAreMissing()
    {
        using (FriendScreenRig rig = new FriendScreenRig(false))
        {
            rig.Start.Player.level = 2;
            rig.Start.Player.lastAllyPlayerId = "p7";
            GUIAddFriendStateHandler screen = rig.Screen<GUIAddFriendStateHandler>();
            screen.OnEnter(null);
            Assert.AreEqual("", rig.Requests());
            string none = GUIFriendStateHandler.NoValueText;
            Assert.AreEqual(none + " " + none + GUIFriendStateHandler.CountSeparator + "30", screen.PointsText() + " " + screen.CountText());
            GUIPanel entry = Entry();
            Assert.IsTrue(screen.OnDrawElement(entry, 0, FriendScreenRig.Widget(GUIAddFriendStateHandler.RequestButton)),
                "no player yet: the entry's buttons are swallowed");
            Assert.IsTrue(screen.OnWidgetClicked(entry, 0, FriendScreenRig.Widget(GUIAddFriendStateHandler.RequestButton)));
            Assert.AreEqual("", rig.Requests());
            Assert.IsFalse(screen.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, FriendScreenRig.Widget(GUIAddFriendStateHandler.BackButton)));
            screen.OnLeave();
        }
    }

    [Test]
    public void TheAllysPlayerIsLoadedAndAsked()
    {
        using (FriendScreenRig rig = new FriendScreenRig(true))
        {
            GameConnection connection = new GameObject("GameConnection").AddComponent<GameConnection>();
            try
            {
                rig.Start.Player.lastAllyPlayerId = "p7";
                rig.Start.Player.level = 1;
                GUIAddFriendStateHandler screen = rig.Screen<GUIAddFriendStateHandler>();
                rig.Menu.SetChild(screen, null);
                Assert.AreEqual("LoadBoardACommand|AnswerPlayerCommand", rig.Requests());
                screen.OnEnter(null);
                AnswerPlayerCommand load = (AnswerPlayerCommand)rig.Mediator.requestQueue[1];
                Assert.AreEqual("p7|", load.playerId + "|" + load.name, "the player by id, an empty name");
                rig.Requests();

                GameBoardAData board = new GameBoardAData();
                board.data = new GameBoardAData.Data { FriendPoints = 250, FriendCount = 4 };
                connection.RaiseLoadBoardADone(true, board);
                Assert.AreEqual("250 4" + GUIFriendStateHandler.CountSeparator + "25", screen.PointsText() + " " + screen.CountText());

                connection.RaiseAnswerPlayerDone(false, ServerErrorCodes.ServerCodeC, null);
                Assert.AreEqual(GUIFriendStateHandler.TagSearchError + ":16.137/66", rig.Popups());
                connection.RaiseAnswerPlayerDone(true, null, FriendScreenRig.Team(new[] { "p7:4" }, new[] { "c:p7:1001:0:1" }));
                GUIPanel entry = Entry();
                Assert.IsFalse(screen.OnDrawElement(entry, 0, FriendScreenRig.Widget(GUIAddFriendStateHandler.RequestButton)),
                    "with a player the buttons are the manager's");
                Assert.IsTrue(screen.OnWidgetClicked(entry, 0, FriendScreenRig.Widget(GUIAddFriendStateHandler.RequestButton)));
                Assert.AreEqual("p7", ((SendPlayerActionCommand)rig.Mediator.requestQueue[0]).playerId);
                rig.Requests();

                connection.RaiseSendPlayerActionDone(false, ServerErrorCodes.ServerCodeF, null);
                Assert.AreEqual(GUIFriendStateHandler.TagFriendError + ":16.139/1/10", rig.Popups(true), "no listener: the error stays here");
                Assert.IsTrue(rig.Menu.child == screen);
                connection.RaiseSendPlayerActionDone(true, null, "p7");
                Assert.AreEqual(GUIAddFriendStateHandler.TagRequestSent + ":16.142/1/10/listener", rig.Popups(true));
                screen.OnPopupButton(GUIAddFriendStateHandler.TagRequestSent, 1);
                Assert.IsTrue(rig.Menu.child is GUIStageSelectStateHandler, "the answer goes back to the stage screen");
                connection.RaiseLoadBoardADone(true, new GameBoardAData { data = new GameBoardAData.Data { FriendPoints = 1 } });
                Assert.AreEqual("250", screen.PointsText(), "left: no reply taken");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(connection.gameObject);
            }
        }
    }
}
