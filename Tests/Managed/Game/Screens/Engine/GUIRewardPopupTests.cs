using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIRewardPopupTests
{
    // The pop-up's page: backdrop, a repeated contents list, the received entry and the two buttons
    // (the panel set sizes a button to its 4 x 4 image).
    static GUIOverlay Page(GUIManagerRig rig, out GUIPanel list, out GUIPanel entry)
    {
        GUIOverlay overlay = new GUIOverlay { name = GUIRewardPopup.PageName };
        list = GUIManagerRig.Panel(GUIRewardPopup.ListPanelName, 100, 100, 760, 300,
            GUIManagerRig.Widget(GUIRewardPopup.IconWidgetName, GUIWidgetKind.Custom, 0, 0, 72, 70, 1));
        list.repeated = true;
        list.scroll.stepY = 80;
        entry = GUIManagerRig.Panel(GUIRewardPopup.EntryPanelName, 300, 150, 360, 200,
            GUIManagerRig.Widget(GUIRewardPopup.IconWidgetName, GUIWidgetKind.Custom, 0, 0, 72, 70, 1),
            GUIManagerRig.Widget(GUIRewardPopup.CountWidgetName, GUIWidgetKind.Custom, 100, 0, 100, 30, 0));
        overlay.content = rig.Set(
            GUIManagerRig.Panel(GUIRewardPopup.BackdropPanelName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIBackdrop.WidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 1)),
            list, entry,
            GUIManagerRig.Panel(GUIRewardPopup.ButtonsPanelName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIRewardPopup.ConfirmWidgetName, GUIWidgetKind.Button, 100, 500, 120, 60),
                GUIManagerRig.Widget(GUIRewardPopup.CloseWidgetName, GUIWidgetKind.Button, 700, 500, 120, 60)));
        return overlay;
    }

    static ItemCharSupporterInfo Item(int template)
    {
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithItem(InvItemData.CreateCopy(Records.ItemDefinition(template, 1, 2, Records.Bonus(0, 3)), 1, 0));
        return info;
    }

    [Test]
    public IEnumerator TheConfirmButtonCallsTheBuyerBackOnceAndNoEntryCloses()
    {
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIPanel list, entry;
            GUIOverlay overlay = Page(rig, out list, out entry);
            rig.Manager.overlays = new[] { overlay };
            GUIRewardPopup popup = GUIStateHandler.GetOrAddHandler<GUIRewardPopup>(rig.Holder);
            Assert.IsTrue(GUIRewardPopup.GetInstance() == popup);
            ForwardingRoot root = rig.Holder.AddComponent<ForwardingRoot>();
            root.overlays = new GUIStateHandler[] { popup };
            rig.Manager.rootHandler = root;
            foreach (object step in rig.Run())
                yield return step;

            object cell = new object();
            List<string> calls = new List<string>();
            List<ItemCharSupporterInfo> contents = new List<ItemCharSupporterInfo> { Item(4001), Item(4002) };
            popup.ShowList(cell, contents, (c, confirmed) => calls.Add((c == cell) + " " + confirmed));
            contents.Clear();
            Assert.IsTrue(popup.IsOpen && overlay.active && rig.Manager.modal);
            Assert.AreEqual(2, list.scroll.itemCount, "the list is the contents as handed over");
            Assert.IsFalse(entry.visible, "nothing received yet");

            rig.Driver.Click(101, 501);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual("True True", string.Join("|", calls.ToArray()));
            Assert.IsFalse(popup.IsOpen || overlay.active || rig.Manager.modal, "confirming closes");

            popup.ShowList(cell, null, (c, confirmed) => calls.Add("again"));
            Assert.AreEqual(0, list.scroll.itemCount);
            ItemCharSupporterInfo received = Item(4003);
            popup.ShowEntry(received, 3);
            Assert.IsTrue(entry.visible && popup.Entry == received && popup.Count == 3);
            yield return null;
            yield return null;
            popup.ShowEntry(new ItemCharSupporterInfo(), 1);
            Assert.IsFalse(popup.IsOpen || overlay.active || rig.Manager.modal, "an empty entry closes");
            Assert.IsNull(popup.Entry);

            popup.ShowList(cell, contents, (c, confirmed) => calls.Add("late"));
            popup.ShowEntry(null, 1);
            Assert.IsFalse(popup.IsOpen || rig.Manager.modal);
            rig.Driver.Click(101, 501);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual("True True", string.Join("|", calls.ToArray()), "a closed pop-up calls nobody");
        }
    }

    // Without its page the pop-up never turns the modal flag on, which would lock the menu.
    [Test]
    public void WithoutItsPageNothingOpens()
    {
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIRewardPopup popup = GUIStateHandler.GetOrAddHandler<GUIRewardPopup>(rig.Holder);
            popup.ShowList(new object(), new List<ItemCharSupporterInfo>(), (c, confirmed) => { });
            Assert.IsFalse(popup.IsOpen || rig.Manager.modal);
        }
    }

    // With no display of its own the shop shows a package's contents in the menu's pop-up, found on
    // the menu's object, and the purchase failure closes it.
    [Test]
    public void TheFriendShopOpensTheMenusPopup()
    {
        using (FriendScreenRig rig = new FriendScreenRig(true))
        {
            GUIPanel list, entry;
            GUIOverlay overlay = Page(rig.Gui, out list, out entry);
            rig.Gui.Manager.overlays = new[] { overlay };
            rig.Open();
            rig.Friend.OnEnter(null);
            rig.Start.Player.friendPoints = 100;
            GUIRewardPopup popup = rig.Screen<GUIRewardPopup>();
            GameItemmallData.Data product = new GameItemmallData.Data();
            product.Identifier = "b";
            product.GrantKind = GUIFriendStateHandler.FriendShopKind;
            product.Price1 = 30;
            product.BundleId = 4;
            product.SaleStart = DateTime.Now.AddHours(-1);
            product.SaleEnd = DateTime.Now.AddHours(2);
            rig.Friend.OnShopProductsLoaded(true, new GameItemmallData { list = new List<GameItemmallData.Data> { product } });
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabShop);
            rig.Requests();
            rig.Friend.BeginPurchase(rig.Friend.shopSlots[0], true);
            Assert.AreEqual("BuyItemMallItemCommand", rig.Requests());
            Assert.IsTrue(popup.IsOpen && overlay.active && rig.Gui.Manager.modal, "the package shows as it is bought");
            rig.Friend.OnPurchaseDone(false, "x", null);
            Assert.IsFalse(popup.IsOpen || overlay.active, "a failed purchase closes the presentation");
            Assert.AreEqual(GUIFriendStateHandler.TagShopBuy + ":16.131/1", rig.Popups());
        }
    }
}
