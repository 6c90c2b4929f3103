using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The battle team level-up screen over a real player state and a stepped clock.
[TestFixture]
public class GUITeamLevelUpStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly RecordingTeamLevelUp Screen;
        public readonly GUIPanelSet ShortfallPanels;
        public readonly CharAttrib A, B, C;
        public readonly InvItemData Sword;
        public readonly List<string> Loads = new List<string>();
        public float Now = 50f;
        public int Saves;
        readonly Func<float> savedClock = GUITeamLevelUpStateHandler.RealTime;
        readonly Func<string> savedMenu = GUITeamLevelUpStateHandler.MenuScene;
        readonly Func<StageDataTable> savedStage = GUIStageResultStateHandler.CurrentStage;
        readonly bool savedLoading = GameAssets.UseLoadingScreen;

        public Rig()
        {
            GameDataManager data = Data.Start();
            A = data.CreateCharacter(Data.Hero, 1, 45, false);
            B = data.CreateCharacter(Data.Mage, 1, 1, false);
            C = data.CreateCharacter(Data.Mage, 1, 1, false);
            Sword = InvItemData.CreateCopy(Data.Armor, 1, 0);
            Sword.level = 2;
            A.equipment[0] = Sword;
            data.currency1 = 200000;
            data.currency2 = 20;
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            GUITeamLevelUpStateHandler.RealTime = () => Now;
            SceneRoute.LoadLevelHook = scene => Loads.Add(scene + " at " + Time.timeScale.ToString(System.Globalization.CultureInfo.InvariantCulture));
            GUIOverlay shortfall = new GUIOverlay { name = GUIManager.ShortfallOverlayName };
            Gui = new GUIManagerRig(new GUIPanel[0], null, new[] { shortfall });
            ShortfallPanels = Gui.Set(GUIManagerRig.Panel("a", 0, 0, 1, 1), GUIManagerRig.Panel("b", 0, 0, 1, 1), GUIManagerRig.Panel("c", 0, 0, 1, 1));
            shortfall.content = ShortfallPanels;
            Screen = GUIStateHandler.GetOrAddHandler<RecordingTeamLevelUp>(Gui.Holder);
            Gui.Manager.rootHandler = Screen;
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public string Slots()
        {
            List<string> parts = new List<string>();
            foreach (LevelUpSlot s in Screen.levelSlots)
                parts.Add(s == null ? "null" : s.info.hasItem ? "item " + s.info.item.record.id : s.info.character.uid);
            return string.Join(" ", parts.ToArray());
        }

        public void Dispose()
        {
            GUITeamLevelUpStateHandler.RealTime = savedClock;
            GUITeamLevelUpStateHandler.MenuScene = savedMenu;
            GUIStageResultStateHandler.CurrentStage = savedStage;
            GUIMenuRootStateHandler.SetStartScreen(null);
            GameAssets.UseLoadingScreen = savedLoading;
            SceneRoute.LoadLevelHook = null;
            PlayerSaveFile.BeforeReplace = null;
            Time.timeScale = 1f;
            Gui.Dispose();
            Data.Dispose();
        }
    }

    // Each member beside its first item; a shorter team later leaves no slot of the longer one.
    [Test]
    public void SlotsPairEachMemberWithItsFirstItem()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.B.uid, rig.C.uid, rig.A.uid };
            rig.Screen.OnEnter(null);
            Assert.AreEqual(rig.B.uid + " null " + rig.C.uid + " null " + rig.A.uid + " item 4001", rig.Slots());
            rig.Player.teamMembers = new List<string> { rig.A.uid, rig.B.uid };
            rig.Screen.OnEnter(null);
            Assert.AreEqual(rig.A.uid + " item 4001 " + rig.B.uid + " null null null", rig.Slots());
            Assert.IsTrue(rig.Screen.IsSlotAffordable(0));
            Assert.IsFalse(rig.Screen.IsSlotAffordable(3));
            Assert.IsFalse(rig.Screen.IsSlotAffordable(6));
            Assert.IsFalse(rig.Screen.IsSlotAffordable(-1));
        }
    }

    // Past the level table nothing levels up and the prices read -1; a paid level-up spends both
    // prices, saves once and shows the banner sliding in for two seconds.
    [Test]
    public void ALevelUpSpendsBothPricesAndShowsTheBanner()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.A.uid, rig.B.uid };
            rig.B.level = CharAttrib.levelExp.Length - 1;
            rig.Screen.OnEnter(null);
            LevelUpSlot top = rig.Screen.levelSlots[2];
            Assert.IsFalse(top.canLevelUp);
            Assert.AreEqual("-1 -1", top.cost1 + " " + top.cost2);
            GUIPanel banner = GUIManagerRig.Panel(GUITeamLevelUpStateHandler.BannerPanelName, 0, 0, 960, 640);
            GUIWidget bannerWidget = GUIManagerRig.Widget(GUITeamLevelUpStateHandler.BannerWidget, GUIWidgetKind.Custom, 30, 0, 200, 50, 1);
            bannerWidget.textures[0].name = "banner";
            Assert.IsTrue(rig.Screen.OnDrawElement(banner, 0, bannerWidget));
            Assert.AreEqual(0, rig.Screen.Drawn.Count, "no banner before the first level-up");

            LevelUpSlot a = rig.Screen.levelSlots[0];
            int c1, c2;
            GUITeamLevelUpStateHandler.GetLevelUpCost(a.info, out c1, out c2);
            Assert.IsTrue(c1 > 0 && c2 > 0, "level 45 costs both currencies: " + c1 + " " + c2);
            Assert.AreEqual(c1 + " " + c2, a.cost1 + " " + a.cost2);
            GUIPanel slots = GUIManagerRig.Panel(GUITeamLevelUpStateHandler.SlotPanelName, 0, 0, 960, 640);
            GUIWidget button = GUIManagerRig.Widget(GUITeamLevelUpStateHandler.LevelUpWidget, GUIWidgetKind.Custom, 10, 20, 40, 40);
            rig.Screen.press = true;
            rig.Screen.onlySlot = 0;
            rig.Screen.OnDrawElement(slots, 0, button);
            Assert.AreEqual(46, rig.A.level);
            Assert.AreEqual(200000 - c1, rig.Player.currency1);
            Assert.AreEqual(20 - c2, rig.Player.currency2);
            Assert.AreEqual(1, rig.Saves);
            Assert.IsNull(rig.Screen.pendingSlot);

            float[] times = { 0.25f, 1f, 2f };
            string[] expected = { "texture banner 30,-150", "texture banner 30,100", "" };
            for (int i = 0; i < times.Length; ++i)
            {
                rig.Screen.Drawn.Clear();
                rig.Now = 50f + times[i];
                rig.Screen.OnDrawElement(banner, 0, bannerWidget);
                Assert.AreEqual(expected[i], string.Join("|", rig.Screen.Drawn.ToArray()), "at " + times[i]);
            }
        }
    }

    // The page's ground is drawn over the whole screen, side bars included, and not again by the
    // manager in the design space; another widget of its panel is the manager's to draw.
    [Test]
    public void TheBackdropCoversTheWholeScreen()
    {
        using (Rig rig = new Rig())
        {
            GUIPanel backdrop = GUIManagerRig.Panel(GUITeamLevelUpStateHandler.BackdropPanelName, 0, 0, 960, 640);
            GUIWidget ground = GUIManagerRig.Widget(GUIBackdrop.WidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 1);
            ground.textures[0].name = "ground";
            Assert.IsTrue(rig.Screen.OnDrawElement(backdrop, 0, ground));
            Assert.AreEqual("backdrop ground", string.Join("|", rig.Screen.Drawn.ToArray()));
            rig.Screen.Drawn.Clear();
            GUIWidget other = GUIManagerRig.Widget("Other", GUIWidgetKind.Custom, 0, 0, 10, 10, 1);
            Assert.IsFalse(rig.Screen.OnDrawElement(backdrop, 0, other));
            GUIPanel elsewhere = GUIManagerRig.Panel("Elsewhere", 0, 0, 960, 640);
            Assert.IsFalse(rig.Screen.OnDrawElement(elsewhere, 0, ground), "a backdrop widget of another panel");
            Assert.AreEqual(0, rig.Screen.Drawn.Count);
        }
    }

    // Short of currency 2, then of currency 1: the matching overlay, nothing changed; in server
    // mode nothing changes either.
    [Test]
    public void AnUnaffordableLevelUpShowsTheShortfall()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.A.uid };
            rig.Screen.OnEnter(null);
            LevelUpSlot a = rig.Screen.levelSlots[0];
            rig.Player.currency2 = 1;
            rig.Screen.LevelUp(a);
            Assert.IsTrue(rig.Gui.Manager.modal && rig.ShortfallPanels.panels[1].visible && !rig.ShortfallPanels.panels[2].visible);
            rig.Gui.Manager.ShowOverlay("");
            rig.Player.currency2 = 20;
            rig.Player.currency1 = 5;
            rig.Screen.LevelUp(a);
            Assert.IsTrue(rig.Gui.Manager.modal && rig.ShortfallPanels.panels[2].visible && !rig.ShortfallPanels.panels[1].visible);
            Assert.AreEqual("45 0", rig.A.level + " " + rig.Saves);
            bool savedServer = GameAssets.UseServer;
            GameAssets.UseServer = true;
            try
            {
                rig.Player.currency1 = 200000;
                rig.Screen.LevelUp(a);
                Assert.AreEqual("45 0 200000 20", rig.A.level + " " + rig.Saves + " " + rig.Player.currency1 + " " + rig.Player.currency2);
            }
            finally
            {
                GameAssets.UseServer = savedServer;
            }
            rig.Screen.LevelUp(rig.Screen.levelSlots[1]);
            Assert.AreEqual(3, rig.Sword.level, "the item slot levels the item");
        }
    }

    // The exit panel's buttons set the menu's start key, go through the loading scene and leave
    // the time scale at 1; without a menu scene they only set the key.
    [Test]
    public void TheExitButtonsReturnToTheMenu()
    {
        using (Rig rig = new Rig())
        {
            GUIPanel exit = GUIManagerRig.Panel(GUITeamLevelUpStateHandler.ExitPanelName, 0, 0, 960, 640);
            string[,] cases =
            {
                { GUITeamLevelUpStateHandler.MenuWidget, GUIMenuRootStateHandler.MenuKeyB },
                { GUITeamLevelUpStateHandler.ShopWidget, GUIMenuRootStateHandler.MenuKeyShop },
                { GUITeamLevelUpStateHandler.HomeWidget, "" },
                { GUITeamLevelUpStateHandler.NextWidget, "" },
            };
            int keptSelection = GUIStageSelectStateHandler.lastStageId;
            GUIStageSelectStateHandler.lastStageId = 0;
            GameAssets.UseLoadingScreen = true;
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                rig.Loads.Clear();
                Time.timeScale = 0.5f;
                GUILoadingStateHandler.nextLevel = null;
                Assert.IsTrue(rig.Screen.OnWidgetClicked(exit, 0, GUIManagerRig.Widget(cases[i, 0], GUIWidgetKind.Custom, 0, 0, 1, 1)));
                Assert.AreEqual(cases[i, 1], GUIMenuRootStateHandler.startScreenKey, cases[i, 0]);
                Assert.AreEqual(GUILoadingStateHandler.LoadingSceneName + " at 0.5", string.Join("|", rig.Loads.ToArray()));
                Assert.AreEqual(GameMediator.HomeScene, GUILoadingStateHandler.nextLevel);
                Assert.AreEqual(1f, Time.timeScale);
            }
            GUIStageSelectStateHandler.lastStageId = 402;
            try
            {
                rig.Screen.OnWidgetClicked(exit, 0, GUIManagerRig.Widget(GUITeamLevelUpStateHandler.NextWidget, GUIWidgetKind.Custom, 0, 0, 1, 1));
                Assert.AreEqual(GUITeamLevelUpStateHandler.StageSelectKey, GUIMenuRootStateHandler.startScreenKey);
            }
            finally
            {
                GUIStageSelectStateHandler.lastStageId = keptSelection;
            }
            GameAssets.UseLoadingScreen = false;
            rig.Loads.Clear();
            GUITeamLevelUpStateHandler.ReturnToMenu();
            Assert.AreEqual(GameMediator.HomeScene + " at 1", string.Join("|", rig.Loads.ToArray()));
            GUITeamLevelUpStateHandler.MenuScene = () => "";
            rig.Loads.Clear();
            Time.timeScale = 0.5f;
            rig.Screen.OnWidgetClicked(exit, 0, GUIManagerRig.Widget(GUITeamLevelUpStateHandler.ShopWidget, GUIWidgetKind.Custom, 0, 0, 1, 1));
            Assert.AreEqual(0, rig.Loads.Count);
            Assert.AreEqual(GUIMenuRootStateHandler.MenuKeyShop, GUIMenuRootStateHandler.startScreenKey);
            Assert.IsTrue(rig.Screen.OnPopupResult(GUIMenuRootStateHandler.ShopCategory2, 1));
            Assert.AreEqual(GUIMenuRootStateHandler.ShopCategory2, GUIMenuRootStateHandler.startScreenKey);
            Assert.IsFalse(rig.Screen.OnPopupResult("other", 1));
        }
    }

    // The retry goes through the stage start: a covered cost is paid and the stage starts; a
    // one-time stage already won does not start and costs nothing.
    [Test]
    public void TheRetryStartsTheStageOnlyWhenItMayStart()
    {
        using (Rig rig = new Rig())
        {
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            bool savedOnline = GameAssets.OnlineMode;
            try
            {
                GameAssets.OnlineMode = false;
                List<string> started = new List<string>();
                GameMediator.Relay15Handler onStart = (ok, stage, value) => started.Add(stage + " " + ok);
                mediator.Relay15 += onStart;
                rig.Data.First.costCurrency1 = 300;
                rig.Data.First.replayCurrency1 = 300;
                GUIStageResultStateHandler.CurrentStage = () => rig.Data.First;
                Time.timeScale = 0f;
                GUITeamLevelUpStateHandler.RetryStage();
                Assert.AreEqual("401 True", string.Join("|", started.ToArray()));
                Assert.AreEqual(200000 - 300, rig.Player.currency1);
                Assert.AreEqual(1f, Time.timeScale);

                rig.Data.First.onceOnly = true;
                rig.Player.RecordStageResult(401, true, true, 10, 0, 0, false);
                GUITeamLevelUpStateHandler.RetryStage();
                Assert.AreEqual(1, started.Count, "a one-time stage is not replayed");
                rig.Data.First.onceOnly = false;
                rig.Player.currency1 = 100;
                GUITeamLevelUpStateHandler.RetryStage();
                Assert.AreEqual(1, started.Count, "not free when the balance is short");
                Assert.AreEqual(100, rig.Player.currency1);

                GameAssets.OnlineMode = true;
                rig.Player.currency1 = 1000;
                mediator.requestQueue.Clear();
                GUITeamLevelUpStateHandler.RetryStage();
                Assert.AreEqual(1, mediator.requestQueue.Count, "online the server is asked");
                Assert.IsTrue(mediator.requestQueue[0] is EnterStageCommand);
                Assert.AreEqual(1000, rig.Player.currency1, "and the server charges");
                mediator.requestQueue.Clear();
                mediator.Relay15 -= onStart;
            }
            finally
            {
                GameAssets.OnlineMode = savedOnline;
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }
}
