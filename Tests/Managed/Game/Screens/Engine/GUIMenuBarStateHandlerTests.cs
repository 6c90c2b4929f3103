using System.Collections;
using VornaEngine;
using VornaTest;

// The menu bar under the real menu root.
[TestFixture]
public class GUIMenuBarStateHandlerTests
{
    static void Near(float expected, float actual)
    {
        Assert.IsTrue(System.Math.Abs(expected - actual) < 1e-3f, "expected " + expected + ", got " + actual);
    }

    sealed class BarRig : System.IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIManagerRig Gui;
        public readonly GUIMenuRootStateHandler Root;
        public readonly GUIMenuBarStateHandler Bar;
        public readonly GUIHomeStateHandler Home;
        public readonly EnterLeaveScreen Other, Shop;
        public readonly GUIPanel Group;
        readonly bool m_Switch = GameAssets.MenuSwitch5;

        public BarRig()
        {
            Data.Start();
            Group = GUIManagerRig.Panel(GUIMenuBarStateHandler.GroupName, 0, 0, 960, 80,
                                        GUIManagerRig.Widget(GUIMenuBarStateHandler.HomeWidgetName, GUIWidgetKind.Button, 0, 0, 40, 40),
                                        GUIManagerRig.Widget(GUIMenuBarStateHandler.OtherWidgetName, GUIWidgetKind.Button, 0, 0, 40, 40),
                                        GUIManagerRig.Widget(GUIMenuBarStateHandler.NavigationWidgetPrefix + "0", GUIWidgetKind.Button, 40, 0, 40, 40),
                                        GUIManagerRig.Widget(GUIMenuBarStateHandler.NavigationWidgetPrefix + "3", GUIWidgetKind.Button, 80, 0, 40, 40),
                                        GUIManagerRig.Widget(GUIMenuBarStateHandler.NavigationWidgetPrefix + GUIMenuBarStateHandler.GuardedEntry,
                                                             GUIWidgetKind.Button, 120, 0, 40, 40));
            Gui = new GUIManagerRig(new[] { Group }, null, new[] { new GUIOverlay { name = GUIManager.ShortfallOverlayName } });
            Gui.Holder.active = false;
            Gui.Holder.AddComponent<GUIPopupQueue>();
            Home = Gui.Holder.AddComponent<GUIHomeStateHandler>();
            Bar = Gui.Holder.AddComponent<GUIMenuBarStateHandler>();
            Other = Gui.Holder.AddComponent<EnterLeaveScreen>();
            Other.label = "other";
            Shop = Gui.Holder.AddComponent<EnterLeaveScreen>();
            Shop.label = "shop";
            Bar.screens[0] = Home;
            Bar.screens[3] = Shop;
            Bar.screens[GUIMenuBarStateHandler.GuardedEntry] = Other;
            Root = Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            Root.firstScreen = Home;
            Gui.Manager.rootHandler = Root;
            Gui.Holder.active = true;
        }

        public bool Click(string name)
        {
            return Bar.OnWidgetClicked(Group, 0, Gui.Manager.FindWidget(Group, name));
        }

        public void Dispose()
        {
            GameAssets.MenuSwitch5 = m_Switch;
            Gui.Dispose();
            Texts.Dispose();
            Data.Dispose();
        }
    }

    // The entries switch the root; the home button shows only away from home; the entry the login
    // reply switched off posts its message and changes nothing.
    [Test]
    public IEnumerator TheEntriesSwitchTheMenu()
    {
        using (BarRig rig = new BarRig())
        {
            yield return null;
            yield return null;
            Assert.IsTrue(rig.Root.child == rig.Home);
            Assert.IsTrue(!rig.Bar.homeWidget.visible && rig.Bar.otherWidget.visible);
            Assert.IsTrue(rig.Click(GUIMenuBarStateHandler.NavigationWidgetPrefix + "3"));
            ScreenKeyParam key = rig.Shop.lastArg as ScreenKeyParam;
            Assert.IsTrue(rig.Root.child == rig.Shop && key != null && key.key == GUIMenuBarStateHandler.FirstKey);
            yield return null;
            Assert.IsTrue(rig.Bar.homeWidget.visible && !rig.Bar.otherWidget.visible);

            GameAssets.MenuSwitch5 = false;
            Assert.IsTrue(rig.Click(GUIMenuBarStateHandler.NavigationWidgetPrefix + GUIMenuBarStateHandler.GuardedEntry));
            Assert.IsTrue(rig.Root.child == rig.Shop);
            PopupRequest head = rig.Root.popupQueue.GetHead();
            Assert.AreEqual(GUIMenuBarStateHandler.SwitchedOffTag + " 16.16", head.tag + " " + head.text);
            GameAssets.MenuSwitch5 = true;
            Assert.IsTrue(rig.Click(GUIMenuBarStateHandler.NavigationWidgetPrefix + GUIMenuBarStateHandler.GuardedEntry));
            Assert.IsTrue(rig.Root.child == rig.Other && rig.Other.lastArg == null);
            Assert.IsTrue(rig.Click(GUIMenuBarStateHandler.NavigationWidgetPrefix + "0"));
            Assert.IsTrue(rig.Root.child == rig.Home);
            Assert.IsFalse(rig.Click(GUIMenuBarStateHandler.HomeWidgetName));
            Assert.IsFalse(rig.Bar.OnWidgetClicked(GUIManagerRig.Panel("Other", 0, 0, 1, 1), 0, rig.Group.widgets[2]));
        }
    }

    [Test]
    public void NavigationNamesAreReadStrictly()
    {
        string[] names = { "Nav0", "Nav14", "Nav15", "Nav", "Nav-1", "Nav 2", "Home", null, "Nav07" };
        int[] entries = { 0, 14, -1, -1, -1, -1, -1, -1, 7 };
        for (int i = 0; i < names.Length; ++i)
            Assert.AreEqual(entries[i], GUIMenuBarStateHandler.EntryOf(names[i]), names[i] ?? "null");
    }

    // Half a turn at one second, back where it started at two.
    [Test]
    public void ThePictureTurnsHalfATurnPerSecond()
    {
        Rect r = new Rect(100, 50, 40, 20);
        Vector3 corner = new Vector3(100, 50, 0);
        Vector3 half = GUIMenuBarStateHandler.TurnAbout(r, 1.0f).MultiplyPoint(corner);
        Near(140f, half.x);
        Near(70f, half.y);
        Vector3 whole = GUIMenuBarStateHandler.TurnAbout(r, 2.0f).MultiplyPoint(corner);
        Near(100f, whole.x);
        Near(50f, whole.y);
        Vector3 quarter = GUIMenuBarStateHandler.TurnAbout(r, 0.5f).MultiplyPoint(new Vector3(140, 60, 0));
        Near(120f, quarter.x);
        Near(80f, quarter.y);
    }

    // Shown at once on the first draw, for one second; then hidden for the pause; then again.
    [Test]
    public void TheMarkerBlinks()
    {
        GameObject holder = new GameObject("Bar");
        try
        {
            GUIMenuBarStateHandler bar = holder.AddComponent<GUIMenuBarStateHandler>();
            Rect r = new Rect(0, 0, 4, 4);
            Assert.IsTrue(bar.DrawBlink(r, null, 10.0f), "at once");
            bar.UpdateBlink(10.9f);
            Assert.IsTrue(bar.DrawBlink(r, null, 10.9f));
            bar.UpdateBlink(11.0f);
            Assert.IsFalse(bar.DrawBlink(r, null, 11.0f));
            Assert.IsFalse(bar.DrawBlink(r, null, 11.39f));
            bar.UpdateBlink(11.39f);
            Assert.IsTrue(bar.DrawBlink(r, null, 11.41f));
            Near(11.41f, bar.blinkAt);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
