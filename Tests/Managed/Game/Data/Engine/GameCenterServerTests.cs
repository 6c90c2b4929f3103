using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;
using VornaTest;

// The score service and the event hub's refresh against the fake server (run by GameAccountServerRun).
[TestFixture]
public class GameCenterServerTests
{
    const int FrameLimit = 600;

    sealed class Recorder : IDisposable
    {
        public readonly List<string> events = new List<string>();
        public readonly List<GameCenter.ResultState> states = new List<GameCenter.ResultState>();

        public Recorder()
        {
            GameCenter.ResultStateChanged += OnState;
            GameCenter.ValueResult += OnValue;
            GameCenter.Table1Result += OnTable1;
            GameCenter.Table2Result += OnTable2;
            GameCenter.NumberResult += OnNumber;
            GameCenter.Table3Result += OnTable3;
            GameCenter.Table4Result += OnTable4;
            GameCenter.EntryResult += OnEntry;
            GameCenter.PairResult += OnPair;
        }

        void OnState(GameCenter.ResultState state) { states.Add(state); }
        void OnValue(bool ok, float value) { events.Add("value " + ok + " " + value.ToString(CultureInfo.InvariantCulture)); }
        void OnTable1(bool ok) { events.Add("table1 " + ok); }
        void OnTable2(bool ok) { events.Add("table2 " + ok); }
        void OnNumber(string key, bool ok, int value) { events.Add("number " + key + " " + ok + " " + value); }
        void OnTable3(bool ok) { events.Add("table3 " + ok); }
        void OnTable4(string key, bool ok) { events.Add("table4 " + key + " " + ok); }
        void OnEntry(bool ok, int value) { events.Add("entry " + ok + " " + value); }
        void OnPair(bool ok, int first, int second) { events.Add("pair " + ok + " " + first + " " + second); }

        public void Dispose()
        {
            GameCenter.ResultStateChanged -= OnState;
            GameCenter.ValueResult -= OnValue;
            GameCenter.Table1Result -= OnTable1;
            GameCenter.Table2Result -= OnTable2;
            GameCenter.NumberResult -= OnNumber;
            GameCenter.Table3Result -= OnTable3;
            GameCenter.Table4Result -= OnTable4;
            GameCenter.EntryResult -= OnEntry;
            GameCenter.PairResult -= OnPair;
        }
    }

    static GameCenter NewService()
    {
        GameCenter service = new GameObject("Score Service").AddComponent<GameCenter>();
        service.baseAddress = FakeAccountServer.BaseAddress.Replace("/account/", "/score/");
        return service;
    }

    [Test]
    public IEnumerator SignedRequestsFillTheTablesAndRefusalsRaiseTheirStates()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        using (Recorder recorder = new Recorder())
        {
            GameCenter service = NewService();
            try
            {
                Assert.IsTrue(GameCenter.GetInstance() == service);
                Assert.IsTrue(rig.flow.StartTaskE("ann", "ch", "tk"));
                for (int frames = 0; rig.loggedIn.Count == 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "task E did not log in");
                    yield return null;
                }
                Assert.IsTrue(AccountSettings.IsSessionValid());

                Assert.IsFalse(service.PostValue("score", 1.5f), "not configured");
                Assert.AreEqual(0, recorder.states.Count + recorder.events.Count);
                service.Configure("cfg");
                Assert.IsTrue(service.PostValue("score", 1.5f));
                Assert.IsTrue(service.IsBusy());
                Assert.IsFalse(service.FetchPair(), "busy");
                Assert.AreEqual(new[] { GameCenter.ResultState.Busy }, recorder.states.ToArray());
                for (int frames = 0; service.IsBusy(); frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the post did not finish");
                    yield return null;
                }
                FakeAccountServer.Request post = FakeAccountServer.Requests("/post_value")[0];
                Assert.AreEqual("1", post.Field(AccountTexts.CounterField));
                Assert.AreEqual(HashUtil.ComputeHexDigest("1" + "ann" + "score" + "1.5"), post.Decrypted[AccountTexts.SignatureField]);
                Assert.IsTrue(post.Verdicts.Contains("signature good"));
                Assert.AreEqual(new[] { "value True 1.5" }, recorder.events.ToArray());
                Assert.AreEqual(GameCenter.ResultState.Finished, recorder.states[recorder.states.Count - 1]);

                string[] expected = { "table1 True", "table4 w True", "pair True 4 9", "entry True 3" };
                Func<bool>[] starts = { service.FetchTable1, () => service.FetchTable4("w"), service.FetchPair, () => service.PostEntry("e", 3) };
                for (int i = 0; i < starts.Length; i++)
                {
                    Assert.IsTrue(starts[i](), expected[i]);
                    for (int frames = 0; service.IsBusy(); frames++)
                    {
                        Assert.IsTrue(frames < FrameLimit, expected[i]);
                        yield return null;
                    }
                    Assert.AreEqual(expected[i], recorder.events[recorder.events.Count - 1]);
                }
                Assert.AreEqual("First!", service.Table1["k1"].first);
                Assert.AreEqual("two", service.Table1["k2"].second);
                Assert.AreEqual(12884901889L, service.Table4["w1"]);
                Assert.AreEqual("cfg", FakeAccountServer.Requests("/post_entry")[0].Field(AccountTexts.IdField));

                FakeAccountServer.Script("/post_number", "{\"status\":\"ok\",\"value\":\"many\"}");
                Assert.IsTrue(service.PostNumber("n", 2));
                for (int frames = 0; service.IsBusy(); frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the number post did not finish");
                    yield return null;
                }
                Assert.AreEqual("number n False 0", recorder.events[recorder.events.Count - 1], "a value that is not a number is a failure");
                Assert.IsNull(service.GetCurrentRequest());

                int eventCount = recorder.events.Count;
                AccountSettings.Expiry = AccountSettings.NowSeconds() - 1;
                recorder.states.Clear();
                Assert.IsFalse(service.FetchTable2());
                Assert.AreEqual(new[] { GameCenter.ResultState.NotLoggedIn }, recorder.states.ToArray());
                Assert.AreEqual(eventCount, recorder.events.Count, "no request event without a session");

                AccountSettings.Expiry = AccountSettings.NowSeconds() + 100;
                service.Configure(null);
                recorder.states.Clear();
                Func<bool>[] all = { () => service.PostValue("a", 1), () => service.PostNumber("a", 1), () => service.PostEntry("a", 1), service.FetchPair,
                                     service.FetchTable1, service.FetchTable2, service.FetchTable3, () => service.FetchTable4("a") };
                foreach (Func<bool> start in all)
                    Assert.IsFalse(start());
                Assert.AreEqual(0, recorder.states.Count);
                Assert.AreEqual(eventCount, recorder.events.Count);
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(service.gameObject);
            }
        }
    }

    [Test]
    public IEnumerator AFailedNetworkGivesTheFailureEventAndStateTwo()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        using (Recorder recorder = new Recorder())
        {
            GameCenter service = NewService();
            try
            {
                AccountSettings.AccountName = "ann";
                AccountSettings.Token = "t";
                AccountSettings.Expiry = AccountSettings.NowSeconds() + 100;
                service.Configure("cfg");
                service.baseAddress = FakeAccountServer.OtherHostAddress;
                using (LogCapture errors = new LogCapture(LogType.Error))
                    Assert.IsTrue(service.FetchTable3());
                Assert.AreEqual(new[] { "table3 False" }, recorder.events.ToArray());
                Assert.AreEqual(new[] { GameCenter.ResultState.NetworkError }, recorder.states.ToArray());
                Assert.IsFalse(service.IsBusy());
                yield return null;
                Assert.AreEqual(0, FakeAccountServer.Requests("/").Count);
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(service.gameObject);
            }
        }
    }

    [Test]
    public IEnumerator TheHubArmsTheRefreshOnlyWithSubscribersAndThenRefreshes()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            GlobalEvents hub = rig.events.GetComponent<GlobalEvents>();
            Assert.AreEqual("GlobalEvents", rig.events.name);
            Assert.AreEqual(12f, hub.refreshInterval);
            rig.events.SendMessage(AccountTexts.LoggedInMessage, "7");
            Assert.AreEqual(new[] { 7 }, rig.loggedIn.ToArray());
            float armed = Time.realtimeSinceStartup;
            Assert.IsTrue(Math.Abs(hub.nextRefreshTime - (armed + 12f)) < 0.5f, "armed 12 s ahead");
            hub.OnLoggedIn(null);
            Assert.AreEqual(new[] { 7, 0 }, rig.loggedIn.ToArray(), "an absent text raises 0");

            AccountSettings.AccountName = "ann";
            AccountSettings.Token = "t0";
            AccountSettings.Expiry = AccountSettings.NowSeconds() + 100;
            hub.nextRefreshTime = Time.realtimeSinceStartup + 0.05f;
            for (int frames = 0; rig.refreshed.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the hub did not refresh");
                yield return null;
            }
            Assert.AreEqual(1, FakeAccountServer.Requests("/refresh").Count);
            Assert.IsTrue(hub.nextRefreshTime > Time.realtimeSinceStartup + 11f, "re-armed for the next interval");
        }
        GameObject lone = new GameObject("Lone Hub");
        try
        {
            GlobalEvents quiet = lone.AddComponent<GlobalEvents>();
            quiet.OnLoggedIn("3");
            Assert.AreEqual(-1f, quiet.nextRefreshTime, "not armed without subscribers");
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(lone);
        }
    }
}
