using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Every request of the account flow and the score service against replies that are cut short,
// of the wrong shape or of the wrong types: nothing escapes, the request ends, the client is idle
// (run by GameMalformedRepliesRun against the fake server).
[TestFixture]
public class MalformedReplyTests
{
    const int FrameLimit = 600;

    static readonly string[] Replies =
    {
        "", "{", "[1,2]", "?", "&&&", "?status=1&uid=&account=&token=&expiry=&lifetime=",
        "{\"status\":\"ok\"}", "{\"status\":\"ok\",\"challenge\":{}}", "{\"status\":\"ok\",\"list\":[1,\"a\",{}]}",
        "{\"status\":\"ok\",\"list2\":[{\"key\":\"a\"}]}", "{\"status\":\"ok\",\"account\":\"a\",\"token\":\"t\",\"expiry\":\"1\",\"lifetime\":\"1e3\"}",
        "{\"status\":\"ok\",\"value\":\"NaN\",\"first\":\"1\",\"second\":\"\"}", "{\"status\":\"ok\",\"list\":{\"key\":\"a\"}}",
        "{\"status\":\"ok\",\"list\":[{\"key\":\"k\",\"name\":\"\\\\uZZZZ\",\"message\":\"m\",\"value\":\"1,5\"}]}",
        "{\"status\":[\"ok\"]}", "\u0000\u00ff\ufffd", "{\"status\":\"ok\",\"account\":\"a\",\"password\":{}}",
    };

    static readonly string[] AccountPaths = { "/check", "/login", "/task_e", "/task_f", "/register", "/refresh", "/task_g", "/task_a", "/ping", "/task_b", "/task_c", "/task_d" };
    static readonly string[] ScorePaths = { "/post_value", "/post_number", "/post_entry", "/fetch_pair", "/fetch_table1", "/fetch_table2", "/fetch_table3", "/fetch_table4" };

    static bool Start(AccountFlow flow, int which)
    {
        switch (which)
        {
            case 0: return flow.StartCheckAccount();
            case 1: FakeAccountServer.Script("/check", "{\"status\":\"ok\",\"challenge\":\"c\"}"); return flow.StartCheckAccount();
            case 2: return flow.StartTaskE("a", "b", "c");
            case 3: return flow.StartTaskF("a", "b", 1);
            case 4: return flow.StartRegister();
            case 5: return flow.StartRefreshSession();
            case 6: return flow.StartTaskG("a", "b", "c", 1, "e");
            case 7: return flow.StartTaskA("a", "b", "c", 1);
            case 8: return flow.StartPing();
            case 9: return flow.StartTaskB(1, "b", 2);
            case 10: return flow.StartTaskC(1, "b", 2);
            default: return flow.StartTaskD("a");
        }
    }

    static bool Start(GameCenter service, int which)
    {
        switch (which)
        {
            case 0: return service.PostValue("k", 1);
            case 1: return service.PostNumber("k", 1);
            case 2: return service.PostEntry("k", 1);
            case 3: return service.FetchPair();
            case 4: return service.FetchTable1();
            case 5: return service.FetchTable2();
            case 6: return service.FetchTable3();
            default: return service.FetchTable4("k");
        }
    }

    [Test]
    public IEnumerator NoReplyEscapesAnyRequest()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            GameCenter service = new GameObject("Score Service").AddComponent<GameCenter>();
            service.baseAddress = FakeAccountServer.BaseAddress.Replace("/account/", "/score/");
            service.Configure("cfg");
            int finished = 0;
            Action<GameCenter.ResultState> onState = state => { if (state == GameCenter.ResultState.Finished) finished++; };
            GameCenter.ResultStateChanged += onState;
            LogCapture exceptions = new LogCapture(LogType.Exception);
            try
            {
                rig.flow.accountInput = "a";
                rig.flow.passwordInput = "p";
                for (int which = 0; which < AccountPaths.Length; which++)
                {
                    foreach (string reply in Replies)
                    {
                        AccountSettings.AccountName = "a";
                        AccountSettings.Token = "t";
                        AccountSettings.Expiry = AccountSettings.NowSeconds() + 100;
                        FakeAccountServer.Script(AccountPaths[which], reply);
                        string what = AccountPaths[which] + " " + reply;
                        Assert.IsTrue(Start(rig.flow, which), what);
                        for (int frames = 0; !rig.Settled || FakeAccountServer.Requests(AccountPaths[which]).Count == 0; frames++)
                        {
                            Assert.IsTrue(frames < FrameLimit, what);
                            yield return null;
                        }
                        yield return null;
                        Assert.IsTrue(rig.Settled, what);
                        Assert.AreEqual(0, exceptions.Messages.Count, what + ": " + string.Join(" | ", exceptions.Messages.ToArray()));
                        FakeAccountServer.Reset();
                    }
                }
                for (int which = 0; which < ScorePaths.Length; which++)
                {
                    foreach (string reply in Replies)
                    {
                        AccountSettings.Token = "t";
                        AccountSettings.Expiry = AccountSettings.NowSeconds() + 100;
                        FakeAccountServer.Script(ScorePaths[which], reply);
                        string what = ScorePaths[which] + " " + reply;
                        int expected = finished + 1;
                        Assert.IsTrue(Start(service, which), what);
                        for (int frames = 0; finished < expected; frames++)
                        {
                            Assert.IsTrue(frames < FrameLimit, what);
                            yield return null;
                        }
                        Assert.IsFalse(service.IsBusy(), what);
                        Assert.IsNull(service.GetCurrentRequest(), what);
                        Assert.AreEqual(0, exceptions.Messages.Count, what + ": " + string.Join(" | ", exceptions.Messages.ToArray()));
                    }
                }
            }
            finally
            {
                exceptions.Dispose();
                GameCenter.ResultStateChanged -= onState;
                VornaEngine.Object.DestroyImmediate(service.gameObject);
            }
        }
    }
}
