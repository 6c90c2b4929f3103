using System;
using VornaEngine;
using VornaTest;

// The server list from replies raised on the notification hub.
[TestFixture]
public class GUIServerListStateHandlerTests
{
    [Test]
    public void TheSavedServersLastRowIsSelected()
    {
        using (ServerListRig rig = new ServerListRig())
        {
            rig.Screen.OnEnter(null);
            rig.Hub.OnServerText(ServerListRig.Reply(-1, "north:4:0", "south:7:1", "\\u0041st:9:2"));
            string n = TextCharacterFilter.Filter("north"), s = TextCharacterFilter.Filter("south"), e = TextCharacterFilter.Filter("Ast");
            Assert.AreEqual(n + " 4 15.86|" + s + " 7 15.87|" + e + " 9 15.88 @0", rig.Rows(), "no saved id: row 0; names decoded and filtered");
            Assert.AreEqual(3, rig.List.scroll.itemCount);
            PlayerPrefs.SetInt(GUIServerListStateHandler.SavedServerKey, 7);
            rig.Hub.OnServerText(ServerListRig.Reply(-1, "a:7:0", "b:3:0", "c:7:0", "d:1:0"));
            Assert.AreEqual(2, rig.Screen.selectedIndex, "the saved id twice: the later row");
        }
    }

    // Failures empty the list; a count past the arrays ends at their end; unknown states show a placeholder.
    [Test]
    public void BadRepliesLeaveAnEmptyListAndNothingToConfirm()
    {
        string[] bad =
        {
            null, "", "not json", "[1,2]", "{\"" + GUIServerListStateHandler.ResultKey + "\":\"fail\"}",
            "{\"" + GUIServerListStateHandler.ResultKey + "\":[\"" + GUIServerListStateHandler.SuccessText + "\"]}",
        };
        using (ServerListRig rig = new ServerListRig())
        {
            rig.Screen.OnEnter(null);
            foreach (string reply in bad)
            {
                rig.Hub.OnServerText(ServerListRig.Reply(-1, "a:1:0"));
                rig.Hub.OnServerText(reply);
                Assert.AreEqual(" @-1", rig.Rows(), reply ?? "null");
                Assert.AreEqual(0, rig.List.scroll.itemCount);
            }
            rig.Screen.Confirm();
            Assert.IsFalse(PlayerPrefs.HasKey(GUIServerListStateHandler.SavedServerKey), "nothing to confirm");
            Assert.AreEqual(0, rig.Queue.queue == null ? 0 : rig.Queue.queue.Count);

            rig.Hub.OnServerText(ServerListRig.Reply(5, "a:1:12", "b:2:-1"));
            Assert.AreEqual(TextCharacterFilter.Filter("a") + " 1 " + GUIServerListStateHandler.UnknownStateText + "|" + TextCharacterFilter.Filter("b") + " 2 "
                + GUIServerListStateHandler.UnknownStateText + " @0", rig.Rows(),
                "the list ends with its arrays; states outside 0..9 show the placeholder");
            rig.Hub.OnServerText("{\"result\":\"success\",\"count\":\"x\",\"names\":[\"a\"],\"ids\":[\"1\"],\"states\":[\"0\"]}");
            Assert.AreEqual(" @0", rig.Rows(), "an unreadable count lists nothing");

            rig.Screen.OnLeave();
            rig.Hub.OnServerText(ServerListRig.Reply(-1, "z:1:0"));
            Assert.AreEqual(" @0", rig.Rows(), "left: replies are not taken");
        }
    }
}
