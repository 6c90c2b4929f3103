using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The battle HUD against the local game server: a failed result report and a failed request
// during play, through the real connection and mediator.
[TestFixture]
public class HudServerTests
{
    const int FrameLimit = 1200;

    [Test]
    public IEnumerator AFailedReportAndAFailedRequestShowTheirDialogs()
    {
        bool online = GameAssets.OnlineMode;
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        using (PartyRig rig = new PartyRig(3))
        {
            FakeSessionData session = new FakeSessionData();
            SessionGameData.Current = session;
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            try
            {
                foreach (object step in rig.SetUp())
                    yield return step;
                GameAssets.OnlineMode = true;
                mediator.requestQueue.Clear();
                GameServerPeer.Script("FinishStage", "{\"fault\":\"statusFailure\"}");
                hud.battleFinished = true;
                hud.SetState(9);
                for (int i = 0; i < FrameLimit && hud.state != 4; i++)
                    yield return null;
                Assert.AreEqual(4, hud.state, "the failed report's dialog");
                Assert.AreEqual(5, hud.subStep);
                Assert.IsFalse(hud.confirmNoButton.enabled, "the menu only");
                Assert.AreEqual(0f, Time.timeScale);
                GameServerPeer.Received report = null;
                foreach (GameServerPeer.Received r in GameServerPeer.Log())
                    if (r.Request == "FinishStage")
                        report = r;
                Assert.IsNotNull(report, "the server got the report");
                Assert.AreEqual(rig.Data.runId.ToString(System.Globalization.CultureInfo.InvariantCulture), report.Value("f23"),
                    "its first field is the run id");

                // A request that fails during play: retry and menu, the game stopped.
                hud.SetState(2);
                Time.timeScale = 1;
                mediator.holdAfterFailure = false;
                GameServerPeer.Script("QueryText", "{\"fault\":\"unanswered\"}");
                QueryTextCommand use = new QueryTextCommand();
                use.count = 4005;
                mediator.EnqueueRequest(use);
                for (int i = 0; i < FrameLimit && hud.state != 4; i++)
                    yield return null;
                Assert.AreEqual(4, hud.state, "the failed request's dialog");
                Assert.AreEqual(4, hud.subStep, "retry offered");
                Assert.IsTrue(hud.confirmNoButton.enabled);
                Assert.AreEqual(0f, Time.timeScale);
                Assert.IsTrue(mediator.holdAfterFailure, "the queue holds");
                GameServerPeer.ForgetUnanswered();
                hud.RetryAfterError();
                Assert.IsFalse(mediator.holdAfterFailure, "retrying lets the queue go on");
                Assert.AreEqual(2, hud.state);
                Assert.AreEqual(1f, Time.timeScale);
                for (int i = 0; i < FrameLimit && mediator.requestQueue.Count > 0; i++)
                    yield return null;
            }
            finally
            {
                GameAssets.OnlineMode = online;
                SessionGameData.Current = null;
                if (mediator != null)
                    VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }
}
