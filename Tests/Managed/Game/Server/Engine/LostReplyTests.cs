using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// A request the server applied whose reply was lost, sent again by the game's own retry through
// the session's queue and the connection, against the local game server.
[TestFixture]
public class LostReplyTests
{
    const int FrameLimit = 1200;

    static IEnumerable<object> Until(Func<bool> done, string what)
    {
        for (int frames = 0; !done(); frames++)
        {
            if (frames > FrameLimit)
                throw new TimeoutException(what);
            yield return null;
        }
    }

    static FinishStageCommand Win(long run)
    {
        FinishStageCommand command = new FinishStageCommand();
        command.InitParams();
        command.runId = run;
        command.stageId = 401;
        command.finished = 1;
        command.won = 1;
        command.elapsedSeconds = 40;
        command.kills = 6;
        return command;
    }

    [Test]
    public IEnumerator APurchaseAndAStageClearWhoseRepliesWereLostAreAppliedOnceAndAnsweredWithTheirFirstResult()
    {
        using (ConnectionRecorder recorder = new ConnectionRecorder())
        {
            GameServerPeer.SignUp("lostreply1", "secret1");
            bool online = GameAssets.OnlineMode;
            GameAssets.OnlineMode = true;
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            FakeSessionData data = new FakeSessionData();
            SessionGameData.Current = data;
            long run = 0;
            GameConnection.EnterStageDoneHandler entered = (ok, stage, id, status) => run = id;
            GameConnection.EnterStageDone += entered;
            try
            {
                mediator.EnqueueRequest(new EnterStageCommand { allyId = "", stageId = 401 });
                foreach (object step in Until(() => mediator.requestQueue.Count == 0 && run != 0, "the stage was not entered"))
                    yield return step;
                Assert.AreEqual(90, data.Gold, "its cost paid");
                // A reply lost on a kept-alive connection: the transfer itself sends the request
                // again and gets the first reply.
                int start = GameServerPeer.Log().Count;
                GameServerPeer.Script("BuyItemMallItem", "{\"fault\":\"lost\"}");
                mediator.EnqueueRequest(new BuyItemMallItemCommand { productId = "108", onSale = 1 });
                foreach (object step in Until(() => mediator.requestQueue.Count == 0, "the purchase did not end"))
                    yield return step;
                Assert.IsFalse(mediator.holdAfterFailure, "no failure seen");
                Assert.AreEqual(new[] { 2090, 45 }, new[] { data.Gold, data.Gems }, "the first result");
                List<GameServerPeer.Received> resent = GameServerPeer.Log().GetRange(start, 2);
                Assert.AreEqual(resent[0].Value(ServerTexts.SignatureField), resent[1].Value(ServerTexts.SignatureField), "the same bytes again");
                // (what is lost, its command, gold and gems the first result brings)
                object[][] cases =
                {
                    new object[] { "BuyItemMallItem", new BuyItemMallItemCommand { productId = "110", onSale = 1 }, 3090, 40 },
                    new object[] { "FinishStage", Win(run), 3140, 40 },
                };
                foreach (object[] c in cases)
                {
                    string name = (string)c[0];
                    int before = GameServerPeer.Log().Count;
                    // Lost on every connection the transfer tries: the request fails and the queue holds it.
                    GameServerPeer.Script(name, "{\"fault\":\"lost\",\"resends\":\"unanswered\"}");
                    mediator.EnqueueRequest((GameRequestCommand)c[1]);
                    foreach (object step in Until(() => mediator.holdAfterFailure, name + ": no failure"))
                        yield return step;
                    Assert.AreEqual(40 + (name == "FinishStage" ? 0 : 5), data.Gems, name + ": the player saw no result yet");
                    // The HUD's retry lets the held request go again, once the server answers it.
                    int tries = GameServerPeer.Log().Count - before;
                    GameServerPeer.ForgetUnanswered();
                    mediator.ResumeRequests();
                    foreach (object step in Until(() => mediator.requestQueue.Count == 0, name + ": the resend did not end"))
                        yield return step;
                    before += tries - 1;
                    Assert.AreEqual(new[] { (int)c[2], (int)c[3] }, new[] { data.Gold, data.Gems }, name + ": the first result");
                    List<GameServerPeer.Received> sent = GameServerPeer.Log().GetRange(before, 2);
                    Assert.AreEqual(name + " " + name, sent[0].Request + " " + sent[1].Request);
                    Assert.AreEqual(sent[0].Value(ServerTexts.SequenceField), sent[1].Value(ServerTexts.SequenceField), name + ": sent again as it was");
                    Assert.AreEqual(sent[0].Value(ServerTexts.SignatureField), sent[1].Value(ServerTexts.SignatureField), name);
                    Assert.AreEqual("", sent[0].Problems + sent[1].Problems, name);
                }
                // Applied once each: the next purchase pays from 40 gems and 3140 gold.
                mediator.EnqueueRequest(new BuyItemMallItemCommand { productId = "108", onSale = 1 });
                foreach (object step in Until(() => mediator.requestQueue.Count == 0, "the next purchase did not end"))
                    yield return step;
                Assert.AreEqual(new[] { 5140, 35 }, new[] { data.Gold, data.Gems }, "the next purchase counts from the first results");
            }
            finally
            {
                GameConnection.EnterStageDone -= entered;
                GameAssets.OnlineMode = online;
                SessionGameData.Current = null;
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }
}
