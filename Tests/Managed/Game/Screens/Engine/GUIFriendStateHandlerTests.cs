using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The friend screen's lists, tabs and reply handling; replies raised on a real connection.
[TestFixture]
public class GUIFriendStateHandlerTests
{
    static readonly string[] NoItems = new string[0];

    [Test]
    public void EntriesComeOnePerCharacterOfAKnownPlayer()
    {
        using (FriendScreenRig rig = new FriendScreenRig(false))
        {
            List<PlayerEntry> list = new List<PlayerEntry>();
            GUIFriendStateHandler.BuildPlayerEntries(list, FriendScreenRig.Team(
                new[] { "p1:3", "p2:5" },
                new[] { "c9:p9:1001:0:1", "c2:p2:1002:1:4", "c1:p1:1001:2:8", "cx:p1:9999:0:1", "c3:p1:1002:0:2" },
                new[] { "i1:c1:4001:17:5:4003:4003:4003:0", "i2:c1:9999:0:0:0:0:0:0", "i3:c3:4001:0:0:0:0:0:0" }));
            Assert.AreEqual("p1,p1,p2", FriendScreenRig.Ids(list), "player order, then character order; unknown owner and template skipped");
            PlayerEntry first = list[0];
            Assert.AreEqual("name p1 13.3 11 7", first.name + " " + first.title + " " + first.valueC + " " + first.valueE);
            CharAttrib leader = first.leader.GetCharacter();
            Assert.AreEqual("c1 8 2", leader.uid + " " + leader.level + " " + first.leader.GetLevel());
            InvItemData worn = Array.Find(leader.equipment, i => i != null);
            Assert.IsNotNull(worn, "the held item is worn");
            Assert.AreEqual("i1 17 3", worn.uid + " " + worn.experience + " " + worn.slots.Length, "more than three sockets read as three");
            Assert.AreEqual(1, Array.FindAll(leader.equipment, i => i != null).Length, "an unknown item adds nothing");
            CharAttrib other = list[1].leader.GetCharacter();
            Assert.AreEqual("c3 i3", other.uid + " " + Array.Find(other.equipment, i => i != null).uid,
                "each character wears only what it holds");
            Assert.IsTrue(list[2].leader.GetCharacter().HasNoEquipment());

            list.Clear();
            Dictionary<string, GameConnectionData> broken = FriendScreenRig.Team(new[] { "p1:3" }, new[] { "c1:p1:1001:0:1" });
            broken.Remove(GUIFriendStateHandler.CharactersKey);
            GUIFriendStateHandler.BuildPlayerEntries(list, broken);
            GUIFriendStateHandler.BuildPlayerEntries(list, null);
            Assert.AreEqual(0, list.Count, "a reply without its character part gives nothing");
        }
    }

    [Test]
    public void LevelTwoOfFourDrawsThreeFilledAndTwoEmptyStars()
    {
        using (FriendScreenRig rig = new FriendScreenRig(false))
        {
            List<PlayerEntry> list = new List<PlayerEntry>();
            GUIFriendStateHandler.BuildPlayerEntries(list, FriendScreenRig.Team(new[] { "p1:1" }, new[] { "c1:p1:1001:2:1" }));
            GUIWidget stars = GUIManagerRig.Widget(PlayerRows.EntryStars, GUIWidgetKind.Image, 100, 5, 20, 20);
            stars.textures[0] = GUIManagerRig.Picture(10, 10);
            stars.textures[1] = GUIManagerRig.Picture(12, 12);
            List<string> drawn = new List<string>();
            PlayerRows.DrawStars(stars, stars.rect, list[0].leader,
                (r, t) => drawn.Add((t == stars.textures[1] ? "F" : "E") + r.x));
            Assert.AreEqual("F100 F112 F124 E136 E146", string.Join(" ", drawn.ToArray()));
            drawn.Clear();
            PlayerRows.DrawStars(stars, stars.rect, null, (r, t) => drawn.Add("x"));
            Assert.AreEqual(0, drawn.Count);
        }
    }

    // Offline the page says the server fills its lists, on every tab, and the search that could
    // find no one is locked; with the server the note goes and the search answers.
    [Test]
    public void OfflineThePageSaysTheServerFillsItsLists()
    {
        foreach (bool server in new[] { false, true })
            using (FriendScreenRig rig = new FriendScreenRig(server))
            {
                rig.Open();
                GUIWidget offline = Array.Find(rig.SearchBar.widgets, w => w.name == GUIFriendStateHandler.OfflineWidget);
                for (int tab = 0; tab < 4; tab++)
                {
                    rig.Friend.ShowTab(tab, true);
                    Assert.AreEqual(!server, offline.visible, "the note on tab " + tab + (server ? " with" : " without") + " the server");
                }
                rig.Friend.ShowTab(2, true);
                Assert.AreEqual(!server, rig.Friend.searchButton.locked, server ? "the search with the server" : "the search offline");
            }
    }

    // With the server, a tab whose list is empty says why in its own line (the friends, the
    // requests, the search); a list with rows, the shop tab and offline play show none.
    [Test]
    public void AnEmptyListSaysWhyOnItsTab()
    {
        foreach (bool server in new[] { false, true })
            using (FriendScreenRig rig = new FriendScreenRig(server))
            {
                rig.Open();
                for (int tab = 0; tab < 4; tab++)
                {
                    rig.Friend.ShowTab(tab, true);
                    Assert.AreEqual(Lines(server && tab == 0, server && tab == 1, server && tab == 2), Lines(rig), "tab " + tab + (server ? " with" : " without") + " the server");
                }
                rig.Friend.friends.Add(new PlayerEntry { id = "f1" });
                rig.Friend.ShowTab(0, true);
                Assert.AreEqual(Lines(false, false, false), Lines(rig), "a friend listed");
            }
    }

    static string Lines(params bool[] shown)
    {
        return string.Join(",", Array.ConvertAll(shown, b => b ? "1" : "0"));
    }

    static string Lines(FriendScreenRig rig)
    {
        return Lines(Array.ConvertAll(GUIFriendStateHandler.EmptyWidgets, n => Array.Find(rig.SearchBar.widgets, w => w.name == n).visible));
    }

    // Tab 2 has the search bar above the list: only entering or leaving it moves the list.
    [Test]
    public void OnlyTheSearchTabMovesTheList()
    {
        using (FriendScreenRig rig = new FriendScreenRig(false))
        {
            rig.Open();
            Rect grown = new Rect(20, 70, 480, 420);
            Assert.AreEqual(grown, rig.List.rect, "the first tab has no search bar");
            Assert.AreEqual(new Rect(10, 60, 500, 440), rig.SearchBar.widgets[3].rect);
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabRequests);
            Assert.AreEqual(grown, rig.List.rect);
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabSearch);
            Assert.AreEqual(new Rect(20, 110, 480, 380), rig.List.rect);
            Assert.AreEqual(new Rect(10, 100, 500, 400), rig.SearchBar.widgets[3].rect);
            Assert.IsTrue(rig.SearchBar.widgets[0].visible && rig.List.widgets[1].visible && !rig.List.widgets[0].visible);
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabSearch);
            Assert.AreEqual(new Rect(20, 110, 480, 380), rig.List.rect, "staying on the tab moves nothing");
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabShop);
            Assert.AreEqual(grown, rig.List.rect);
            Assert.IsFalse(rig.List.visible);
            Assert.IsNull(rig.Friend.shownEntries);
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabFriends);
            Assert.AreEqual(grown, rig.List.rect);
            Assert.IsTrue(rig.List.visible && rig.List.widgets[0].visible && !rig.SearchBar.widgets[0].visible);
        }
    }

    [Test]
    public void TheCountShowsFriendsAndCapacity()
    {
        using (FriendScreenRig rig = new FriendScreenRig(false))
        {
            rig.Open();
            rig.Start.Player.level = 3;
            for (int i = 0; i < 7; i++)
                rig.Friend.friends.Add(new PlayerEntry { id = "f" + i });
            Assert.AreEqual("7" + GUIFriendStateHandler.CountSeparator + "35", GUIFriendStateHandler.CountText(rig.Friend.friends.Count.ToString()));
        }
    }

    // Offline no request is made and no reply is taken.
    [Test]
    public void OfflineNothingIsSent()
    {
        using (FriendScreenRig rig = new FriendScreenRig(false))
        {
            rig.Open();
            rig.Friend.OnEnter(null);
            rig.Friend.searchText = "bob";
            rig.Click(rig.SearchBar, GUIFriendStateHandler.SearchButton);
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabRequests);
            rig.Friend.friends.Add(new PlayerEntry { id = "p1" });
            rig.Friend.ShowTab(0, true);
            rig.Click(rig.List, GUIFriendStateHandler.RemoveButton);
            Assert.AreEqual("", rig.Requests());
            rig.Friend.OnLeave();
        }
    }

    // Each enter asks for the friends; the request tab asks only while its list is empty; an
    // empty search text sends nothing; row buttons send the row's player.
    [Test]
    public void RequestsFollowTheClicks()
    {
        using (FriendScreenRig rig = new FriendScreenRig(true))
        {
            rig.Open();
            Assert.AreEqual("LoadItemMallCommand|LoadItemMallBoxGroupsCommand|LoadItemMallEggPoolCommand", rig.Requests(),
                "set-up asks for the shop, not for the friends");
            rig.Friend.OnEnter(null);
            Assert.AreEqual("LoadPlayerListACommand", rig.Requests());
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabRequests);
            Assert.AreEqual("LoadPlayerListBCommand", rig.Requests());
            rig.Friend.requests.Add(new PlayerEntry { id = "r1" });
            rig.Friend.requests.Add(new PlayerEntry { id = "r2" });
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabRequests);
            Assert.AreEqual("", rig.Requests());
            Assert.IsTrue(rig.Click(rig.List, GUIFriendStateHandler.RefuseButton, 1));
            FindPlayerCommand answer = (FindPlayerCommand)rig.Mediator.requestQueue[0];
            Assert.AreEqual("r2 0", answer.query + " " + answer.accept);
            rig.Requests();
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabSearch);
            rig.Popups();
            Assert.IsTrue(rig.Click(rig.SearchBar, GUIFriendStateHandler.SearchButton));
            Assert.AreEqual("", rig.Requests(), "an empty search sends nothing");
            Assert.AreEqual(GUIFriendStateHandler.TagSearchError + ":16.84/1", rig.Popups(), "and is told what a name is");
            rig.Friend.searchText = "bob";
            rig.Click(rig.SearchBar, GUIFriendStateHandler.SearchButton);
            AnswerPlayerCommand search = (AnswerPlayerCommand)rig.Mediator.requestQueue[0];
            Assert.AreEqual(GUIFriendStateHandler.NoValueText + " bob", search.playerId + " " + search.name);
            rig.Requests();
            Assert.IsTrue(rig.Click(rig.List, GUIFriendStateHandler.AddButton, 0), "a row past the list is still the button's click");
            Assert.AreEqual("", rig.Requests());
            Assert.IsFalse(rig.Click(rig.Tabs, "Elsewhere"));
            rig.Friend.OnLeave();
        }
    }

    // The six replies through the connection's events while the screen is entered, none after it left.
    [Test]
    public void RepliesChangeTheListsAndShowTheirLines()
    {
        using (FriendScreenRig rig = new FriendScreenRig(true))
        {
            GameConnection connection = new GameObject("GameConnection").AddComponent<GameConnection>();
            try
            {
                rig.Open();
                rig.Friend.OnEnter(null);
                connection.RaiseLoadPlayerListADone(true, FriendScreenRig.Team(new[] { "f1:1", "f2:1" }, new[] { "a:f1:1001:0:1", "b:f2:1002:0:1" }));
                Assert.AreEqual("f1,f2", FriendScreenRig.Ids(rig.Friend.friends));
                Assert.AreEqual(2, rig.List.scroll.itemCount);
                connection.RaiseLoadPlayerListBDone(true, FriendScreenRig.Team(new[] { "r1:1", "r2:1" }, new[] { "c:r1:1001:0:1", "d:r2:1001:0:1" }));
                connection.RaiseFindPlayerDone(true, null, "r2", 1);
                Assert.AreEqual("f1,f2,r2", FriendScreenRig.Ids(rig.Friend.friends), "an accepted request joins the end");
                Assert.AreEqual("r1", FriendScreenRig.Ids(rig.Friend.requests));
                Assert.AreEqual(3, rig.List.scroll.itemCount, "the shown tab is refreshed");
                Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.140/1", rig.Popups());
                connection.RaiseFindPlayerDone(true, null, "r1", 0);
                Assert.AreEqual("f1,f2,r2|", FriendScreenRig.Ids(rig.Friend.friends) + "|" + FriendScreenRig.Ids(rig.Friend.requests));
                Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.145/1", rig.Popups());
                connection.RaiseFindPlayerDone(false, ServerErrorCodes.ServerCodeE, "r1", 0);
                Assert.AreEqual(GUIFriendStateHandler.TagFriendError + ":16.138/1", rig.Popups());

                connection.RaiseUndoPlayerActionDone(true, null, "f2");
                Assert.AreEqual("f1,r2", FriendScreenRig.Ids(rig.Friend.friends));
                Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.144/1", rig.Popups());
                connection.RaiseUndoPlayerActionDone(false, ServerErrorCodes.ServerCodeC, null);
                connection.RaiseUndoPlayerActionDone(false, null, null);
                Assert.AreEqual(GUIFriendStateHandler.TagFriendError + ":16.143/1," + GUIFriendStateHandler.TagFriendError + ":16.132/1", rig.Popups());

                rig.Click(rig.Tabs, GUIFriendStateHandler.TabSearch);
                connection.RaiseAnswerPlayerDone(true, null, FriendScreenRig.Team(new[] { "s1:1", "s2:1" }, new[] { "e:s1:1001:0:1", "f:s2:1001:0:1" }));
                Assert.AreEqual(2, rig.List.scroll.itemCount);
                connection.RaiseSendPlayerActionDone(true, null, "s2");
                Assert.AreEqual("s1", FriendScreenRig.Ids(rig.Friend.searchResults), "a sent request removes the row");
                Assert.AreEqual(1, rig.List.scroll.itemCount);
                Assert.AreEqual(GUIFriendStateHandler.TagFriendDone + ":16.142/1", rig.Popups());
                string[] codes = { ServerErrorCodes.ServerCodeD, ServerErrorCodes.ServerCodeE, ServerErrorCodes.ServerCodeF, ServerErrorCodes.ServerCodeG, "other" };
                List<string> lines = new List<string>();
                foreach (string code in codes)
                {
                    connection.RaiseSendPlayerActionDone(false, code, null);
                    lines.Add(rig.Popups());
                }
                string error = GUIFriendStateHandler.TagFriendError + ":16.";
                Assert.AreEqual(error + "137/1|" + error + "137/1|" + error + "139/1|" + error + "141/1|" + error + "132/1", string.Join("|", lines.ToArray()));
                connection.RaiseAnswerPlayerDone(false, ServerErrorCodes.ServerCodeC, null);
                Assert.AreEqual(0, rig.Friend.searchResults.Count, "a failed search empties the results");
                Assert.AreEqual(GUIFriendStateHandler.TagSearchError + ":16.137/66", rig.Popups());
                connection.RaiseAnswerPlayerDone(false, "other", null);
                Assert.AreEqual(GUIFriendStateHandler.TagSearchError + ":16.132/66", rig.Popups());

                rig.Friend.OnLeave();
                connection.RaiseLoadPlayerListADone(true, FriendScreenRig.Team(new[] { "z:1" }, new[] { "z1:z:1001:0:1" }));
                Assert.AreEqual("f1,r2", FriendScreenRig.Ids(rig.Friend.friends), "no reply is taken after leaving");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(connection.gameObject);
            }
        }
    }
}
