using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The friend screen in server mode against the local game server: its sample rows, scripted
// failures and what reached the wire.
[TestFixture]
public class GUIFriendStateHandlerWireTests
{
    const int FrameLimit = 1200;

    static IEnumerable Drain(FriendScreenRig rig)
    {
        for (int frames = 0; rig.Mediator.requestQueue.Count > 0 || (GameConnection.Instance != null && GameConnection.Instance.IsBusy); frames++)
        {
            Assert.IsTrue(frames < FrameLimit, "the requests did not end: " + rig.Mediator.requestQueue.Count);
            yield return null;
        }
    }

    static List<GameServerPeer.Received> Sent(string request)
    {
        return GameServerPeer.Log().FindAll(r => r.Request == request);
    }

    [Test]
    public IEnumerator TheFriendScreenTalksToTheGameServer()
    {
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        using (FriendScreenRig rig = new FriendScreenRig(true))
        {
            // On an object of its own: the rig's menu root, when it starts, sets up the screens of its object again.
            rig.Friend = GUIStateHandler.GetOrAddHandler<GUIFriendStateHandler>(rig.Gui.Holder);
            rig.Friend.OnEnter(null);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual("p101,p102", FriendScreenRig.Ids(rig.Friend.friends), "the sample's friends");
            Assert.AreEqual("c201 i301", rig.Friend.friends[0].leader.GetCharacter().uid + " "
                + Array.Find(rig.Friend.friends[0].leader.GetCharacter().equipment, i => i != null).uid);
            Assert.IsNotNull(rig.Friend.shopProducts);
            Assert.IsNotNull(rig.Friend.packageContents);

            // Accepting a request moves it to the end of the friends.
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabRequests);
            foreach (object step in Drain(rig))
                yield return step;
            rig.Click(rig.List, GUIFriendStateHandler.AcceptButton, 1);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual("p101,p102,p102", FriendScreenRig.Ids(rig.Friend.friends));
            Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.140/1", rig.Popups());
            GameServerPeer.Received answer = Sent("FindPlayer")[0];
            Assert.AreEqual("p102 1", answer.Value(ServerTexts.F70) + " " + answer.Value(ServerTexts.F71));

            // A failed search, then one that lists players; a refused and a sent request.
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabSearch);
            rig.Friend.searchText = "Bram";
            GameServerPeer.Script("AnswerPlayer", "{\"fault\":\"statusFailure\",\"message\":\"" + ServerErrorCodes.ServerCodeC + "\"}");
            rig.Click(rig.SearchBar, GUIFriendStateHandler.SearchButton);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual(GUIFriendStateHandler.TagSearchError + ":16.137/66", rig.Popups());
            rig.Click(rig.SearchBar, GUIFriendStateHandler.SearchButton);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual("p101,p102", FriendScreenRig.Ids(rig.Friend.searchResults));
            Assert.AreEqual(GUIFriendStateHandler.NoValueText + " Bram", Sent("AnswerPlayer")[1].Value(ServerTexts.F60) + " " + Sent("AnswerPlayer")[1].Value(ServerTexts.F72));
            GameServerPeer.Script("SendPlayerAction", "{\"fault\":\"statusFailure\",\"message\":\"" + ServerErrorCodes.ServerCodeF + "\"}");
            rig.Click(rig.List, GUIFriendStateHandler.AddButton, 1);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual(GUIFriendStateHandler.TagFriendError + ":16.139/1", rig.Popups());
            rig.Click(rig.List, GUIFriendStateHandler.AddButton, 1);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual("p101", FriendScreenRig.Ids(rig.Friend.searchResults), "the sent request's row is gone");
            Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.142/1", rig.Popups());
            Assert.AreEqual("p102", Sent("SendPlayerAction")[1].Value(ServerTexts.F60));

            // Removing a friend.
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabFriends);
            foreach (object step in Drain(rig))
                yield return step;
            rig.Click(rig.List, GUIFriendStateHandler.RemoveButton, 0);
            foreach (object step in Drain(rig))
                yield return step;
            Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.144/1", rig.Popups());
            Assert.AreEqual("p101", Sent("UndoPlayerAction")[0].Value(ServerTexts.F60));

            // Two purchases in turn keep their own products on the wire.
            rig.Start.Player.friendPoints = 100;
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabShop);
            Assert.AreEqual(2, rig.Friend.shopSlots.Count, "the sample's two friend products");
            rig.Friend.BeginPurchase(rig.Friend.shopSlots[0], false);
            rig.Friend.OnPopupButton(GUIFriendStateHandler.TagShopBuy, 1);
            rig.Friend.BeginPurchase(rig.Friend.shopSlots[1], false);
            rig.Friend.OnPopupButton(GUIFriendStateHandler.TagShopBuy, 1);
            Assert.AreEqual(2, rig.Mediator.requestQueue.Count, "both wait in the queue");
            foreach (object step in Drain(rig))
                yield return step;
            List<string> bought = Sent("BuyItemMallItem").ConvertAll(r => r.Value(ServerTexts.F50));
            Assert.AreEqual("f1,f2", string.Join(",", bought.ToArray()), "the first purchase is not rewritten by the second");
            rig.Friend.OnLeave();
        }
    }
}
