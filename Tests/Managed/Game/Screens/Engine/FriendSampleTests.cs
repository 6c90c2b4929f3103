using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's menu scene (level 6 of the sample's data run) with the friend screens: each
// page shows its marker, and every widget the layout gives them is drawn by the screen exactly
// when it is of a drawn kind, the rest left to the GUI manager; the reward pop-up opens over it.
[TestFixture]
public class FriendSampleTests
{
    static bool Drawn(GUIWidgetKind kind)
    {
        return kind == GUIWidgetKind.Custom || kind == GUIWidgetKind.CustomButton || kind == GUIWidgetKind.Custom2;
    }

    [Test]
    public IEnumerator TheFriendPagesMatchTheirScreens()
    {
        return SampleMenuScene.Run(Steps);
    }

    static IEnumerator Steps(GUIMenuRootStateHandler menu)
    {
        GUIManager manager = GUIManager.GetInstance();
        GUIStateHandler[] screens = {
            menu.GetComponent<GUIFriendStateHandler>(), menu.GetComponent<GUIAddFriendStateHandler>(),
            menu.GetComponent<GUIAllySelectStateHandler>(), menu.GetComponent<GUIPackageContentsStateHandler>() };
        string[][] panels = {
            new[] { "FriendTabs", "FriendSearchBar", "FriendList" }, new[] { "AddFriendHeader", "AddFriendEntry" },
            new[] { "AllyHeader", "AllyList" }, new[] { "PackageMain", "PackageGrid" } };
        // One row to draw: a player with a leader.
        PlayerEntry entry = new PlayerEntry { id = "p1", name = "Aria", title = "t" };
        entry.leader = new ItemCharSupporterInfo();
        DataTableSet characters = null;
        for (int i = 0; i < 100 && characters == null; i++)
        {
            characters = VornaEngine.Object.FindObjectOfType(typeof(DataTableSet)) as DataTableSet;
            yield return null;
        }
        Assert.IsNotNull(characters, "the sample's characters");
        entry.leader.InitWithCharacter(CharAttrib.CreateSnapshot(characters.LocateEntry(1001), 1));
        List<string> wrong = new List<string>();
        GUIPassProbe probe = menu.gameObject.AddComponent<GUIPassProbe>();
        for (int s = 0; s < screens.Length; s++)
        {
            GUIStateHandler screen = screens[s];
            Assert.IsNotNull(screen, "screen " + s);
            menu.SetChild(screen, null);
            Assert.IsTrue(SampleDrive.PageUp(screen.GetPageName()), screen.GetPageName());
            GUIFriendStateHandler friend = screen as GUIFriendStateHandler;
            if (friend != null)
            {
                friend.friends.Add(entry);
                friend.ShowTab(0, true);
                Assert.IsFalse(manager.FindPanel("FriendShop").visible, "the shop only on its tab");
            }
            GUIAddFriendStateHandler add = screen as GUIAddFriendStateHandler;
            if (add != null)
                add.found.Add(entry);
            GUIAllySelectStateHandler ally = screen as GUIAllySelectStateHandler;
            if (ally != null)
                ally.allies.Add(entry);
            foreach (string name in panels[s])
            {
                GUIPanel panel = manager.FindPanel(name);
                Assert.IsNotNull(panel, name);
                foreach (GUIWidget w in panel.widgets)
                {
                    GUIWidget widget = w;
                    probe.Add(() =>
                    {
                        if (screen.OnDrawElement(panel, 0, widget) != Drawn(widget.kind))
                            wrong.Add(panel.name + "/" + widget.name + " kind " + widget.kind);
                    });
                }
            }
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 200, "no GUI pass");
                yield return null;
            }
        }
        Assert.AreEqual("", string.Join(", ", wrong.ToArray()));

        // The reward pop-up is the menu root's, and its page an overlay of the menu drawn without fault.
        GUIRewardPopup rewards = menu.GetComponent<GUIRewardPopup>();
        Assert.IsTrue(rewards != null && menu.rewardPopup == rewards && GUIRewardPopup.GetInstance() == rewards);
        rewards.ShowList(new object(), new List<ItemCharSupporterInfo> { entry.leader, entry.leader }, (c, confirmed) => { });
        GUIOverlay overlay = manager.FindOverlay(GUIRewardPopup.PageName);
        Assert.IsTrue(rewards.IsOpen && overlay != null && overlay.active && manager.modal);
        yield return null;
        yield return null;
        rewards.ShowEntry(entry.leader, 2);
        yield return null;
        yield return null;
        rewards.ShowEntry(null, 1);
        Assert.IsFalse(rewards.IsOpen || overlay.active || manager.modal);
    }
}
