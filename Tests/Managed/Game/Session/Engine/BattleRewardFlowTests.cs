using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The army battle's rewards against real game data, a real result screen held by a flow manager
// and a recorded request queue.
[TestFixture]
public class BattleRewardFlowTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Player = new PlayerRig();
        public readonly GameDataManager Data;
        public readonly BattleFlowManager Manager;
        public readonly FlowResultScreen Screen;
        public readonly BattleRewardFlow Flow;
        public readonly List<GameRequestCommand> Sent = new List<GameRequestCommand>();
        public int Saves;
        readonly Action<GameRequestCommand> keptSend = BattleRewardFlow.SendCommand;
        readonly bool keptOnline = GameAssets.OnlineMode;
        readonly TextTables keptTexts = BattleFlowManager.cachedRoot;
        readonly TextTables texts;

        public Rig(int winner, bool online, params int[] figures)
        {
            Data = Player.Start();
            Data.NewGame();
            GameAssets.OnlineMode = online;
            BattleRewardFlow.SendCommand = c => Sent.Add(c);
            PlayerSaveFile.BeforeReplace = () => Saves++;
            texts = new GameObject("Texts").AddComponent<TextTables>();
            TextTable table = new TextTable();
            table.sections = new TextSection[17];
            for (int g = 0; g < table.sections.Length; g++)
            {
                table.sections[g] = new TextSection();
                table.sections[g].values = new string[70];
                for (int k = 0; k < 70; k++)
                    table.sections[g].values[k] = g + "." + k;
            }
            texts.tables = new[] { table };
            BattleFlowManager.cachedRoot = texts;
            Manager = new GameObject("BattleFlowManager").AddComponent<BattleFlowManager>();
            Manager.enabled = false;
            Manager.setup = new BattleSetup();
            Manager.setup.playerSide = 1;
            Manager.setup.battleId = 77;
            Manager.setup.rightResult = figures.Length == 3 ? figures : new int[3];
            Manager.winnerSide = winner;
            Screen = new GameObject("Result").AddComponent<FlowResultScreen>();
            Screen.enabled = false;
            Screen.flowManager = Manager;
            Manager.resultScreen = Screen;
            Flow = (BattleRewardFlow)Screen.FlowOwner;
            Manager.SetUpResult();
            Manager.SetState(winner == 1 ? BattleFlowState.ResultWon : BattleFlowState.ResultLost);
        }

        public void Dispose()
        {
            BattleRewardFlow.SendCommand = keptSend;
            GameAssets.OnlineMode = keptOnline;
            BattleFlowManager.cachedRoot = keptTexts;
            PlayerSaveFile.BeforeReplace = null;
            VornaEngine.Object.DestroyImmediate(Screen.gameObject);
            VornaEngine.Object.DestroyImmediate(Manager.gameObject);
            VornaEngine.Object.DestroyImmediate(texts.gameObject);
            Player.Dispose();
        }
    }

    static RewardSlot Prize(int kind, int min, int max, int weight = 1)
    {
        RewardSlot p = new RewardSlot();
        p.kind = kind;
        p.value = min;
        p.baseValue = max;
        p.extra = weight;
        return p;
    }

    [Test]
    public void GainsTakeAValueDownToZeroAtMostAndAreAppliedOnce()
    {
        int[][] cases = { new[] { 30, -50, 0 }, new[] { -5, -3, -5 }, new[] { -5, 7, 2 } };
        foreach (int[] c in cases)
        {
            using (Rig rig = new Rig(1, false, 0, 0, c[1]))
            {
                rig.Data.currency1 = c[0];
                rig.Flow.OnResultShown();
                Assert.AreEqual(c[2], rig.Data.currency1, c[0] + " with " + c[1]);
                Assert.AreEqual(1, rig.Saves, "saved offline");
                rig.Flow.OnResultShown();
                Assert.AreEqual(c[2], rig.Data.currency1, "a second report changes nothing");
                Assert.AreEqual(1, rig.Saves, "and saves nothing");
                Assert.AreEqual(c[2], rig.Screen.Snapshot.currency1, "the screen shows the new value");
                Assert.AreEqual(BattleRewardFlow.ChoosePanel, rig.Manager.step);
            }
        }
    }

    [Test]
    public void OfflineTheFreePanelGrantsAndAnUnpaidOrEmptySpinEndsWithoutAPrize()
    {
        using (Rig rig = new Rig(1, false, 0, 0, 0))
        {
            rig.Flow.winRewardPool = new[] { Prize(2, 7, 7) };
            rig.Flow.extraRewardPool = new RewardSlot[0];
            rig.Data.currency2 = 0;
            rig.Flow.OnResultShown();
            foreach (RewardRoulettePanel p in rig.Screen.extraPanels)
                Assert.IsTrue(p.enabled && p.available && ReferenceEquals(rig.Flow.winRewardPool, p.candidates));
            rig.Flow.OnPanelChosen(1);
            Assert.AreEqual(BattleRewardFlow.PanelSpinning, rig.Manager.step);
            Assert.AreEqual(121, rig.Screen.GetTopDialog().id);
            Assert.IsFalse(rig.Screen.extraPanels[0].available, "one pick only");
            rig.Flow.OnPanelChosen(0);
            Assert.IsFalse(rig.Screen.extraPanels[0].shown);
            int saves = rig.Saves;
            rig.Flow.OnPanelStopped(1);
            Assert.AreEqual(7, rig.Data.currency2, "granted");
            Assert.IsTrue(rig.Screen.extraPanels[1].isDecided && rig.Screen.extraPanels[1].decided.extra == 7);
            Assert.IsFalse(rig.Screen.extraPanels[1].shown);
            Assert.AreEqual(saves + 1, rig.Saves);
            rig.Flow.OnPanelClosed();
            Assert.AreEqual(BattleRewardFlow.ExtraOffer, rig.Manager.step);
            RewardRoulettePanel second = rig.Screen.secondRoulette;
            Assert.AreEqual(new[] { 0, 5 }, new[] { second.price1, second.price2 });
            Assert.IsTrue(second.enabled && second.available && rig.Screen.showCloseButton);

            rig.Data.currency2 = 4;
            rig.Flow.OnExtraDrawAccepted();
            Assert.AreEqual(BattleRewardFlow.ExtraOffer, rig.Manager.step, "4 of 5: nothing happens");
            rig.Data.currency2 = 9;
            rig.Screen.onSpinConfirmed();
            Assert.AreEqual(BattleRewardFlow.ExtraSpinning, rig.Manager.step);
            Assert.IsFalse(rig.Screen.showCloseButton);
            rig.Flow.OnExtraDrawStopped();
            Assert.AreEqual(BattleRewardFlow.Done, rig.Manager.step, "an empty pool does not lock the screen");
            Assert.IsTrue(rig.Screen.showCloseButton);
            Assert.IsNull(rig.Screen.secondRoulette.dialog, "nor leaves its roulette dialog without an OK open");
            Assert.AreNotEqual(101, rig.Screen.GetTopDialog() != null ? rig.Screen.GetTopDialog().id : 0);
            Assert.AreEqual(9, rig.Data.currency2, "nothing drawn, nothing paid");
        }
    }

    [Test]
    public void OfflineALostBattleOffersTheDearerSpinAndPaysWhenItDraws()
    {
        using (Rig rig = new Rig(-1, false, 0, 0, 0))
        {
            rig.Flow.lossRewardPool = new[] { Prize(1, 40, 40) };
            rig.Data.currency1 = 0;
            rig.Data.currency2 = 12;
            rig.Flow.OnResultShown();
            Assert.AreEqual(BattleRewardFlow.ExtraOffer, rig.Manager.step);
            Assert.AreEqual(10, rig.Screen.secondRoulette.price2);
            rig.Flow.OnExtraDrawAccepted();
            Assert.AreEqual(12, rig.Data.currency2, "offline the price is taken with the draw");
            rig.Flow.OnExtraDrawStopped();
            Assert.AreEqual(2, rig.Data.currency2);
            Assert.AreEqual(0, rig.Data.currency1, "a kind-1 prize scaled by |amount2| = 0");
            Assert.AreEqual(40, rig.Screen.secondRoulette.decided.extra, "the entry keeps the unscaled count");
            Assert.AreEqual(BattleRewardFlow.ExtraSpinning, rig.Manager.step, "the prize waits in its dialog for its OK");
            Assert.IsTrue(rig.Screen.HasDialogs() && !rig.Screen.showCloseButton, "no Close under the prize");
            rig.Flow.OnExtraDrawStopped();
            Assert.AreEqual(2, rig.Data.currency2, "a stopped spin draws once");
            // The prize's OK, as the dialog stack answers it: closed, then its action.
            ResultDialog prize = rig.Screen.GetTopDialog();
            Assert.AreEqual(BattleResultScreen.SecondRouletteId, prize.id, "the prize's dialog on top");
            rig.Screen.CloseDialog(prize);
            prize.okAction();
            Assert.AreEqual(BattleRewardFlow.Done, rig.Manager.step);
            Assert.IsTrue(!rig.Screen.HasDialogs() && rig.Screen.showCloseButton, "Close offered once the prize is taken");
        }
    }

    static GameStageResultData Reply(int index, int kind, int count)
    {
        GameStageResultData d = new GameStageResultData();
        d.data = new RewardRecord();
        d.data.prizeIndex = index;
        d.data.kind = kind;
        d.data.count = count;
        d.data.itemUid = d.data.characterUid = d.data.supporterUid = "";
        return d;
    }

    [Test]
    public void OnlineTheServerDecidesAndARefusalChangesNothing()
    {
        using (Rig rig = new Rig(1, true, 0, 0, 0))
        {
            rig.Flow.winRewardPool = new[] { Prize(1, 1, 1), Prize(2, 2, 2) };
            rig.Flow.extraRewardPool = new[] { Prize(2, 3, 3) };
            rig.Flow.OnResultShown();
            Assert.AreEqual(0, rig.Saves, "online nothing is saved locally");
            rig.Flow.OnPanelChosen(2);
            SubmitBattleResultCommand submit = (SubmitBattleResultCommand)rig.Sent[0];
            Assert.AreEqual(77L, submit.battleId);
            Assert.AreEqual(2, submit.result);
            rig.Flow.OnPanelStopped(2);
            Assert.IsTrue(rig.Screen.extraPanels[2].shown, "rolls on while the answer is out");
            rig.Flow.OnPanelRewardReceived(true, 0, 2, Reply(2, 2, 9));
            Assert.IsFalse(rig.Flow.requestPending);
            Assert.IsTrue(ReferenceEquals(rig.Flow.winRewardPool[1], rig.Screen.extraPanels[2].decided.reference), "index 2 is pool entry 2");
            Assert.AreEqual(9, rig.Screen.extraPanels[2].decided.extra);
            LoadoutSlot outside = rig.Flow.ServerPrize(rig.Flow.winRewardPool, Reply(3, 4, 5));
            Assert.IsFalse(ReferenceEquals(null, outside.reference));
            Assert.AreEqual(4, outside.reference.kind, "past the pool: built from the record");
            Assert.IsNull(rig.Flow.ServerPrize(rig.Flow.winRewardPool, Reply(0, 1, 1)), "0: no prize");
            rig.Flow.OnPanelStopped(2);
            rig.Flow.OnPanelClosed();
            Assert.AreEqual(BattleRewardFlow.ExtraOffer, rig.Manager.step);

            rig.Data.currency2 = 6;
            rig.Screen.enabled = true;
            rig.Flow.OnExtraDrawAccepted();
            Assert.IsTrue(rig.Sent[1] is DrawExtraPrizeCommand);
            Assert.AreEqual(77L, ((DrawExtraPrizeCommand)rig.Sent[1]).battleId);
            Assert.AreEqual(6, rig.Data.currency2, "online the reply's status carries the balance");
            rig.Flow.OnExtraDrawStopped();
            Assert.AreEqual(BattleRewardFlow.ExtraSpinning, rig.Manager.step, "waits for the answer");
            rig.Flow.OnExtraRewardReceived(false, 5, null);
            Assert.AreEqual(BattleRewardFlow.ExtraSpinning, rig.Manager.step);
            Assert.AreEqual("1 16.3", rig.Screen.GetTopDialog().id + " " + rig.Screen.GetTopDialog().text, "the failure is shown");
            rig.Flow.OnExtraDrawStopped();
            Assert.AreEqual(BattleRewardFlow.Done, rig.Manager.step);
            Assert.IsTrue(rig.Screen.showCloseButton, "the close button is back");
            Assert.IsFalse(rig.Screen.secondRoulette.isDecided);
            Assert.AreEqual(6, rig.Data.currency2);
        }
    }

    [Test]
    public void ARefusedFreePanelClosesItsDialogAndOffersTheSpin()
    {
        using (Rig rig = new Rig(1, true, 0, 0, 0))
        {
            rig.Flow.winRewardPool = new[] { Prize(1, 1, 1) };
            rig.Flow.OnResultShown();
            rig.Flow.OnPanelChosen(0);
            Assert.AreEqual(120, rig.Screen.GetTopDialog().id);
            rig.Screen.enabled = true;
            rig.Flow.OnPanelRewardReceived(false, 9, 0, null);
            rig.Flow.OnPanelStopped(0);
            Assert.IsFalse(rig.Screen.extraPanels[0].shown);
            Assert.IsNull(rig.Screen.extraPanels[0].dialog, "no dialog without an OK is left");
            Assert.AreEqual(BattleRewardFlow.ExtraOffer, rig.Manager.step, "the spin is offered");
            Assert.AreEqual("1 16.3", rig.Screen.GetTopDialog().id + " " + rig.Screen.GetTopDialog().text, "the failure is shown");
        }
    }
}
