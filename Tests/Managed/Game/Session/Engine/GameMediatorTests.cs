using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;

// The session mediator's queue with a fake command and through the real connection against the
// local game server.
[TestFixture]
public class GameMediatorTests
{
    const int FrameLimit = 1200;

    sealed class Rig : IDisposable
    {
        public readonly ConnectionRecorder Recorder;
        public readonly GameMediator Mediator;
        public readonly FakeSessionData Data = new FakeSessionData();
        public readonly List<string> States = new List<string>();
        public readonly List<string> Runs = new List<string>();
        public readonly List<string> Loads = new List<string>();
        readonly GameMediator.ConnectionStateHandler onState;

        public Rig()
        {
            Recorder = new ConnectionRecorder();
            Mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            SessionGameData.Current = Data;
            onState = state => States.Add(((int)state).ToString());
            Mediator.ConnectionStateChanged += onState;
            SceneRoute.LoadLevelHook = scene => { Loads.Add(scene); Data.Calls.Add("Load " + scene); };
            SceneRoute.LoadAdditiveHook = scene => { Loads.Add("+" + scene); Data.Calls.Add("Load +" + scene); };
        }

        public GameConnection Connection
        {
            get { return Recorder.Connection; }
        }

        public IEnumerable<object> Until(Func<bool> done, string what)
        {
            for (int frames = 0; !done(); frames++)
            {
                if (frames > FrameLimit)
                    throw new TimeoutException(what);
                yield return null;
            }
        }

        public void Dispose()
        {
            Mediator.ConnectionStateChanged -= onState;
            SessionGameData.Current = null;
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
            if (Mediator != null)
                VornaEngine.Object.DestroyImmediate(Mediator.gameObject);
            Recorder.Dispose();
        }
    }

    static SaveFormationCommand Formation(int first)
    {
        SaveFormationCommand command = new SaveFormationCommand();
        command.numbers[0] = first;
        command.numbers[1] = 2;
        command.numbers[2] = 3;
        return command;
    }

    [Test]
    public IEnumerator ACommandRunsInTheNextFrameAndTheSecondWaitsForTheFirstsCompletion()
    {
        using (Rig rig = new Rig())
        {
            LateEnqueuer late = rig.Mediator.gameObject.AddComponent<LateEnqueuer>();
            late.Pending.Add(new RecordingCommand("a", rig.Runs));
            late.Pending.Add(new RecordingCommand("b", rig.Runs));
            foreach (object step in rig.Until(() => rig.Runs.Count > 0, "the command did not run"))
                yield return step;
            int enqueued = late.EnqueuedFrame;
            Assert.AreEqual("a@" + (enqueued + 1), string.Join(" ", rig.Runs.ToArray()));
            Assert.IsTrue(rig.Mediator.IsRequestInFlight());
            for (int i = 0; i < 5; i++)
                yield return null;
            Assert.AreEqual(1, rig.Runs.Count, "nothing more before the first's state event");
            rig.Connection.RaiseStateChanged(GameConnection.ResultState.Completed);
            Assert.AreEqual(1, rig.Mediator.requestQueue.Count, "the head left on its completion");
            int completed = Time.frameCount;
            foreach (object step in rig.Until(() => rig.Runs.Count > 1, "the second command did not run"))
                yield return step;
            int second = int.Parse(rig.Runs[1].Substring(2));
            Assert.IsTrue(rig.Runs[1].StartsWith("b@") && second >= completed && second <= completed + 1, string.Join(" ", rig.Runs.ToArray()));
            Assert.AreEqual("3", string.Join(" ", rig.States.ToArray()));
        }
    }

    [Test]
    public IEnumerator AtItsStartTheMediatorConfiguresAndEnablesTheConnection()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(clientInfo: false))
        {
            Assert.IsFalse(r.Connection.IsReady);
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            yield return null;
            Assert.IsTrue(r.Connection.IsReady);
            Assert.AreEqual(GameAssets.BaseTextB, r.Connection.clientTag);
            Assert.AreEqual(1, r.Connection.clientNumber);
            Assert.AreEqual("", r.Joined, "configuring sends nothing");
            VornaEngine.Object.DestroyImmediate(mediator.gameObject);
        }
    }

    [Test]
    public IEnumerator AnIntervalThatComparesAsNotANumberSendsNothing()
    {
        using (Rig rig = new Rig())
        {
            Assert.AreEqual(0f, rig.Mediator.sendInterval, "no interval unless the component is given one");
            rig.Mediator.sendInterval = float.NaN;
            rig.Mediator.EnqueueRequest(new RecordingCommand("a", rig.Runs));
            for (int i = 0; i < 5; i++)
                yield return null;
            Assert.AreEqual(0, rig.Runs.Count);
            rig.Mediator.sendInterval = 0;
            foreach (object step in rig.Until(() => rig.Runs.Count > 0, "the command did not run"))
                yield return step;
        }
    }

    [Test]
    public IEnumerator ACommandThatStartsNothingIsDroppedAndDoesNotStallTheQueue()
    {
        using (Rig rig = new Rig())
        {
            RecordingCommand dud = new RecordingCommand("dud", rig.Runs);
            dud.Answer = false;
            rig.Mediator.EnqueueRequest(dud);
            rig.Mediator.EnqueueRequest(new RecordingCommand("next", rig.Runs));
            foreach (object step in rig.Until(() => rig.Runs.Count > 1, "the next command did not run"))
                yield return step;
            Assert.AreEqual(2, rig.Runs.Count, string.Join(" ", rig.Runs.ToArray()));
            Assert.AreEqual("next", rig.Runs[1].Split('@')[0]);
            Assert.AreEqual(1, rig.Mediator.requestQueue.Count, "only the running command stays");
        }
    }

    [Test]
    public IEnumerator AStartCollisionIsBusyAndTheSameHeadIsSentAgain()
    {
        using (Rig rig = new Rig())
        {
            RecordingCommand head = new RecordingCommand("save", rig.Runs, Formation(7));
            head.BeforeRun = () => Assert.IsTrue(rig.Connection.Login(1));
            rig.Mediator.EnqueueRequest(head);
            foreach (object step in rig.Until(() => rig.States.Count > 0, "no state event"))
                yield return step;
            Assert.AreEqual("1", rig.States[0]);
            Assert.AreEqual(GameMediator.BusyText, rig.Mediator.statusText);
            Assert.IsFalse(rig.Mediator.holdAfterFailure, "busy is no failure");
            Assert.IsTrue(ReferenceEquals(head, rig.Mediator.requestQueue[0]));
            foreach (object step in rig.Until(() => rig.Mediator.requestQueue.Count == 0, "the head was not sent again"))
                yield return step;
            Assert.AreEqual(2, rig.Runs.Count);
            Assert.AreEqual("1 3 3", string.Join(" ", rig.States.ToArray()), "the login's completion, then the head's");
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual("Login SaveFormation", log[0].Request + " " + log[1].Request);
            Assert.AreEqual(2, log.Count);
        }
    }

    // What a request carried but its sequence and signature.
    static string Carried(GameServerPeer.Received request)
    {
        List<string> carried = new List<string>();
        for (int i = 0; i < request.Keys.Count; i++)
        {
            if (request.Keys[i] != ServerTexts.SequenceField && request.Keys[i] != ServerTexts.SignatureField)
                carried.Add(request.Keys[i] + "=" + request.Values[i]);
        }
        return request.Request + " " + string.Join("&", carried.ToArray());
    }

    [Test]
    public IEnumerator ATransportErrorHoldsTheHeadUntilResumedAndThenSendsExactlyIt()
    {
        using (Rig rig = new Rig())
        {
            // The transfer resends a request that a kept-alive connection closed unanswered on the
            // next one, then on a fresh one: however many there are, the send fails once.
            foreach (object step in GameServerPeer.KeepConnectionsAlive(2))
                yield return step;
            GameServerPeer.Script("SaveFormation", "{\"fault\":\"unanswered\"}");
            RecordingCommand head = new RecordingCommand("save", rig.Runs, Formation(9));
            rig.Mediator.EnqueueRequest(head);
            rig.Mediator.EnqueueRequest(new RecordingCommand("later", rig.Runs, Formation(1)));
            foreach (object step in rig.Until(() => rig.States.Count > 0, "no state event"))
                yield return step;
            Assert.AreEqual("2", rig.States[0], "the first state event");
            Assert.IsTrue(rig.Mediator.holdAfterFailure);
            Assert.IsFalse(rig.Mediator.IsRequestInFlight());
            Assert.AreEqual(GameMediator.FailureText, rig.Mediator.statusText);
            for (int i = 0; i < 10; i++)
                yield return null;
            Assert.AreEqual(1, rig.Runs.Count, "nothing is sent while held");
            Assert.IsTrue(ReferenceEquals(head, rig.Mediator.requestQueue[0]));
            List<GameServerPeer.Received> attempts = GameServerPeer.Log();
            Assert.IsTrue(attempts.Count > 0, "the server saw the failed send");
            string failed = attempts[0].Value(ServerTexts.SequenceField);
            Assert.IsTrue(attempts.TrueForAll(a => a.Value(ServerTexts.SequenceField) == failed && Carried(a) == Carried(attempts[0])),
                          "every attempt the server saw while held is the failed send's: " + attempts.Count);
            GameServerPeer.ForgetUnanswered();
            rig.Mediator.ResumeRequests();
            foreach (object step in rig.Until(() => rig.Mediator.requestQueue.Count == 0, "the queue did not drain"))
                yield return step;
            Assert.AreEqual("save save later", string.Join(" ", rig.Runs.ConvertAll(r => r.Split('@')[0]).ToArray()));
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(attempts.Count + 2, log.Count, "after the resume: the head once, then the next");
            Assert.AreEqual(Carried(attempts[0]), Carried(log[attempts.Count]), "the head sent again");
            // Its reply may have been lost after the server applied it: it goes out as the same bytes.
            Assert.AreEqual(failed, log[attempts.Count].Value(ServerTexts.SequenceField), "with its own sequence");
            Assert.AreEqual(attempts[0].Value(ServerTexts.SignatureField), log[attempts.Count].Value(ServerTexts.SignatureField), "and signature");
            Assert.AreNotEqual(failed, log[attempts.Count + 1].Value(ServerTexts.SequenceField), "the next one counts on");
            Assert.AreNotEqual(Carried(attempts[0]), Carried(log[attempts.Count + 1]), "the next is the later command");
            Assert.AreEqual("2 3 3", string.Join(" ", rig.States.ToArray()));
        }
    }

    [Test]
    public IEnumerator AServerRestartedMidSessionHoldsTheHeadUntilResumedAndKeepsTheSequencesOnBothSides()
    {
        using (Rig rig = new Rig())
        {
            rig.Mediator.EnqueueRequest(new RecordingCommand("before", rig.Runs, Formation(1)));
            foreach (object step in rig.Until(() => rig.Mediator.requestQueue.Count == 0, "the first request did not run"))
                yield return step;
            long before = long.Parse(GameServerPeer.Log()[0].Value(ServerTexts.SequenceField));
            GameServerPeer.Stop();
            try
            {
                rig.Mediator.EnqueueRequest(new RecordingCommand("during", rig.Runs, Formation(2)));
                foreach (object step in rig.Until(() => rig.States.Count > 1, "no state event while the server is down"))
                    yield return step;
                Assert.AreEqual("3 2", string.Join(" ", rig.States.ToArray()));
                Assert.IsTrue(rig.Mediator.holdAfterFailure);
            }
            finally
            {
                GameServerPeer.Restart();
            }
            rig.Mediator.ResumeRequests();
            foreach (object step in rig.Until(() => rig.Mediator.requestQueue.Count == 0, "the held request did not run after the restart"))
                yield return step;
            Assert.AreEqual("before during during", string.Join(" ", rig.Runs.ConvertAll(r => r.Split('@')[0]).ToArray()));
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(1, log.Count, "the restarted server took the held request once");
            Assert.AreEqual("", log[0].Problems);
            Assert.IsTrue(long.Parse(log[0].Value(ServerTexts.SequenceField)) > before);
            Assert.AreEqual("3 2 3", string.Join(" ", rig.States.ToArray()), "no failure after the restart");
        }
    }

    [Test]
    public IEnumerator AnExpiredSessionEmptiesTheQueueAndDropsRequestsUntilReset()
    {
        using (Rig rig = new Rig())
        {
            AccountSettings.Expiry = AccountSettings.NowSeconds() - 1;
            rig.Mediator.EnqueueRequest(new RecordingCommand("a", rig.Runs, Formation(1)));
            rig.Mediator.EnqueueRequest(new RecordingCommand("b", rig.Runs, Formation(2)));
            foreach (object step in rig.Until(() => rig.States.Count > 0, "no state event"))
                yield return step;
            Assert.AreEqual("0", rig.States[0]);
            Assert.IsTrue(rig.Mediator.stopped);
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count);
            Assert.AreEqual(GameMediator.SessionText, rig.Mediator.statusText);
            rig.Mediator.EnqueueRequest(new RecordingCommand("dropped", rig.Runs, Formation(3)));
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count);
            AccountSettings.Expiry = AccountSettings.NowSeconds() + 3600;
            rig.Mediator.ResetRequests();
            rig.Mediator.EnqueueRequest(new RecordingCommand("c", rig.Runs, Formation(4)));
            foreach (object step in rig.Until(() => rig.Mediator.requestQueue.Count == 0, "the new request did not run"))
                yield return step;
            Assert.AreEqual("a c", string.Join(" ", rig.Runs.ConvertAll(r => r.Split('@')[0]).ToArray()));
            Assert.AreEqual(1, GameServerPeer.Log().Count);
        }
    }

    [Test]
    public IEnumerator AStateBeyondTheTableChangesNoFlagAndIsRelayed()
    {
        using (Rig rig = new Rig())
        {
            rig.Mediator.requestInFlight = true;
            rig.Mediator.holdAfterFailure = true;
            rig.Mediator.statusText = "before";
            rig.Connection.RaiseStateChanged((GameConnection.ResultState)4);
            Assert.IsTrue(rig.Mediator.requestInFlight);
            Assert.IsTrue(rig.Mediator.holdAfterFailure);
            Assert.IsFalse(rig.Mediator.stopped);
            Assert.AreEqual("before", rig.Mediator.statusText);
            Assert.AreEqual("4", string.Join(" ", rig.States.ToArray()));
            yield break;
        }
    }

    [Test]
    public IEnumerator ACompletionOfADirectLoginRemovesNoUnsentHead()
    {
        using (Rig rig = new Rig())
        {
            rig.Mediator.sendInterval = 1e9f;
            rig.Mediator.lastSendTime = Time.realtimeSinceStartup;
            RecordingCommand head = new RecordingCommand("save", rig.Runs, Formation(5));
            rig.Mediator.EnqueueRequest(head);
            Assert.IsTrue(rig.Connection.Login(1));
            foreach (object step in rig.Recorder.UntilIdle())
                yield return step;
            Assert.AreEqual("3", string.Join(" ", rig.States.ToArray()));
            Assert.AreEqual(1, rig.Mediator.requestQueue.Count);
            Assert.IsTrue(ReferenceEquals(head, rig.Mediator.requestQueue[0]));
            Assert.AreEqual(0, rig.Runs.Count);
        }
    }

    // The mediator's handlers among the connection's static event lists.
    static int MediatorHandlers()
    {
        int count = 0;
        foreach (FieldInfo field in typeof(GameConnection).GetFields(BindingFlags.Static | BindingFlags.NonPublic))
        {
            Delegate list = field.GetValue(null) as Delegate;
            if (list == null)
                continue;
            foreach (Delegate handler in list.GetInvocationList())
                if (handler.Target is GameMediator)
                    count++;
        }
        return count;
    }

    [Test]
    public IEnumerator ASecondMediatorDestroysItselfAndAttachesNothing()
    {
        Assert.AreEqual(0, MediatorHandlers());
        GameMediator first = new GameObject("Mediator").AddComponent<GameMediator>();
        GameMediator second = new GameObject("Mediator copy").AddComponent<GameMediator>();
        GameObject secondObject = second.gameObject;
        yield return null;
        Assert.IsTrue(secondObject == null, "the copy's object is destroyed");
        Assert.IsTrue(ReferenceEquals(first, GameMediator.Instance));
        Assert.AreEqual(36, MediatorHandlers());
        FieldInfo state = typeof(GameConnection).GetField("s_StateChanged", BindingFlags.Static | BindingFlags.NonPublic);
        int stateHandlers = 0;
        foreach (Delegate handler in ((Delegate)state.GetValue(null)).GetInvocationList())
            if (handler.Target is GameMediator)
                stateHandlers++;
        Assert.AreEqual(1, stateHandlers);
        BattleTutorial.CommandQueue(Formation(1));
        Assert.AreEqual(1, first.requestQueue.Count, "the tutorial's reports go to the surviving mediator's queue");
        VornaEngine.Object.DestroyImmediate(first.gameObject);
        Assert.IsTrue(GameMediator.Instance == null);
        Assert.AreEqual(0, MediatorHandlers());
        Assert.IsTrue(BattleTutorial.CommandQueue == null, "and stop with it");
    }

    [Test]
    public IEnumerator AReplyLeftToTheScreensReachesThemThroughTheMediatorAsItCame()
    {
        using (Rig rig = new Rig())
        {
            yield return null;
            List<string> heard = new List<string>();
            GameConnection.LoadRankingDoneHandler onRanking = (ok, key, ranking, second) =>
                heard.Add(ok + " " + key + " " + (ranking != null) + " " + (second != null));
            GameConnection.LoadVersusCharStatusDoneHandler onStatus = (ok, statuses) => heard.Add("status " + ok);
            rig.Mediator.Relay2 += onRanking;
            rig.Mediator.Relay32 += onStatus;
            Assert.AreEqual(36, MediatorHandlers(), "the mediator itself handles only the replies it applies");
            rig.Connection.RaiseLoadRankingDone(true, "weekly", new GameLoadRankingInfoData(), null);
            rig.Connection.RaiseLoadVersusCharStatusDone(false, null);
            rig.Mediator.Relay2 -= onRanking;
            rig.Connection.RaiseLoadRankingDone(true, "again", null, null);
            Assert.AreEqual(new[] { "True weekly True False", "status False" }, heard.ToArray());
            rig.Mediator.Relay32 -= onStatus;
        }
    }

    [Test]
    public IEnumerator ASecondHolderDestroysItselfAndTheFirstKeepsItsParts()
    {
        SessionDataHolder first = new GameObject("Holder").AddComponent<SessionDataHolder>();
        GameConnectionData kept = new GameConnectionData();
        first.screenPart = kept;
        SessionDataHolder second = new GameObject("Holder copy").AddComponent<SessionDataHolder>();
        GameObject secondObject = second.gameObject;
        yield return null;
        Assert.IsTrue(secondObject == null);
        Assert.IsTrue(ReferenceEquals(first, SessionDataHolder.Instance), "destroying the copy leaves the instance");
        Assert.IsTrue(ReferenceEquals(kept, SessionDataHolder.Instance.screenPart));
        VornaEngine.Object.DestroyImmediate(first.gameObject);
        Assert.IsTrue(SessionDataHolder.Instance == null);
    }

    // A later scene brings its own mediator and holder: both copies remove themselves.
    [Test]
    public IEnumerator ALaterSceneCopyOfTheSessionObjectsRemovesItself()
    {
        if (Environment.GetEnvironmentVariable("VORNA_LATER_SESSION_RUN") != "1")
            yield break;
        GameObject session = new GameObject("Session");
        GameMediator first = session.AddComponent<GameMediator>();
        SessionDataHolder holder = session.AddComponent<SessionDataHolder>();
        GameConnectionData kept = new GameConnectionData();
        holder.screenPart = kept;
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        Application.LoadLevel(1);
        for (int frames = 0; GameObject.Find("Later Level Marker") == null; frames++)
        {
            Assert.IsTrue(frames < 100, "the later level did not load");
            yield return null;
        }
        yield return null;
        Assert.IsTrue(GameObject.Find("Later Session") == null, "the later copies are gone");
        Assert.IsTrue(ReferenceEquals(first, GameMediator.Instance));
        Assert.AreEqual(36, MediatorHandlers());
        Assert.IsTrue(ReferenceEquals(holder, SessionDataHolder.Instance));
        Assert.IsTrue(ReferenceEquals(kept, SessionDataHolder.Instance.screenPart));
        VornaEngine.Object.DestroyImmediate(session);
        Assert.AreEqual(0, MediatorHandlers());
    }
}
