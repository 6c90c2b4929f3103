using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The inventory in server mode against the local game server, through the real connection and
// mediator over the real player state: a discard and a team change go out as requests, and only
// the server's replies change the player state and the list.
[TestFixture]
public class GUIInventoryServerTests
{
    const int FrameLimit = 1200;

    static GameServerPeer.Received Last(string request)
    {
        GameServerPeer.Received found = null;
        foreach (GameServerPeer.Received r in GameServerPeer.Log())
            if (r.Request == request)
                found = r;
        Assert.IsNotNull(found, "the server got " + request);
        Assert.AreEqual("", found.Problems, request + " was sound");
        return found;
    }

    static IEnumerable Drain(GameMediator mediator)
    {
        for (int frames = 0; mediator.requestQueue.Count > 0; frames++)
        {
            Assert.IsTrue(frames < FrameLimit, "the request did not end");
            yield return null;
        }
    }

    [Test]
    public IEnumerator ADiscardAndATeamChangeWaitForTheServer()
    {
        bool savedServer = GameAssets.UseServer;
        using (PlayerRig player = new PlayerRig())
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            GameDataManager manager = player.Start(m => m.loadOnStart = false);
            GUIPanel list = GUIManagerRig.Panel(GUIInventoryStateHandler.ListPanelName, 0, 100, 960, 200,
                GUIManagerRig.Widget(GUIInventoryStateHandler.FrameWidgetName, GUIWidgetKind.Custom, 0, 0, 450, 90));
            list.repeated = true;
            list.scroll.vertical = true;
            list.scroll.stepY = 100;
            GUIManagerRig gui = new GUIManagerRig(new[] { GUIManagerRig.Panel(GUIInventoryStateHandler.TabPanelName, 0, 0, 960, 100), list });
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            GameObject screens = new GameObject("Menu");
            int saves = 0;
            try
            {
                gui.Holder.AddComponent<GUIPopupQueue>();
                GameAssets.UseServer = true;
                PlayerSaveFile.BeforeReplace = () => ++saves;
                yield return null;
                GUIInventoryStateHandler inventory = GUIStateHandler.GetOrAddHandler<GUIInventoryStateHandler>(screens);
                CharAttrib a = manager.CreateCharacter(player.Hero, 1, 1, false);
                CharAttrib b = manager.CreateCharacter(player.Mage, 1, 1, false);
                CharAttrib c = manager.CreateCharacter(player.Mage, 1, 1, false);
                InvItemData armor = InvItemData.CreateCopy(player.Armor, 1, 0);
                armor.uid = (++InvItemData.nextUid).ToString();
                manager.items.Add(armor);
                InvItemData spare = InvItemData.CreateCopy(player.Armor, 1, 0);
                spare.uid = (++InvItemData.nextUid).ToString();
                manager.items.Add(spare);
                InvItemData ignored;
                Assert.IsTrue(a.CanUse(armor, -1, out ignored, true, true) >= 0, "a wears the armour");
                manager.teamMembers = new List<string> { a.uid, c.uid };

                // A discard: the request names the item and its table id; the reply removes it and
                // the list follows.
                inventory.OnEnter(null);
                inventory.SelectTab(4, true, false);
                Assert.AreEqual(2, inventory.entries.Count);
                InventoryEntry entry = inventory.entries.Find(e => ReferenceEquals(e.item, spare));
                inventory.AskDiscard(entry);
                Assert.IsTrue(inventory.OnPopupResult(GUIInventoryStateHandler.ItemDiscardTag, 1));
                Assert.IsTrue(manager.items.Contains(spare), "nothing removed before the reply");
                foreach (object step in Drain(mediator))
                    yield return step;
                GameServerPeer.Received discard = Last("RemoveItem");
                Assert.AreEqual(spare.uid, discard.Value("f05"));
                Assert.AreEqual(player.Armor.GetId().ToString(System.Globalization.CultureInfo.InvariantCulture), discard.Value("f06"));
                Assert.IsFalse(manager.items.Contains(spare), "the reply removed it");
                Assert.AreEqual(1, inventory.entries.Count, "the list was built again");
                Assert.IsTrue(ReferenceEquals(armor, inventory.entries[0].item));

                // A team change: b replaces a in a's slot, c keeps its own; the reply makes it the
                // team and takes a's gear off.
                inventory.OnLeave();
                inventory.OnEnter(new ListEntryParam { key = GUIInventoryStateHandler.CharacterSlotMode, entry = Info(a),
                                                       origin = GUIInventoryStateHandler.CharacterSlotNames[0], browse = true });
                InventoryEntry bEntry = inventory.entries.Find(e => ReferenceEquals(e.character, b));
                Assert.IsTrue(bEntry != null && bEntry.canAssign);
                inventory.Assign(bEntry);
                Assert.AreEqual(a.uid + " " + c.uid, string.Join(" ", manager.teamMembers.ToArray()), "unchanged before the reply");
                foreach (object step in Drain(mediator))
                    yield return step;
                GameServerPeer.Received team = Last("SetCharacterSlots");
                Assert.AreEqual(b.uid, team.Value("f11"));
                Assert.AreEqual(player.Mage.GetId().ToString(System.Globalization.CultureInfo.InvariantCulture), team.Value("f12"));
                Assert.AreEqual(c.uid, team.Value("f13"));
                Assert.AreEqual(ServerTexts.NoChange, team.Value("f15"), "the third slot stays empty");
                Assert.AreEqual(b.uid, manager.teamMembers[0]);
                Assert.AreEqual(c.uid, manager.teamMembers[1]);
                Assert.IsFalse(manager.IsInTeam(a.uid));
                Assert.IsFalse(a.IsEquipped(armor), "the old member's gear is off");
                Assert.AreEqual(0, saves, "server mode leaves saving to the session");
            }
            finally
            {
                GameAssets.UseServer = savedServer;
                PlayerSaveFile.BeforeReplace = null;
                VornaEngine.Object.DestroyImmediate(screens);
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
                gui.Dispose();
            }
        }
    }

    static ItemCharSupporterInfo Info(CharAttrib c)
    {
        ItemCharSupporterInfo i = new ItemCharSupporterInfo();
        i.InitWithCharacter(c);
        return i;
    }
}
