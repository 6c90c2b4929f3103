using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The account flow against the fake account server (run by GameAccountServerRun).
[TestFixture]
public class AccountFlowServerTests
{
    const int FrameLimit = 600;

    static long Now()
    {
        return AccountSettings.NowSeconds();
    }

    static string Challenge(FakeAccountServer.Request check)
    {
        JsonNode reply = new JsonNode(check.Reply);
        return reply.GetField(AccountTexts.ChallengeMember).text;
    }

    [Test]
    public IEnumerator OnChannelThreeTheLoginSendsTheWideCounterAndBothDigests()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(3))
        {
            FakeAccountServer.AddAccount("ann", "open sesame");
            rig.flow.accountInput = "ann";
            rig.flow.passwordInput = "open sesame";
            rig.flow.rememberPassword = false;
            Assert.IsTrue(rig.flow.StartCheckAccount());
            Assert.IsFalse(rig.flow.IsIdle());
            Assert.IsFalse(rig.flow.StartPing(), "a second request while one runs");
            Assert.IsFalse(rig.flow.StartCheckAccount());
            for (int frames = 0; !rig.Settled || rig.loggedIn.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the login did not finish");
                yield return null;
            }
            FakeAccountServer.Request check = FakeAccountServer.Requests("/check")[0];
            FakeAccountServer.Request login = FakeAccountServer.Requests("/login")[0];
            Assert.AreEqual("12884901889", check.Field(AccountTexts.CounterField));
            Assert.AreEqual("12884901890", login.Field(AccountTexts.CounterField));
            Assert.AreEqual("ann", login.Field(AccountTexts.AccountName));
            string first = HashUtil.ComputeSha1HexDigest("open sesame" + "ann");
            string second = HashUtil.ComputeSha1HexDigest(first + Challenge(check));
            Assert.AreEqual(first + AccountTexts.PasswordSeparator + second, login.Decrypted[AccountTexts.PasswordName]);
            Assert.IsTrue(login.Verdicts.Contains("accepted"));

            Hashtable reply = QueryUtil.ParseQuery(login.Reply);
            Assert.AreEqual("u-ann", AccountSettings.UserId);
            Assert.AreEqual("ann", AccountSettings.AccountName);
            Assert.AreEqual((string)reply[AccountTexts.TokenName], AccountSettings.Token);
            Assert.AreEqual(3600, AccountSettings.Lifetime);
            Assert.IsTrue(Math.Abs(AccountSettings.Expiry - (Now() + 3600)) <= 2, "expiry = now + lifetime");
            Assert.AreEqual("", AccountSettings.Password, "remember is off");
            Assert.AreEqual("", PlayerPrefs.GetString(AccountTexts.PasswordName, "unset"));
            Assert.AreEqual((string)reply[AccountTexts.TokenName], PlayerPrefs.GetString(AccountTexts.TokenName, ""), "the login saves");
            Assert.AreEqual(new[] { 0 }, rig.loggedIn.ToArray());
            Assert.AreEqual(0, rig.results.Count);
            Assert.IsTrue(AccountSettings.IsSessionValid());
        }
    }

    [Test]
    public IEnumerator OnChannelZeroTheFirstRequestSendsOne()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            Assert.IsTrue(rig.flow.StartPing());
            for (int frames = 0; rig.serverTexts.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the ping did not finish");
                yield return null;
            }
            Assert.AreEqual("1", FakeAccountServer.Requests("/ping")[0].Field(AccountTexts.CounterField));
            Assert.AreEqual("pong", rig.serverTexts[0]);
            Assert.IsTrue(rig.flow.IsIdle());
        }
    }

    // With remember on the preferences hold the DES-wrapped login digest only, and a later login
    // from the remembered digest is accepted while the input shows the placeholder.
    [Test]
    public IEnumerator ARememberedPasswordIsKeptOnlyAsItsDigest()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            FakeAccountServer.AddAccount("bea", "pa55word");
            rig.flow.accountInput = "bea";
            rig.flow.passwordInput = "pa55word";
            rig.flow.rememberPassword = true;
            Assert.IsTrue(rig.flow.StartCheckAccount());
            for (int frames = 0; !rig.Settled || rig.loggedIn.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the login did not finish");
                yield return null;
            }
            string digest = AccountSettings.PasswordDigest("pa55word", "bea");
            string stored = PlayerPrefs.GetString(AccountTexts.PasswordName, "");
            Assert.IsTrue(stored.Length > 0);
            Assert.IsTrue(stored.IndexOf("pa55word", StringComparison.Ordinal) < 0);
            string unwrapped = HashUtil.DesDecrypt(stored, HashUtil.DesKey);
            Assert.AreEqual(digest, unwrapped);
            Assert.IsTrue(unwrapped.IndexOf("pa55word", StringComparison.Ordinal) < 0);

            rig.flow.LoadAccount();
            Assert.AreEqual("bea", rig.flow.accountInput);
            Assert.AreEqual(AccountTexts.RememberedPlaceholder, rig.flow.passwordInput);
            Assert.IsTrue(rig.flow.rememberPassword);
            Assert.IsTrue(rig.flow.StartCheckAccount());
            for (int frames = 0; !rig.Settled || rig.loggedIn.Count < 2; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the second login did not finish");
                yield return null;
            }
            List<FakeAccountServer.Request> logins = FakeAccountServer.Requests("/login");
            Assert.AreEqual(2, logins.Count);
            Assert.IsTrue(logins[1].Verdicts.Contains("accepted"), "the remembered digest logs in");
            Assert.AreEqual(digest, HashUtil.DesDecrypt(PlayerPrefs.GetString(AccountTexts.PasswordName, ""), HashUtil.DesKey));
        }
    }

    [Test]
    public IEnumerator ABusyServerGivesTheBusyKindAndEmptyInputsStartNothing()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            rig.flow.accountInput = "ann";
            rig.flow.passwordInput = "";
            Assert.IsFalse(rig.flow.StartCheckAccount(), "an empty password");
            rig.flow.accountInput = "";
            rig.flow.passwordInput = "pw";
            Assert.IsFalse(rig.flow.StartCheckAccount(), "an empty account name");
            Assert.AreEqual(0, FakeAccountServer.Requests("/").Count);

            FakeAccountServer.Busy(true);
            try
            {
                Assert.IsTrue(rig.flow.StartPing());
                for (int frames = 0; rig.results.Count == 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the ping did not finish");
                    yield return null;
                }
            }
            finally
            {
                FakeAccountServer.Busy(false);
            }
            Assert.AreEqual(new[] { AccountTexts.BusyKind }, rig.results.ToArray());
            Assert.AreEqual(0, rig.serverTexts.Count);
            Assert.IsTrue(rig.flow.IsIdle());
        }
    }

    [Test]
    public IEnumerator ARefreshReplyWithoutExpiryChangesNothing()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            long expiry = Now() + 100;
            AccountSettings.AccountName = "ann";
            AccountSettings.Token = "t0";
            AccountSettings.Expiry = expiry;
            AccountSettings.Lifetime = 5;
            FakeAccountServer.Script("/refresh", "{\"account\":\"bob\",\"token\":\"t1\",\"lifetime\":\"60\"}");
            FakeAccountServer.Script("/refresh", "{\"account\":\"cid\",\"token\":\"t2\",\"expiry\":\"1\",\"lifetime\":\"60\"}");
            Assert.IsTrue(rig.flow.StartRefreshSession());
            for (int frames = 0; rig.refreshed.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the refresh did not finish");
                yield return null;
            }
            Assert.AreEqual(new[] { false }, rig.refreshed.ToArray());
            Assert.AreEqual("ann", AccountSettings.AccountName);
            Assert.AreEqual("t0", AccountSettings.Token);
            Assert.AreEqual(expiry, AccountSettings.Expiry);
            Assert.AreEqual(5, AccountSettings.Lifetime);
            FakeAccountServer.Request sent = FakeAccountServer.Requests("/refresh")[0];
            Assert.AreEqual("ann", sent.Field(AccountTexts.AccountName));
            Assert.AreEqual("t0", sent.Field(AccountTexts.TokenName));

            Assert.IsTrue(rig.flow.StartRefreshSession());
            for (int frames = 0; rig.refreshed.Count < 2; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the second refresh did not finish");
                yield return null;
            }
            Assert.AreEqual(new[] { false, true }, rig.refreshed.ToArray());
            Assert.AreEqual("cid", AccountSettings.AccountName);
            Assert.AreEqual("t2", AccountSettings.Token);
            Assert.AreEqual(60, AccountSettings.Lifetime);
            Assert.IsTrue(Math.Abs(AccountSettings.Expiry - (Now() + 60)) <= 2, "expiry = now + lifetime, not the member");
            Assert.AreEqual("unsaved", PlayerPrefs.GetString(AccountTexts.TokenName, "unsaved"), "a refresh does not save");

            AccountSettings.Expiry = 0;
            Assert.IsFalse(rig.flow.StartRefreshSession(), "no refresh without a session");
        }
    }

    // Replies that do not parse end the request as a failure and leave the flow idle and the store unchanged.
    [Test]
    public IEnumerator UnreadableRepliesLeaveTheFlowIdleWithAFailure()
    {
        if (!FakeAccountServer.Available)
            yield break;
        string[] replies =
        {
            "?status=1&uid=a&uid=b&account=x&token=t&expiry=1&lifetime=5",
            "?status=1&uid=a&account=x&token=t&expiry=1&lifetime=soon",
            "?status=1&uid=a&account=x&token=t&expiry=1&lifetime=99999999999",
        };
        using (AccountRig rig = new AccountRig(0))
        {
            for (int i = 0; i < replies.Length; i++)
            {
                FakeAccountServer.Script("/task_e", replies[i]);
                LogCapture errors = new LogCapture(LogType.Error);
                try
                {
                    Assert.IsTrue(rig.flow.StartTaskE("x", "ch", "tk"));
                    for (int frames = 0; rig.results.Count <= i; frames++)
                    {
                        Assert.IsTrue(frames < FrameLimit, "task E did not finish: " + replies[i]);
                        yield return null;
                    }
                    Assert.AreEqual(1, errors.Messages.Count, replies[i]);
                }
                finally
                {
                    errors.Dispose();
                }
                Assert.AreEqual(AccountTexts.NetworkFailureKind, rig.results[i], replies[i]);
                Assert.IsTrue(rig.flow.IsIdle(), replies[i]);
                Assert.IsNull(AccountSettings.Token, replies[i]);
                Assert.AreEqual(0, rig.loggedIn.Count);
            }
            Hashtable partial = new Hashtable();
            partial[AccountTexts.UserIdName] = "u";
            partial[AccountTexts.AccountName] = "a";
            partial[AccountTexts.TokenName] = "t";
            partial[AccountTexts.ExpiryName] = "1";
            rig.flow.StoreLoginReply(partial, true);
            Assert.IsNull(AccountSettings.Token, "a reply without its lifetime is ignored");
            Assert.IsTrue(rig.flow.StartPing(), "the flow takes the next request");
        }
    }

    [Test]
    public IEnumerator APlainAddressOfAnotherHostMakesNoConnection()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            rig.flow.server.baseAddress = FakeAccountServer.OtherHostAddress;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsTrue(rig.flow.StartPing());
                Assert.AreEqual(1, errors.Messages.Count);
            }
            Assert.AreEqual(new[] { AccountTexts.NetworkFailureKind }, rig.results.ToArray());
            Assert.IsTrue(rig.flow.IsIdle());
            for (int frames = 0; frames < 10; frames++)
                yield return null;
            Assert.AreEqual(0, FakeAccountServer.Requests("/").Count, "the server saw no request");
        }
    }

    [Test]
    public IEnumerator RegistrationRepliesReachTheHub()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            rig.flow.accountInput = "dan";
            rig.flow.passwordInput = "pw dan";
            // The status may have been up for a frame or two before the loop below sees the reply.
            rig.flow.statusDisplaySeconds = 0.6f;
            Assert.IsTrue(rig.flow.StartRegister());
            for (int frames = 0; rig.registered == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the registration did not finish");
                yield return null;
            }
            Assert.AreEqual("pw dan", FakeAccountServer.Requests("/register")[0].Decrypted[AccountTexts.PasswordName]);
            Assert.IsTrue(rig.flow.IsStatusVisible());
            float shown = Time.realtimeSinceStartup;
            for (int frames = 0; rig.flow.IsStatusVisible(); frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the window did not hide its status");
                yield return null;
            }
            Assert.IsTrue(Time.realtimeSinceStartup - shown >= 0.3f, "the status stays for its display time");
            Assert.IsTrue(rig.flow.StartRegister());
            for (int frames = 0; rig.registerResults.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the second registration did not finish");
                yield return null;
            }
            Assert.AreEqual(new[] { AccountTexts.NameTakenText }, rig.registerResults.ToArray());
            Assert.AreEqual(1, rig.registered);
        }
    }

    // Deactivating the flow's object stops its request; once active again it takes the next one.
    [Test]
    public IEnumerator ADeactivatedFlowDropsItsRequestAndTakesTheNext()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            Assert.IsTrue(rig.flow.StartPing());
            rig.holder.active = false;
            rig.holder.active = true;
            rig.flow.server.baseAddress = FakeAccountServer.BaseAddress;
            Assert.IsTrue(rig.flow.IsIdle());
            Assert.IsTrue(rig.flow.StartPing());
            for (int frames = 0; rig.serverTexts.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the second ping did not finish");
                yield return null;
            }
            for (int frames = 0; frames < 10; frames++)
                yield return null;
            Assert.AreEqual(new[] { "pong" }, rig.serverTexts.ToArray(), "the dropped request sends nothing");
        }
    }
}
