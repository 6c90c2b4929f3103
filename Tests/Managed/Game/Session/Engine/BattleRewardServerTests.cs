using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The army battle's rewards online, through the real mediator and connection against the local
// game server: the form the server sees and the prize its reply names.
[TestFixture]
public class BattleRewardServerTests
{
    const int FrameLimit = 1200;

    static IEnumerable Drain(GameMediator mediator)
    {
        for (int frames = 0; mediator.requestQueue.Count > 0; frames++)
        {
            if (frames > FrameLimit)
                throw new TimeoutException("the queue did not drain");
            yield return null;
        }
    }

    static RewardSlot Prize(int kind, int count)
    {
        return new RewardSlot { kind = kind, value = count, baseValue = count, extra = 1 };
    }

    [Test]
    public IEnumerator ThePickedPanelReachesTheServerAndARefusedSpinChangesNothing()
    {
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager data = rig.Start();
            data.NewGame();
            data.currency2 = 6;
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            SessionGameData.Current = new FakeSessionData();
            BattleFlowManager m = new GameObject("BattleFlowManager").AddComponent<BattleFlowManager>();
            FlowResultScreen screen = new GameObject("Result").AddComponent<FlowResultScreen>();
            try
            {
                m.enabled = false;
                m.setup = new BattleSetup { playerSide = 1, battleId = 77 };
                m.winnerSide = 1;
                screen.enabled = false;
                screen.flowManager = m;
                m.resultScreen = screen;
                BattleRewardFlow flow = (BattleRewardFlow)screen.FlowOwner;
                flow.winRewardPool = new[] { Prize(1, 1), Prize(2, 2) };
                flow.extraRewardPool = new[] { Prize(2, 3) };
                GameAssets.OnlineMode = true;
                m.SetState(BattleFlowState.ResultWon);
                flow.OnResultShown();

                GameServerPeer.Script("SubmitBattleResult", "{\"set\":{\"M20\":{\"M112\":\"1\",\"M113\":\"2\",\"M114\":\"2\"," +
                    "\"M115\":\"0\",\"M116\":\"9\",\"M25\":\"F\",\"M117\":\"F\",\"M118\":\"F\"}}}");
                string relayed = "none";
                mediator.Relay34 += (ok, status, result, reward) => relayed = ok + " " + status + " " + result + " "
                    + (reward != null && reward.data != null ? reward.data.prizeIndex + "/" + reward.data.count : "no record");
                flow.OnPanelChosen(2);
                Assert.IsTrue(flow.requestPending);
                foreach (object f in Drain(mediator))
                    yield return f;
                GameServerPeer.Received sent = GameServerPeer.Log().FindLast(r => r.Request == "SubmitBattleResult");
                Assert.IsNotNull(sent, "the server saw the request");
                Assert.AreEqual("77", sent.Value(ServerTexts.F61), "the battle id");
                Assert.AreEqual("2", sent.Value(ServerTexts.F62), "the panel");
                Assert.IsFalse(flow.requestPending, "the reply arrived");
                RewardRoulettePanel panel = screen.extraPanels[2];
                Assert.AreEqual("True 1 2 2/9", relayed, "the relayed reply, its record under the section key");
                Assert.IsTrue(panel.isDecided, "the reply decided the panel");
                Assert.IsTrue(ReferenceEquals(flow.winRewardPool[1], panel.decided.reference), "prize index 2 is pool entry 2");
                Assert.AreEqual(9, panel.decided.extra);
                flow.OnPanelStopped(2);
                flow.OnPanelClosed();

                GameServerPeer.Script("DrawExtraPrize", "{\"fault\":\"statusFailure\"}");
                screen.onSpinConfirmed();
                Assert.AreEqual(BattleRewardFlow.ExtraSpinning, m.step);
                foreach (object f in Drain(mediator))
                    yield return f;
                Assert.IsFalse(flow.requestPending);
                flow.OnExtraDrawStopped();
                Assert.AreEqual(BattleRewardFlow.Done, m.step, "a refusal ends the spin without a prize");
                Assert.IsTrue(screen.showCloseButton);
                Assert.IsFalse(screen.secondRoulette.isDecided);
                Assert.AreEqual(6, data.currency2, "and takes nothing");
            }
            finally
            {
                GameAssets.OnlineMode = false;
                SessionGameData.Current = null;
                VornaEngine.Object.DestroyImmediate(screen.gameObject);
                VornaEngine.Object.DestroyImmediate(m.gameObject);
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }
}
