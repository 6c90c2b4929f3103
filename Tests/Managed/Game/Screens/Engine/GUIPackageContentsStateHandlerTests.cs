using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The package contents screen under a menu root, its cards recorded by a team screen.
[TestFixture]
public class GUIPackageContentsStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIManagerRig Gui;
        public readonly GameObject Screens = new GameObject("Screens");
        public readonly GUIMenuRootStateHandler Menu;
        public readonly RecordingTeamScreen Team;
        public readonly GUIPackageContentsStateHandler Package;
        public readonly GUIPanel Main, Grid;
        public readonly List<string> Calls = new List<string>();
        readonly bool m_UseServer = GameAssets.UseServer;

        public Rig()
        {
            Data.Start();
            GameAssets.UseServer = false;
            Main = GUIManagerRig.Panel(GUIPackageContentsStateHandler.MainPanel, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIPackageContentsStateHandler.ConfirmWidget, GUIWidgetKind.Button, 0, 0, 60, 30),
                GUIManagerRig.Widget(GUIPackageContentsStateHandler.ConfirmAltWidget, GUIWidgetKind.Button, 0, 0, 60, 30),
                GUIManagerRig.Widget(GUIPackageContentsStateHandler.DetailWidget, GUIWidgetKind.Image, 600, 100, 300, 400));
            Grid = GUIManagerRig.Panel(GUIPackageContentsStateHandler.GridPanel, 0, 100, 560, 400,
                GUIManagerRig.Widget(GUIPackageContentsStateHandler.GridWidget, GUIWidgetKind.Image, 0, 100, 560, 400, 4));
            Gui = new GUIManagerRig(new[] { Main, Grid });
            Screens.active = false;
            Menu = Screens.AddComponent<GUIMenuRootStateHandler>();
            Team = Screens.AddComponent<RecordingTeamScreen>();
            Screens.active = true;
            Team.OnInit();
            Package = GUIStateHandler.GetOrAddHandler<GUIPackageContentsStateHandler>(Screens);
        }

        public List<ItemCharSupporterInfo> Contents(int count)
        {
            List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>();
            for (int i = 0; i < count; i++)
            {
                ItemCharSupporterInfo info = new ItemCharSupporterInfo();
                info.InitWithCharacter(CharAttrib.CreateSnapshot(i % 2 == 0 ? Data.Hero : Data.Mage, 1));
                list.Add(info);
            }
            return list;
        }

        public PackageViewRequest Request(string mode, int count)
        {
            PackageViewRequest r = new PackageViewRequest();
            r.mode = mode;
            GUIShangChengStateHandler.ItemmallSlot slot = new GUIShangChengStateHandler.ItemmallSlot();
            slot.data = new GameItemmallData.Data { Title = "Pack" };
            r.source = slot;
            r.contents = Contents(count);
            r.onConfirm = (package, confirmed) => Calls.Add("confirm " + ((GUIShangChengStateHandler.ItemmallSlot)package).data.Title + " " + confirmed);
            r.onResult = (ok, text, purchase) => Calls.Add("result " + ok);
            return r;
        }

        public bool Click(string widget)
        {
            return Package.OnWidgetClicked(Main, 0, GUIManagerRig.Widget(widget, GUIWidgetKind.Button, 0, 0, 10, 10));
        }

        public void Dispose()
        {
            GameAssets.UseServer = m_UseServer;
            VornaEngine.Object.DestroyImmediate(Screens);
            Texts.Dispose();
            Gui.Dispose();
            Data.Dispose();
        }
    }

    [Test]
    public void TheGridHasSevenColumnsAndAtLeastFiveRows()
    {
        int[] counts = { 0, 7, 35, 36, 70, 71 };
        int[] rows = { 5, 5, 5, 6, 10, 11 };
        for (int i = 0; i < counts.Length; i++)
            Assert.AreEqual(rows[i], GUIPackageContentsStateHandler.GridRows(counts[i]), counts[i] + " entries");
    }

    // The request kind picks the confirm button; both hand the package back unconfirmed.
    [Test]
    public void ConfirmHandsThePackageBackAndBackFollowsTheMode()
    {
        using (Rig rig = new Rig())
        {
            rig.Menu.SetChild(rig.Package, rig.Request(GUIFriendStateHandler.PageName, 3));
            Assert.IsTrue(rig.Main.widgets[0].visible && !rig.Main.widgets[1].visible);
            Assert.AreEqual("Pack", ((GameItemmallData.Data)rig.Package.packageEntry).Title, "the package's product entry");
            Assert.IsTrue(rig.Package.contents[0] == rig.Package.selected, "the first entry is selected");
            Assert.IsTrue(rig.Click(GUIPackageContentsStateHandler.ConfirmWidget));
            Assert.AreEqual("confirm Pack False", string.Join("|", rig.Calls.ToArray()));
            Assert.IsFalse(rig.Click("Other"));

            Assert.IsTrue(rig.Click(GUIPackageContentsStateHandler.BackWidget));
            Assert.IsTrue(rig.Menu.child is GUIFriendStateHandler, "FriendPage returns to the friend screen");

            PackageViewRequestAlt alt = new PackageViewRequestAlt();
            alt.mode = "Elsewhere";
            rig.Menu.SetChild(rig.Package, alt);
            Assert.IsTrue(!rig.Main.widgets[0].visible && rig.Main.widgets[1].visible);
            Assert.IsTrue(rig.Click(GUIPackageContentsStateHandler.ConfirmAltWidget), "no callback: nothing called");
            Assert.IsTrue(rig.Click(GUIPackageContentsStateHandler.BackWidget));
            Assert.IsTrue(rig.Package == rig.Menu.child, "an unknown mode stays");

            // Neither request: the old contents and kind stay.
            rig.Package.OnEnter("nothing");
            Assert.IsTrue(!rig.Main.widgets[0].visible && rig.Main.widgets[1].visible);
            Assert.AreEqual("Elsewhere", rig.Package.mode);
        }
    }

    [Test]
    public void OfflineNoRelayReachesTheOpener()
    {
        using (Rig rig = new Rig())
        {
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            try
            {
                rig.Menu.SetChild(rig.Package, rig.Request(GUIFriendStateHandler.PageName, 1));
                MediatorNotices.Purchase(mediator, true, null, null);
                Assert.AreEqual(0, rig.Calls.Count);
                rig.Package.OnLeave();
                GameAssets.UseServer = true;
                rig.Menu.SetChild(rig.Package, rig.Request(GUIFriendStateHandler.PageName, 1));
                MediatorNotices.Purchase(mediator, true, null, null);
                Assert.AreEqual("result True", string.Join("|", rig.Calls.ToArray()));
                rig.Package.OnLeave();
                MediatorNotices.Purchase(mediator, false, null, null);
                Assert.AreEqual(1, rig.Calls.Count, "left: no relay");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }

    [Test]
    public void TheThumbStaysInPlaceWhileTheGridFits()
    {
        using (Rig rig = new Rig())
        {
            Texture2D thumb = GUIManagerRig.Picture(10, 30);
            Rect r = new Rect(900, 100, 10, 30);
            rig.Package.maxScroll = 0f;
            rig.Package.scroll = new Vector2(0, 50);
            Assert.AreEqual(100f, rig.Package.ThumbRect(r, thumb).y);
            rig.Package.maxScroll = 400f;
            rig.Package.scroll = new Vector2(0, 20);
            Assert.AreEqual(100f, rig.Package.ThumbRect(r, thumb).y, "never above its place");
            rig.Package.scroll = new Vector2(0, 100.5f);
            Assert.AreEqual(175f, rig.Package.ThumbRect(r, thumb).y, "100.5 / 400 * 419 - 30 = 75.28, truncated");
        }
    }

    // A tap on the detail box turns the card over; entering again shows the compact one.
    [Test]
    public IEnumerator ADetailTapTogglesTheCard()
    {
        using (Rig rig = new Rig())
        {
            rig.Menu.SetChild(rig.Package, rig.Request(GUIFriendStateHandler.PageName, 2));
            GUIPassProbe probe = Records.Component<GUIPassProbe>("Probe");
            GUIWidget detail = rig.Main.widgets[2];
            probe.Add(() => GUIPassProbe.Pointer(EventType.MouseDown, 700, 200, () => rig.Package.OnDrawElement(rig.Main, 0, detail)));
            probe.Add(() => GUIPassProbe.Pointer(EventType.MouseUp, 700, 200, () => rig.Package.OnDrawElement(rig.Main, 0, detail)));
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.IsFalse(rig.Package.compact, "the full card after a tap");
            rig.Team.Drawn.Clear();
            probe.Add(() => rig.Package.OnDrawElement(rig.Main, 0, detail));
            for (int frames = 0; !probe.Idle; frames++)
                yield return null;
            Assert.AreEqual(1, rig.Team.Drawn.FindAll(d => d.StartsWith("character") && d.Contains(" False ")).Count, string.Join("|", rig.Team.Drawn.ToArray()));
            rig.Menu.SetChild(rig.Package, rig.Request(GUIFriendStateHandler.PageName, 2));
            Assert.IsTrue(rig.Package.compact, "re-entry shows the compact card");
        }
    }
}
