using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIUpgradeMenuStateHandlerTests
{
    // The character and item buttons open the list in its pick-for-upgrade mode; the third its screen.
    [Test]
    public IEnumerator TheButtonsOpenTheListForCharactersOrItemsAndTheThirdScreen()
    {
        System.Func<GameObject, GUIStateHandler> savedFind = CollectionListRoute.Find;
        using (PlayerRig data = new PlayerRig())
        using (GUIManagerRig gui = new GUIManagerRig(new[] { GUIManagerRig.Panel(GUIUpgradeMenuStateHandler.MenuPanelName, 0, 0, 960, 640) }))
        {
            data.Start();
            List<string> log = new List<string>();
            gui.Holder.active = false;
            EnterLeaveScreen first = gui.Holder.AddComponent<EnterLeaveScreen>();
            EnterLeaveScreen list = gui.Holder.AddComponent<EnterLeaveScreen>();
            EnterLeaveScreen other = gui.Holder.AddComponent<EnterLeaveScreen>();
            first.log = list.log = other.log = log;
            GUIUpgradeMenuStateHandler menu = gui.Holder.AddComponent<GUIUpgradeMenuStateHandler>();
            menu.otherScreen = other;
            GUIMenuRootStateHandler root = gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            root.firstScreen = first;
            gui.Manager.rootHandler = root;
            gui.Holder.active = true;
            try
            {
                CollectionListRoute.Find = owner => owner == gui.Holder ? list : null;
                yield return null;
                root.SetChild(menu, null);
                GUIPanel panel = gui.Manager.FindPanel(GUIUpgradeMenuStateHandler.MenuPanelName);
                string[] keys = { GUIUpgradeStateHandler.CharacterListKey, GUIUpgradeStateHandler.ItemListKey };
                string[] widgets = { GUIUpgradeMenuStateHandler.CharacterWidgetName, GUIUpgradeMenuStateHandler.ItemWidgetName };
                for (int i = 0; i < 2; ++i)
                {
                    list.lastArg = null;
                    root.SetChild(menu, null);
                    Assert.IsTrue(root.OnWidgetClicked(panel, 0, new GUIWidget { name = widgets[i] }), widgets[i]);
                    ListEntryParam p = list.lastArg as ListEntryParam;
                    Assert.IsTrue(root.child == list && p != null && p.key == keys[i] && p.pickForUpgrade, widgets[i]);
                    Assert.IsFalse(p.pickForInsert || p.pickForChoice, widgets[i]);
                }
                root.SetChild(menu, null);
                Assert.IsTrue(menu.OnWidgetClicked(panel, 0, new GUIWidget { name = GUIUpgradeMenuStateHandler.OtherWidgetName }));
                Assert.IsTrue(root.child == other && other.lastArg == null);

                root.SetChild(menu, null);
                Assert.IsFalse(menu.OnWidgetClicked(panel, 0, new GUIWidget { name = "Elsewhere" }));
                Assert.IsFalse(menu.OnWidgetClicked(GUIManagerRig.Panel("Another", 0, 0, 1, 1), 0, new GUIWidget { name = GUIUpgradeMenuStateHandler.ItemWidgetName }));
                Assert.IsTrue(root.child == menu);
                Assert.IsFalse(menu.OnDrawElement(panel, 0, new GUIWidget { name = GUIUpgradeMenuStateHandler.ItemWidgetName }));
                Assert.IsTrue(menu.OnPopupButton("any", 2));
            }
            finally
            {
                CollectionListRoute.Find = savedFind;
            }
        }
    }
}
