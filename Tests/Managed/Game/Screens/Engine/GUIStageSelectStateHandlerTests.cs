using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The menu's stage start over a real player state, mediator and pop-up queue, the scene loads
// recorded in the order they are asked for.
[TestFixture]
public class GUIStageSelectStateHandlerTests
{
    public sealed class StartRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIManagerRig Gui;
        public readonly GUIPopupQueue Queue;
        public readonly GameMediator Mediator;
        public readonly List<string> Log = new List<string>();
        readonly bool m_Online = GameAssets.OnlineMode, m_Loading = GameAssets.UseLoadingScreen;
        readonly int m_Chapter = GUIStageSelectStateHandler.lastChapter, m_Mode = GUIStageSelectStateHandler.lastMode,
                     m_Stage = GUIStageSelectStateHandler.lastStageId, m_NormalStage = GUIStageSelectStateHandler.lastNormalStageId;

        // Without a GUI of its own the pop-ups go to the queue of whoever makes one.
        public StartRig(bool withGui = true)
        {
            GameDataManager data = Data.Start();
            data.currency1 = 100;
            Data.First.costCurrency1 = 10;
            Data.First.mainLevel = "Stage401Main";
            Data.First.additiveLevel = "Stage401Extra";
            Data.Second.mainLevel = "Stage402Main";
            if (withGui)
            {
                Gui = new GUIManagerRig(new GUIPanel[0]);
                Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
            }
            Mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            GameAssets.OnlineMode = false;
            GameAssets.UseLoadingScreen = false;
            GUIStageSelectStateHandler.lastChapter = GUIStageSelectStateHandler.lastMode = GUIStageSelectStateHandler.lastStageId = 0;
            GUIStageSelectStateHandler.lastNormalStageId = 0;
            PlayerSaveFile.BeforeReplace = () => Log.Add("save " + Pushed() + " " + data.currency1);
            SceneRoute.LoadLevelHook = scene => Log.Add("load " + scene + " " + Pushed());
            SceneRoute.LoadAdditiveHook = scene => Log.Add("additive " + scene);
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public string Pushed()
        {
            List<string> parts = new List<string>();
            GUIPopupQueue queue = GUIPopupQueue.GetInstance();
            if (queue == null || queue.queue == null)
                return "";
            foreach (PopupRequest r in queue.queue)
                parts.Add(r.tag + ":" + r.text);
            return string.Join(",", parts.ToArray());
        }

        public void Dispose()
        {
            GameAssets.OnlineMode = m_Online;
            GameAssets.UseLoadingScreen = m_Loading;
            GUIStageSelectStateHandler.lastChapter = m_Chapter;
            GUIStageSelectStateHandler.lastMode = m_Mode;
            GUIStageSelectStateHandler.lastStageId = m_Stage;
            GUIStageSelectStateHandler.lastNormalStageId = m_NormalStage;
            PlayerSaveFile.BeforeReplace = null;
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
            VornaEngine.Object.DestroyImmediate(Mediator.gameObject);
            if (Gui != null)
                Gui.Dispose();
            Texts.Dispose();
            Data.Dispose();
        }
    }

    // Offline: the start message first, then the cost paid and saved once, then both scenes.
    [Test]
    public void AnOfflineStartPaysSavesThenLoadsBothScenes()
    {
        using (StartRig rig = new StartRig())
        {
            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.First));
            string start = GUIStageSelectStateHandler.StartTag + ":16.11";
            Assert.AreEqual("save " + start + " 90|load Stage401Main " + start + "|additive Stage401Extra", string.Join("|", rig.Log.ToArray()));
            Assert.AreEqual("1 1 401", GUIStageSelectStateHandler.lastChapter + " " + GUIStageSelectStateHandler.lastMode + " "
                                       + GUIStageSelectStateHandler.lastStageId);

            rig.Log.Clear();
            rig.Queue.queue.Clear();
            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.Weekly));
            Assert.AreEqual(1, rig.Log.Count, "saved, but a stage without its scenes loads nothing");
        }
    }

    // With the loading screen on, both scenes go through it in one call.
    [Test]
    public void TheLoadingScreenTakesBothScenes()
    {
        using (StartRig rig = new StartRig())
        {
            GameAssets.UseLoadingScreen = true;
            SceneRoute.LoadPair saved = SceneRoute.LoadWith;
            try
            {
                SceneRoute.LoadWith = (main, additive) => rig.Log.Add("with " + main + " " + additive);
                Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.First));
                Assert.AreEqual("with Stage401Main Stage401Extra", rig.Log[rig.Log.Count - 1]);
                Assert.AreEqual(2, rig.Log.Count, "one save, one load");
            }
            finally
            {
                SceneRoute.LoadWith = saved;
            }
        }
    }

    // A stage that may not start posts why, costs nothing, saves nothing and loads nothing.
    [Test]
    public void AStageThatMayNotStartPostsTheReason()
    {
        using (StartRig rig = new StartRig())
        {
            rig.Data.First.onceOnly = true;
            rig.Player.RecordStageResult(401, true, true, 10, 0, 0, false);
            Assert.AreEqual(-5, rig.Player.CheckCost(rig.Data.First));
            Assert.IsFalse(GUIStageSelectStateHandler.StartStage(rig.Data.First));
            Assert.AreEqual(GUIStageSelectStateHandler.RefusedTag + ":16.10", rig.Pushed());

            rig.Queue.queue.Clear();
            rig.Data.First.onceOnly = false;
            rig.Data.First.replayCurrency1 = 10;
            rig.Player.currency1 = 5;
            Assert.IsFalse(GUIStageSelectStateHandler.StartStage(rig.Data.First), "not played free when the balance is short");
            Assert.AreEqual(5, rig.Player.currency1);

            rig.Queue.queue.Clear();
            rig.Player.stageProgress.Clear();
            Assert.AreEqual(-4, rig.Player.CheckCost(rig.Data.Second));
            Assert.IsFalse(GUIStageSelectStateHandler.StartStage(rig.Data.Second));
            Assert.AreEqual(GUIStageSelectStateHandler.RefusedTag + ":16.9", rig.Pushed());
            Assert.AreEqual(0, rig.Log.Count);
            Assert.AreEqual(0, GUIStageSelectStateHandler.lastStageId);
        }
    }

    // Online the server is asked and only its confirming reply sets the last stage.
    [Test]
    public void OnlineTheReplyConfirmsTheStart()
    {
        using (StartRig rig = new StartRig())
        {
            GameAssets.OnlineMode = true;
            rig.Mediator.requestQueue.Clear();
            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.First));
            Assert.AreEqual(1, rig.Mediator.requestQueue.Count);
            Assert.IsTrue(rig.Mediator.requestQueue[0] is EnterStageCommand);
            Assert.AreEqual("", rig.Pushed());
            Assert.AreEqual(100, rig.Player.currency1, "the server charges");
            Assert.AreEqual(0, GUIStageSelectStateHandler.lastStageId);
            rig.Mediator.requestQueue.Clear();
        }
    }

    // Every start marks the next battle as a stage battle with no flags; online it clears the last
    // result's texts, and with the pre-battle start on it opens the menu's pre-battle screen instead
    // of asking the server.
    [Test]
    public void OnlineThePreBattleScreenMayComeFirst()
    {
        using (StartRig rig = new StartRig())
        {
            GameDataManager data = rig.Player;
            data.battleMode = GUIVersusStateHandler.BattleMode;
            data.battleFlags = 6;
            Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.First));
            Assert.AreEqual(GUIStageSelectStateHandler.StageBattleMode + " 0", data.battleMode + " " + data.battleFlags);

            GameAssets.OnlineMode = true;
            bool preBattle = GameAssets.PreBattleStart;
            GUIMenuRootStateHandler root = rig.Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            EnterLeaveScreen screen = rig.Gui.Holder.AddComponent<EnterLeaveScreen>();
            try
            {
                GameAssets.PreBattleStart = true;
                rig.Mediator.requestQueue.Clear();
                rig.Queue.queue.Clear();
                int balance = data.currency1;
                data.lastResultTexts.Add("won");
                Assert.IsFalse(GUIStageSelectStateHandler.StartStage(rig.Data.First), "no pre-battle screen in this menu");
                root.preBattleScreen = screen;
                data.battleFlags = 6;
                Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.First));
                Assert.IsTrue(root.child == screen);
                Assert.AreEqual(0, rig.Mediator.requestQueue.Count);
                Assert.AreEqual(0, data.lastResultTexts.Count);
                Assert.AreEqual(GUIStageSelectStateHandler.StageBattleMode + " 0", data.battleMode + " " + data.battleFlags);
                Assert.AreEqual(balance, data.currency1, "nothing paid yet");
                Assert.AreEqual("", rig.Pushed());

                GameAssets.PreBattleStart = false;
                data.lastResultTexts.Add("lost");
                Assert.IsTrue(GUIStageSelectStateHandler.StartStage(rig.Data.First));
                Assert.IsTrue(rig.Mediator.requestQueue.Count == 1 && rig.Mediator.requestQueue[0] is EnterStageCommand);
                Assert.AreEqual(0, data.lastResultTexts.Count);
            }
            finally
            {
                GameAssets.PreBattleStart = preBattle;
                rig.Mediator.requestQueue.Clear();
            }
        }
    }

    // The cost line shows the first-play cost until the stage is cleared, then the replay cost, in
    // its own line: line 7 is the battle result's spin prompt.
    [Test]
    public void AClearedStageShowsItsReplayCost()
    {
        using (StartRig rig = new StartRig())
        {
            string[] section15 = GameRoot.GetInstance(null).GetCurrentTable().sections[15].values;
            section15[GUIStageSelectStateHandler.CostLine] = "cost {0}";
            rig.Data.First.replayCurrency1 = 4;
            Assert.AreEqual("cost 10", GUIStageSelectStateHandler.CostText(rig.Data.First));
            rig.Player.RecordStageResult(401, true, false, 10, 0, 0, false);
            Assert.AreEqual("cost 10", GUIStageSelectStateHandler.CostText(rig.Data.First), "finished but not won");
            rig.Player.RecordStageResult(401, true, true, 10, 0, 0, false);
            Assert.AreEqual("cost 4", GUIStageSelectStateHandler.CostText(rig.Data.First));
        }
    }

    // A start pays and is checked against the price the cost line shows: the first-play cost
    // until the stage is won, then the replay cost.
    [Test]
    public void AWonStagePaysItsReplayCost()
    {
        // balance, replay price, finished runs, won runs -> started, balance afterwards
        object[][] cases =
        {
            new object[] { 100, 4, 0, 0, true, 90 },
            new object[] { 100, 4, 1, 0, true, 90 },
            new object[] { 100, 4, 1, 1, true, 96 },
            new object[] { 4, 4, 1, 1, true, 0 },
            new object[] { 6, 4, 0, 0, false, 6 },
            new object[] { 20, 30, 1, 1, false, 20 },
            new object[] { 20, 0, 1, 1, true, 20 },
        };
        foreach (object[] c in cases)
        {
            using (StartRig rig = new StartRig())
            {
                string name = string.Join(" ", Array.ConvertAll(c, o => o.ToString()));
                rig.Player.currency1 = (int)c[0];
                rig.Data.First.replayCurrency1 = (int)c[1];
                for (int run = 0; run < (int)c[2]; run++)
                    rig.Player.RecordStageResult(401, true, run < (int)c[3], 10, 0, 0, false);
                Assert.AreEqual((bool)c[4], GUIStageSelectStateHandler.StartStage(rig.Data.First), name);
                Assert.AreEqual((int)c[5], rig.Player.currency1, name);
                Assert.AreEqual((bool)c[4] ? 3 : 0, rig.Log.Count, name + ": saved and both scenes loaded only when started");
            }
        }
    }
}
