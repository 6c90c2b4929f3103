using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIMenuRootStateHandlerTests
{
    sealed class MenuRig : System.IDisposable
    {
        public readonly GUIManagerRig Gui;
        public readonly GUIMenuRootStateHandler Root;
        public readonly EnterLeaveScreen First, ScreenC, ScreenD, Shop;
        public readonly List<string> Log = new List<string>();
        public readonly PlayerRig Data = new PlayerRig();
        public int Saves;

        public MenuRig(string startKey, params GUIPanel[] panels)
        {
            GUIMenuRootStateHandler.SetStartScreen(startKey);
            Data.Start();
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            Gui = new GUIManagerRig(panels, null, new[] { new GUIOverlay { name = GUIManager.ShortfallOverlayName } });
            Gui.Holder.active = false;
            First = Screen("first");
            ScreenC = Screen("C");
            ScreenD = Screen("D");
            Shop = Screen("shop");
            Root = Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            Root.firstScreen = First;
            Root.screenC = ScreenC;
            Root.screenD = ScreenD;
            Root.shopScreen = Shop;
            Gui.Manager.rootHandler = Root;
            Gui.Holder.active = true;
        }

        EnterLeaveScreen Screen(string label)
        {
            EnterLeaveScreen s = Gui.Holder.AddComponent<EnterLeaveScreen>();
            s.label = label;
            s.log = Log;
            return s;
        }

        public void Dispose()
        {
            Gui.Dispose();
            Data.Dispose();
            GUIMenuRootStateHandler.SetStartScreen(null);
        }
    }

    // The start key opens its screen once and is cleared; an unknown key, and the key of a stage
    // started with an ally, leave the first screen.
    [Test]
    public IEnumerator TheStartKeyChoosesTheFirstScreen()
    {
        using (MenuRig rig = new MenuRig(GUIMenuRootStateHandler.MenuKeyC))
        {
            yield return null;
            Assert.IsTrue(rig.Root.child == rig.ScreenC);
            GUIScreenArg arg = rig.ScreenC.lastArg as GUIScreenArg;
            Assert.IsTrue(arg != null && arg.name == GUIMenuRootStateHandler.BackKey);
            Assert.IsNull(GUIMenuRootStateHandler.startScreenKey);
            Assert.AreEqual("init shop|init D|init C|init first|enter first hidden|leave first|enter C hidden GUIScreenArg", string.Join("|", rig.Log.ToArray()));
        }
        // A battle's Next: screen D, the stage screen, asked for the stage after the one played.
        using (MenuRig rig = new MenuRig(GUIMenuRootStateHandler.MenuKeyD))
        {
            yield return null;
            Assert.IsTrue(rig.Root.child == rig.ScreenD);
            ScreenKeyParam arg = rig.ScreenD.lastArg as ScreenKeyParam;
            Assert.IsTrue(arg != null && arg.key == GUIStageSelectStateHandler.NextStageKey, "screen D opens on the next stage");
            Assert.IsNull(GUIMenuRootStateHandler.startScreenKey);
        }
        foreach (string key in new[] { "NoSuchKey", GUIMenuRootStateHandler.AllyReturnKey })
        {
            using (MenuRig rig = new MenuRig(key))
            {
                yield return null;
                Assert.IsTrue(rig.Root.child == rig.First, key);
                Assert.IsNull(GUIMenuRootStateHandler.startScreenKey);
                Assert.IsNotNull(rig.Root.popupQueue);
                Assert.IsNotNull(rig.Root.currencyBar);
                Assert.IsNotNull(rig.Root.rewardPopup);
            }
        }
    }

    [Test]
    public IEnumerator FontsAreFoundFromTheEnd()
    {
        using (MenuRig rig = new MenuRig(null))
        {
            yield return null;
            GUIDrawUtil a = rig.Gui.Holder.AddComponent<GUIDrawUtil>(), b = rig.Gui.Holder.AddComponent<GUIDrawUtil>(),
                        fallback = rig.Gui.Holder.AddComponent<GUIDrawUtil>();
            rig.Root.defaultFont = fallback;
            rig.Root.fonts = new[] { new GUIFontEntry { name = "f", font = a }, null, new GUIFontEntry { name = "f", font = b } };
            Assert.IsTrue(rig.Root.FindFont("f") == b);
            Assert.IsTrue(rig.Root.FindFont("g") == fallback);
        }
    }

    // The item-mall shortcut of the currency bar opens the shop at its category; the exchange
    // takes 10 of the second currency for 12000 of the first, or shows the shortfall.
    [Test]
    public IEnumerator TheShortcutsAndTheExchange()
    {
        GUIPanel bar = GUIManagerRig.Panel(GUICurrencyBarStateHandler.PanelName, 0, 0, 960, 60,
            GUIManagerRig.Widget(GUICurrencyBarStateHandler.Shop1WidgetName, GUIWidgetKind.Button, 800, 10, 40, 40));
        GUIPanel exchange = GUIManagerRig.Panel(GUIShopOverlayStateHandler.ExchangePanelName, 0, 0, 960, 640,
            GUIManagerRig.Widget(GUIShopOverlayStateHandler.ExchangeWidgetName, GUIWidgetKind.Button, 400, 300, 100, 50));
        using (MenuRig rig = new MenuRig(null, bar))
        {
            GUIOverlay shortfall = rig.Gui.Manager.overlays[0];
            shortfall.content = rig.Gui.Set(GUIManagerRig.Panel("0", 0, 0, 1, 1), GUIManagerRig.Panel("1", 0, 0, 1, 1), GUIManagerRig.Panel("2", 0, 0, 1, 1));
            yield return null;
            Assert.IsTrue(rig.Root.OnWidgetClicked(bar, 0, bar.widgets[0]));
            Assert.IsTrue(rig.Root.child == rig.Shop);
            Assert.AreEqual(GUIMenuRootStateHandler.ShopCategory1, ((GUIScreenArg)rig.Shop.lastArg).name);

            GameDataManager data = rig.Data.Manager;
            data.currency2 = 10;
            data.currency1 = 5;
            rig.Gui.Manager.SetModal(true);
            Assert.IsTrue(rig.Root.OnWidgetClicked(exchange, 0, exchange.widgets[0]));
            Assert.AreEqual("0 12005 1", data.currency2 + " " + data.currency1 + " " + rig.Saves, "exchanged and saved once");
            Assert.IsFalse(rig.Gui.Manager.modal, "closed");

            data.currency2 = 9;
            Assert.IsTrue(rig.Root.OnWidgetClicked(exchange, 0, exchange.widgets[0]));
            Assert.AreEqual("9 12005 1", data.currency2 + " " + data.currency1 + " " + rig.Saves, "nothing changed");
            Assert.AreEqual("True False True", shortfall.content.panels[1].visible + " " + shortfall.content.panels[2].visible + " " + rig.Gui.Manager.modal);
        }
    }

    // Each frame the game data refills its counters; in server mode the counters are asked for
    // at the first frame and then every 60 real seconds, offline never.
    [Test]
    public IEnumerator EachFrameTheDataRefillsAndTheServerIsAskedEveryMinute()
    {
        float clock = 1000;
        System.Func<float> savedClock = GUIMenuRootStateHandler.RealTime;
        bool savedServer = GameAssets.UseServer;
        GUIMenuRootStateHandler.RealTime = () => clock;
        GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
        mediator.holdAfterFailure = true;
        try
        {
            using (MenuRig rig = new MenuRig(null))
            {
                GameDataManager data = rig.Data.Manager;
                data.pointsA = data.GetPointsACap() - 2;
                data.pointsAStamp = rig.Data.Now.AddMinutes(-30);
                int saves = rig.Saves;
                yield return null;
                yield return null;
                Assert.AreEqual(data.GetPointsACap(), data.pointsA, "refilled in the first frame");
                Assert.AreEqual(saves + 1, rig.Saves, "and saved once");
                Assert.AreEqual(0, mediator.requestQueue.Count, "offline nothing is asked");

                GameAssets.UseServer = true;
                yield return null;
                Assert.AreEqual(1, mediator.requestQueue.Count, "the first frame in server mode asks");
                Assert.IsTrue(mediator.requestQueue[0] is RefreshCountersCommand);
                clock += 59.9f;
                yield return null;
                yield return null;
                Assert.AreEqual(1, mediator.requestQueue.Count, "not before the minute");
                clock += 0.1f;
                yield return null;
                yield return null;
                Assert.AreEqual(2, mediator.requestQueue.Count, "once at the minute");
                Assert.AreEqual(clock + GUIMenuRootStateHandler.PollSeconds, rig.Root.nextPollTime);
            }
        }
        finally
        {
            GameAssets.UseServer = savedServer;
            GUIMenuRootStateHandler.RealTime = savedClock;
            VornaEngine.Object.DestroyImmediate(mediator.gameObject);
        }
    }
}
