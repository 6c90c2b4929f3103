using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The army battle through the real mediator and connection against the local game server: the
// versus reply it replays and the relays its dialogs answer.
[TestFixture]
public class BattleMediatorLinkTests
{
    const int FrameLimit = 1200;
    const string VersusReply = "{\"set\":{\"M121\":\"9007199254740993\",\"M41\":[[\"h\"]," +
        "[\"0\",\"1\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]," +
        "[\"2\",\"0\",\"R\",\"L\",\"0\",\"134217828\",\"0\",\"100\",\"1000\",\"0\"]," +
        "[\"9\",\"0\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]," +
        "[\"1\",\"-1\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]]}}";

    static IEnumerable Drain(GameMediator mediator)
    {
        for (int frames = 0; mediator.requestQueue.Count > 0; frames++)
        {
            if (frames > FrameLimit)
                throw new TimeoutException("the queue did not drain");
            yield return null;
        }
    }

    [Test]
    public IEnumerator AnOnlineBattleReplaysTheKeptVersusLogAndAnswersTheSessionsRelays()
    {
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        {
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            SessionDataHolder holder = new GameObject("Holder").AddComponent<SessionDataHolder>();
            SessionGameData.Current = new FakeSessionData();
            FakeResultScreen screen = new FakeResultScreen();
            BattleFlowManager m = null;
            try
            {
                Assert.IsTrue(BattleFlowManager.Mediator is BattleMediatorLink, "the mediator links the battle");
                Assert.IsNull(BattleFlowManager.Mediator.VersusLog, "no versus reply yet");
                GameServerPeer.Script("LoadVersusTeam", VersusReply);
                mediator.EnqueueRequest(new LoadVersusTeamCommand { playerId = "p1", tab = 1 });
                foreach (object f in Drain(mediator))
                    yield return f;
                Assert.AreEqual(4, BattleFlowManager.Mediator.VersusLog.Count, "the rows under the header");
                Assert.AreEqual(9007199254740993L, BattleFlowManager.Mediator.VersusBattleId);

                GameAssets.OnlineMode = true;
                m = BattleFlowManagerTests.Make(BattleFlowManagerTests.Side("Right", "R", Squads.Stats(1000, 0, 0, 0, 0, 100)),
                                                BattleFlowManagerTests.Side("Left", "L", Squads.Stats(100, 0, 0, 0, 0, 100)));
                m.resultScreen = screen;
                yield return null;
                Assert.AreEqual("RoundStart 1, Attack R>L 0x8000064 100 1000/0, BattleEnd 1", BattleFlowManagerTests.Describe(m.events),
                                "the server's winner from the other side; the unknown row dropped");
                Assert.AreEqual(9007199254740993L, m.setup.battleId);

                screen.Enabled = true;
                GameServerPeer.Script("CheckSession", "{\"fault\":\"statusFailure\",\"message\":\"" + BattleFlowTexts.SessionCodes[1] + "\"}");
                mediator.EnqueueRequest(new CheckSessionCommand());
                foreach (object f in Drain(mediator))
                    yield return f;
                Assert.AreEqual("Message 1 t4", screen.Calls[screen.Calls.Count - 1], "the relayed message picks the text");
                Assert.IsTrue(m.IsPaused);

                GameServerPeer.Script("CheckSession", "{\"fault\":\"unanswered\"}");
                mediator.EnqueueRequest(new CheckSessionCommand());
                for (int frames = 0; !mediator.holdAfterFailure; frames++)
                {
                    if (frames > FrameLimit)
                        throw new TimeoutException("no network error");
                    yield return null;
                }
                Assert.AreEqual("Message 2 t6", screen.Calls[screen.Calls.Count - 1], "the network error offers a retry");
                int sent = GameServerPeer.Log().FindAll(r => r.Request == "CheckSession").Count;
                GameServerPeer.ForgetUnanswered();
                screen.First();
                Assert.IsFalse(mediator.holdAfterFailure, "retrying clears the mark");
                foreach (object f in Drain(mediator))
                    yield return f;
                int before = screen.Calls.Count;
                Assert.AreEqual(sent + 1, GameServerPeer.Log().FindAll(r => r.Request == "CheckSession").Count, "the head was sent again");

                VornaEngine.Object.DestroyImmediate(m.gameObject);
                m = null;
                mediator.EnqueueRequest(new CheckSessionCommand());
                foreach (object f in Drain(mediator))
                    yield return f;
                Assert.AreEqual(before, screen.Calls.Count, "the battle left the mediator with its scene");

                GameServerPeer.Script("LoadVersusTeam", "{\"fault\":\"statusFailure\"}");
                mediator.EnqueueRequest(new LoadVersusTeamCommand { playerId = "p1", tab = 1 });
                foreach (object f in Drain(mediator))
                    yield return f;
                Assert.IsNull(BattleFlowManager.Mediator.VersusLog, "a failed reply keeps no log");
            }
            finally
            {
                GameAssets.OnlineMode = false;
                if (m != null)
                    VornaEngine.Object.DestroyImmediate(m.gameObject);
                screen.Destroy();
                SessionGameData.Current = null;
                GameClock.Source = null;
                VornaEngine.Object.DestroyImmediate(holder.gameObject);
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
            Assert.IsNull(BattleFlowManager.Mediator, "gone with the mediator");
        }
    }
}
