using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIPopupTests
{
    // An owned item of a definition with that type, category, sub-category and grade, at a star level.
    static ItemCharSupporterInfo Item(int id, int type, int category, int subCategory, int grade = 0, int stars = 0)
    {
        ItemDataTable definition = Records.ItemDefinition(id, type, category);
        definition.sortValue2 = subCategory;
        definition.sortValue = grade;
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithItem(InvItemData.CreateCopy(definition, 1, stars));
        return info;
    }

    static string Ids(List<ItemCharSupporterInfo> list)
    {
        List<string> ids = new List<string>();
        foreach (ItemCharSupporterInfo e in list)
            ids.Add(e.GetId().ToString(System.Globalization.CultureInfo.InvariantCulture));
        return string.Join(" ", ids.ToArray());
    }

    static GUIWidget Named(string name)
    {
        return GUIManagerRig.Widget(name, GUIWidgetKind.Custom, 0, 0, 10, 10, 0);
    }

    static void Click(GUIPopup popup, string widget)
    {
        Assert.IsTrue(popup.OnWidgetClicked(GUIManagerRig.Panel(GUIPopup.PanelName, 0, 0, 1, 1), 0, Named(widget)), widget);
    }

    // The first key is 0, so a first open with key 0 copies nothing and keeps every toggle off; an
    // empty result still reaches the opener.
    [Test]
    public void AFirstOpenWithKeyZeroCopiesNothing()
    {
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIPopup popup = GUIStateHandler.GetOrAddHandler<GUIPopup>(rig.Holder);
            List<ItemCharSupporterInfo> got = null;
            popup.Open(2, 0, new List<ItemCharSupporterInfo> { Item(4001, 1, 1, 1) }, r => got = r);
            Assert.AreEqual(0, popup.sourceList.Count);
            Click(popup, GUIPopup.ApplyWidgetName);
            Assert.IsTrue(got != null && got.Count == 0);
            Assert.IsFalse(rig.Manager.modal, "applied and closed");
        }
    }

    // The same key keeps the filters and the earlier copy; mode 2 shows only sub-categories of its
    // table whose toggle is on.
    [Test]
    public void TheSameKeyKeepsTheFiltersAndTheCopy()
    {
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIPopup popup = GUIStateHandler.GetOrAddHandler<GUIPopup>(rig.Holder);
            List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>
            {
                Item(4001, 2, 1, 1), Item(4002, 2, 1, 2), Item(4003, 2, 1, 9), Item(4004, 2, 2, 1),
            };
            List<ItemCharSupporterInfo> got = null;
            popup.Open(2, 7, list, r => got = r);
            Assert.IsTrue(rig.Manager.modal);
            Click(popup, GUIPopup.SubTypePrefix + "1");
            popup.Open(2, 7, new List<ItemCharSupporterInfo> { Item(4005, 2, 1, 1) }, r => got = r);
            Assert.AreEqual(4, popup.sourceList.Count, "the earlier copy");
            Assert.IsFalse(popup.subTypeFlags[1]);
            Click(popup, GUIPopup.ApplyWidgetName);
            Assert.AreEqual("4001", Ids(got));
            popup.Open(2, 8, list, r => got = r);
            Assert.IsTrue(popup.subTypeFlags[1], "a new key resets");
        }
    }

    // Grade 5 goes by the fifth toggle; a category outside a mode's group always passes; modes 4 and
    // 5 take items only.
    [Test]
    public void TheGradeAndCategoryRules()
    {
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIPopup popup = GUIStateHandler.GetOrAddHandler<GUIPopup>(rig.Holder);
            List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>
            {
                Item(4001, 1, 2, 0, 5), Item(4002, 1, 3, 0, 3), Item(4003, 1, 9, 0, 0, 2), Item(4004, 2, 2, 0), Item(4005, 1, 4, 0, 1, 1),
            };
            popup.Open(3, 1, list, null);
            Click(popup, GUIPopup.GradePrefix + "4");
            Click(popup, GUIPopup.GroupAPrefix + "1");
            Click(popup, GUIPopup.StarPrefix + "1");
            popup.ApplyFilters();
            Assert.AreEqual("4003", Ids(popup.resultList), "grade 5 off, category 3 off, star 1 off, type 2 dropped, category 9 kept");
            Click(popup, GUIPopup.CloseWidgetName);
            Assert.IsFalse(rig.Manager.modal);
            Assert.IsFalse(popup.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, Named(GUIPopup.ApplyWidgetName)));
            Assert.IsFalse(popup.OnWidgetClicked(GUIManagerRig.Panel(GUIPopup.PanelName, 0, 0, 1, 1), 0, Named(GUIPopup.GradePrefix + "5")));
        }
    }

    // The order index picks the list's ordering; one outside 0..5 leaves the filtered order.
    [Test]
    public void TheOrderSortsTheResult()
    {
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIPopup popup = GUIStateHandler.GetOrAddHandler<GUIPopup>(rig.Holder);
            List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>
            {
                Item(4003, 1, 2, 0, 1, 0), Item(4001, 1, 2, 0, 1, 2), Item(4002, 1, 2, 0, 1, 1),
            };
            popup.Open(1, 1, list, null);
            popup.orderIndex = 2;
            popup.ApplyFilters();
            Assert.AreEqual("4001 4002 4003", Ids(popup.resultList), "star level descending");
            popup.orderIndex = 3;
            popup.ApplyFilters();
            Assert.AreEqual("4003 4002 4001", Ids(popup.resultList));
            popup.orderIndex = 6;
            popup.ApplyFilters();
            Assert.AreEqual("4003 4001 4002", Ids(popup.resultList), "unsorted");
            Click(popup, GUIPopup.OrderHeaderWidgetName);
            Assert.IsTrue(popup.orderListOpen);
        }
    }
}
