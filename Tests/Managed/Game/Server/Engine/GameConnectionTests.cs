using System;
using System.Collections;
using System.Collections.Generic;
using System.Net;
using System.Net.Sockets;
using System.Text;
using VornaEngine;
using VornaTest;

// The connection in the playing engine against the local game server.
[TestFixture]
public class GameConnectionTests
{
    static string Expected(string digest)
    {
        return Convert.ToBase64String(Encoding.UTF8.GetBytes(HashUtil.Md5Hex(digest)));
    }

    [Test]
    public IEnumerator ASettingsFileNamingTheServerAndItsKeyLeadsTheConnectionThere()
    {
        string path = System.IO.Path.Combine(System.IO.Path.GetTempPath(), "GameConnectionTests-" + Guid.NewGuid().ToString("N") + ".settings");
        bool online = GameAssets.OnlineMode, server = GameAssets.UseServer;
        string[] accounts = GameAssets.ChannelTableA;
        string account = GameAssets.BaseTextA, debugAccount = GameAssets.AccountText1;
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            try
            {
                GameAssets.TestServerAddress = "http://127.0.0.1:1";
                GameAssets.ServerAddressTable = new string[GameAssets.ChannelCount];
                GameAssets.ServerPublicKey = "";
                RequestUtil.ForgetServerKey();
                System.IO.File.WriteAllText(path, GameTexts.OnlineModeKey + " = true\n" + GameTexts.GameServerAddressKey + " = "
                    + GameServerPeer.Url + "/\n" + GameTexts.ServerPublicKeyKey + " = " + GameServerPeer.PublicKey + "\n");
                GameAssets.ApplySettingsFile(path);
                VornaEngine.Object.DestroyImmediate(r.Connection.gameObject);
                GameConnection connection = new GameObject("GameConnection").AddComponent<GameConnection>();
                Assert.AreEqual(GameServerPeer.Url, connection.urls.BaseUrl);
                connection.SetClientInfo("tag", 1);
                Assert.IsTrue(connection.Login(1));
                for (int frames = 0; connection.IsBusy; frames++)
                {
                    if (frames > 1200)
                        throw new TimeoutException("the login did not end");
                    yield return null;
                }
                List<GameServerPeer.Received> log = GameServerPeer.Log();
                Assert.AreEqual(1, log.Count);
                Assert.AreEqual("", log[0].Problems);
                Assert.IsTrue(r.Joined.StartsWith("LoginDone(True,"), r.Joined);
                Assert.IsTrue(GameAssets.OnlineMode);
            }
            finally
            {
                System.IO.File.Delete(path);
                GameAssets.OnlineMode = online;
                GameAssets.UseServer = server;
                GameAssets.ChannelTableA = accounts;
                GameAssets.BaseTextA = account;
                GameAssets.AccountText1 = debugAccount;
                RequestUtil.ForgetServerKey();
            }
        }
    }

    [Test]
    public IEnumerator ARefusedReplayEndsAsAFailedReplyWithTheServersMessageAndTheConnectionGoesOn()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            foreach (long back in new long[] { 0, 1, 0 })
            {
                r.Connection.sequence -= back;
                Assert.IsTrue(r.Connection.Login(1));
                foreach (object step in r.UntilIdle())
                    yield return step;
            }
            Assert.AreEqual("LoginDone(True,null,parts) StateChanged(3) LoginDone(False,'refused',null) StateChanged(3) LoginDone(True,null,parts) StateChanged(3)", r.Joined);
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(3, log.Count);
            Assert.IsTrue(log[1].Problems.Contains("a replay"), log[1].Problems);
            Assert.AreEqual("", log[2].Problems);
        }
    }

    [Test]
    public IEnumerator ALoginIsSignedOverTheCounterAccountTagAndNumberUnderChannelThree()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameAssets.ConnectionSwitch1 = true;
            ServerSettings.TestAccountId = "acct";
            r.Connection.sequence = 6;
            foreach (int argument in new[] { 5, 5, 99 })
            {
                Assert.IsTrue(r.Connection.Login(argument));
                foreach (object step in r.UntilIdle())
                    yield return step;
            }
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(3, log.Count);
            GameServerPeer.Received first = log[0];
            Assert.AreEqual("/p1", first.Path);
            Assert.AreEqual(string.Join(",", new[] { ServerTexts.AccountIdField, ServerTexts.SessionTokenField, ServerTexts.F1, ServerTexts.F2,
                ServerTexts.F3, ServerTexts.SequenceField, ServerTexts.SignatureField }), string.Join(",", first.Keys.ToArray()));
            Assert.AreEqual("acct," + GameServerPeer.TokenAsLogged("tok") + ",tag+/=,1,5,12884901895", string.Join(",", first.Values.GetRange(0, 6).ToArray()));
            Assert.AreEqual("", first.Problems);
            Assert.AreEqual(Expected("12884901895" + "acct" + "tag+/=" + "1" + "tok"), first.Decrypted);
            GameServerPeer.Received second = log[1];
            Assert.AreEqual("12884901896", second.Value(ServerTexts.SequenceField));
            Assert.AreEqual(Expected("12884901896" + "acct" + "tag+/=" + "1" + "tok"), second.Decrypted);
            Assert.AreNotEqual(first.Value(ServerTexts.SignatureField), second.Value(ServerTexts.SignatureField), "identical requests");
            Assert.AreEqual(first.DigestInput.Substring(11), second.DigestInput.Substring(11));
            GameServerPeer.Received third = log[2];
            Assert.AreEqual("", third.Problems, "the argument is not signed");
            Assert.AreEqual(second.DigestInput.Substring(11), third.DigestInput.Substring(11));
            Assert.AreEqual("12884901897", third.Value(ServerTexts.SequenceField));
        }
    }

    // At wake-up the code is the channel's or 3; only a login also knows the further test accounts (4).
    [Test]
    public IEnumerator TheChannelCodeRule()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(channel: 9))
        {
            Assert.AreEqual(9L << 32, r.Connection.sequence, "no test build");
            GameAssets.ConnectionSwitch1 = true;
            ServerSettings.TestPlatformText = "plat";
            ServerSettings.AccountPlatformText = "plat";
            Assert.AreEqual(3L << 32, WokenSequence(), "the test platform on channel 9");
            GameAssets.ChannelIndex = 8;
            Assert.AreEqual(8L << 32, WokenSequence(), "the test platform counts on 9 and 14 only");
            ServerSettings.AccountPlatformText = null;
            ServerSettings.FurtherTestAccountIds = new[] { "other", "acct" };
            Assert.AreEqual(8L << 32, WokenSequence(), "no 4 at wake-up");
            GameConnection c = GameConnection.Instance;
            c.SetClientInfo("t", 1);
            Assert.IsTrue(c.Login(1));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.AreEqual((4L << 32) | 1, c.sequence, "a further test account at a login");
            ServerSettings.FurtherTestAccountIds = new string[0];
            ServerSettings.TestPlatformText = null;
            VornaEngine.Object.DestroyImmediate(c.gameObject);
        }
    }

    static long WokenSequence()
    {
        if (GameConnection.Instance != null)
            VornaEngine.Object.DestroyImmediate(GameConnection.Instance.gameObject);
        return new GameObject("c").AddComponent<GameConnection>().sequence;
    }

    [Test]
    public IEnumerator ANullTextIsSentEmptyAndAddsNothingToTheDigest()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            AccountSettings.Token = null;
            AccountSettings.Expiry = 0;
            Assert.IsFalse(r.Connection.UseItemOnCharacter("c1", 0, null, 1), "no token: no session");
            AccountSettings.Token = "";
            AccountSettings.Expiry = AccountSettings.NowSeconds() + 60;
            Assert.IsTrue(r.Connection.UseItemOnCharacter("c1", 0, null, 1));
            foreach (object step in r.UntilIdle())
                yield return step;
            GameServerPeer.Received sent = GameServerPeer.Log()[0];
            Assert.AreEqual("acct,,c1,0,,1", string.Join(",", sent.Values.GetRange(0, 6).ToArray()));
            Assert.AreEqual("", sent.Problems);
            Assert.AreEqual(Expected(sent.Value(ServerTexts.SequenceField) + "acct" + "c1" + "0" + "1"), sent.Decrypted);
        }
    }

    // The document of a login goes to the debug log only with debug on, and never the token.
    [Test]
    public IEnumerator TheLoginDocumentIsLoggedOnlyInDebugAndWithoutTheToken()
    {
        foreach (bool debug in new[] { false, true })
        {
            using (ConnectionRecorder r = new ConnectionRecorder(debug: debug))
            {
                AccountSettings.Token = "secret-token-1";
                List<string> lines = new List<string>();
                Application.RegisterLogCallback((text, stack, type) => lines.Add(text));
                GameServerPeer.Script("Login", "{\"doc\":{\"" + ServerTexts.StatusMember + "\":\"" + ServerTexts.Success + "\",\"echo\":\"secret-token-1\"}}");
                Assert.IsTrue(r.Connection.Login(1));
                foreach (object step in r.UntilIdle())
                    yield return step;
                Application.RegisterLogCallback(null);
                string all = string.Join("\n", lines.ToArray());
                Assert.AreEqual(debug, all.Contains(ServerTexts.LoginDocumentLine), all);
                Assert.IsFalse(all.Contains("secret-token-1"), all);
                Assert.AreEqual(debug, all.Contains("<token>"), all);
            }
        }
    }

    [Test]
    public IEnumerator AFullLowHalfCarriesIntoTheHighHalfAndOnlyALoginSetsTheChannel()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(channel: 0))
        {
            GameAssets.ChannelIndex = 5;
            r.Connection.sequence = (3L << 32) | 0xFFFFFFFFL;
            Assert.IsTrue(r.Connection.SaveFormation(1, 2, 3));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsTrue(r.Connection.Login(0));
            foreach (object step in r.UntilIdle())
                yield return step;
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual((4L << 32).ToString(), log[0].Value(ServerTexts.SequenceField));
            Assert.AreEqual("", log[0].Problems);
            Assert.AreEqual(((5L << 32) | 1).ToString(), log[1].Value(ServerTexts.SequenceField));
            Assert.AreEqual("SaveFormationDone(True,1,2,3) StateChanged(3)", string.Join(" ", r.Events.GetRange(0, 2).ToArray()));
        }
    }

    [Test]
    public IEnumerator RequestsPostToTheirPathSlots()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            Assert.IsTrue(r.Connection.EnterStage("a", 7));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsTrue(r.Connection.UseItemOnCharacter("c1", 1, "i1", 2));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsTrue(r.Connection.SaveFormation(1, 2, 3));
            foreach (object step in r.UntilIdle())
                yield return step;
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual("/p9 /p14 /p16", log[0].Path + " " + log[1].Path + " " + log[2].Path);
            foreach (GameServerPeer.Received received in log)
                Assert.AreEqual("", received.Problems, received.Request);
        }
    }

    static readonly string[] EnvelopeFaults = { "barOnly", "noBar", "noSeparator", "badSignature", "emptySignature", "nonBase64Signature" };

    [Test]
    public IEnumerator ABadEnvelopeOrSignatureLogsTheFixedLineAndFailsTheLogin()
    {
        foreach (string fault in EnvelopeFaults)
        {
            using (ConnectionRecorder r = new ConnectionRecorder(debug: false))
            {
                GameServerPeer.Script("Login", "{\"fault\":\"" + fault + "\"}");
                Assert.IsTrue(r.Connection.Login(1));
                foreach (object step in r.UntilIdle())
                    yield return step;
                Assert.AreEqual("log " + ServerTexts.EnvelopeLine + " LoginDone(False,'',null) StateChanged(3)", r.Joined, fault);
            }
        }
    }

    // Every failure the client reports is told once: a warning with its cause, or the one error
    // line of a bad envelope. The session token is in none.
    [Test]
    public IEnumerator EachFailureIsLoggedOnceWithoutTheToken()
    {
        string[][] cases =
        {
            new[] { "{\"fault\":\"statusFailure\",\"message\":\"x\"}", "Warning GameConnection: Login failed: the server answered with status \"NG\"" },
            new[] { "{\"fault\":\"serviceClosed\"}", "Warning GameConnection: Login failed: " + ConnectionTexts.ServiceClosed },
            new[] { "{\"fault\":\"sessionEnded\"}", "Warning GameConnection: Login failed: " + ConnectionTexts.SessionEnded },
            new[] { "{\"drop\":[\"M2\"]}", "Warning GameConnection: Login failed: its part " + ServerTexts.M2 + " did not read" },
            new[] { "{\"fault\":\"unanswered\"}", "Warning GameConnection: Login failed: the transfer failed (" },
            new[] { "{\"fault\":\"badSignature\"}", "Error " + ServerTexts.EnvelopeLine },
        };
        foreach (string[] c in cases)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                AccountSettings.Token = "token-7f3a9c";
                GameServerPeer.Script("Login", c[0]);
                Assert.IsTrue(r.Connection.Login(1));
                foreach (object step in r.UntilIdle())
                    yield return step;
                Assert.IsTrue(r.Joined.Contains("LoginDone(False,"), c[0] + ": " + r.Joined);
                Assert.AreEqual(1, r.Lines.Count, c[0] + ": " + string.Join(" | ", r.Lines.ToArray()));
                Assert.IsTrue(r.Lines[0].StartsWith(c[1], StringComparison.Ordinal), c[0] + ": " + r.Lines[0]);
                Assert.IsFalse(r.Lines[0].Contains("token-7f3a9c"), r.Lines[0]);
            }
        }
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameServerPeer.Script("Login", "");
            Assert.IsTrue(r.Connection.Login(1));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.AreEqual("LoginDone(True,null,parts) StateChanged(3)", r.Joined);
            Assert.AreEqual(0, r.Lines.Count, "a success says nothing");
        }
    }

    // A signed reply larger than any the catalogue makes is not read: it ends as a transfer fault.
    [Test]
    public IEnumerator AnOversizedReplyEndsAsATransferFault()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameServerPeer.Script("Login", "{\"doc\":{\"" + ServerTexts.StatusMember + "\":\"" + ServerTexts.Success + "\",\"pad\":\""
                + new string('x', RequestRoutine.MaxReplyBytes) + "\"}}");
            Assert.IsTrue(r.Connection.Login(1));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.AreEqual("LoginDone(False,null,null) StateChanged(2)", r.Joined);
            Assert.AreEqual(1, r.Lines.Count, string.Join(" | ", r.Lines.ToArray()));
            Assert.IsTrue(r.Lines[0].Contains("more than the " + RequestRoutine.MaxReplyBytes), r.Lines[0]);
        }
    }

    // Signed documents the lenient reader would take in part are refused whole.
    [Test]
    public void ADocumentWithAMemberTwiceOrTextAfterItIsMalformed()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        using (new SignedAssets())
        {
            string ok = "{\"" + ServerTexts.StatusMember + "\":\"" + ServerTexts.Success + "\",\"list\":[1,{\"a\":\"\\u00e9\"},[]]}";
            var cases = new[]
            {
                new { document = ok, fault = (string)null },
                new { document = " " + ok + "\n", fault = (string)null },
                new { document = "{\"" + ServerTexts.StatusMember + "\":\"" + ServerTexts.Success + "\",\"" + ServerTexts.StatusMember + "\":\"x\"}",
                      fault = "the member \"" + ServerTexts.StatusMember + "\" named twice" },
                new { document = ok + "}}]garbage", fault = "text after the document at " + ok.Length },
                new { document = "{\"a\":{\"b\":1,\"b\":2}}", fault = "the member \"b\" named twice, again at 12" },
                new { document = "{\"a\":[1,]}", fault = "unexpected character at 8" },
                new { document = "{\"a\":01}", fault = "unexpected character at 5" },
                new { document = "{\"a\":\"x", fault = "the document ends early" },
                new { document = new string('[', 100000), fault = "the document ends early" },
            };
            foreach (var c in cases)
            {
                string cause;
                string signed = SignedAssets.Sign(c.document);
                string envelope = signed.Substring(0, signed.IndexOf(LocalServiceTexts.SignatureSeparator)) + ServerTexts.Separator + c.document;
                string payload = r.Connection.CheckReply(envelope, out cause);
                if (c.fault == null)
                {
                    Assert.AreEqual(c.document, payload, c.document + ": " + cause + " " + string.Join(" | ", r.Lines.ToArray()));
                    continue;
                }
                Assert.IsNull(payload, c.document);
                Assert.IsTrue(cause != null && cause.Contains(c.fault), c.document + ": " + cause);
            }
            Assert.AreEqual(0, r.Lines.Count, string.Join(" | ", r.Lines.ToArray()));
        }
    }

    [Test]
    public IEnumerator ServiceClosedAndSessionEndedRaiseCheckSessionFirst()
    {
        string[][] cases =
        {
            new[] { "{\"fault\":\"serviceClosed\"}", "CheckSessionDone(False,'" + ServerTexts.ServiceClosedMessage + "') LoginDone(False,'',null) StateChanged(3)" },
            new[] { "{\"fault\":\"sessionEnded\"}", "CheckSessionDone(False,'" + ServerTexts.SessionEnded + "') LoginDone(False,'',null) StateChanged(3)" },
            new[] { "{\"fault\":\"statusFailure\",\"status\":\"" + ServerTexts.Success.ToLowerInvariant() + "\"}", "LoginDone(False,'',null) StateChanged(3)" },
            new[] { "{\"fault\":\"statusFailure\",\"message\":\"x\"}", "LoginDone(False,'x',null) StateChanged(3)" },
        };
        foreach (string[] c in cases)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                GameServerPeer.Script("Login", c[0]);
                Assert.IsTrue(r.Connection.Login(1));
                foreach (object step in r.UntilIdle())
                    yield return step;
                Assert.AreEqual(c[1], r.Joined, c[0]);
            }
        }
    }

    [Test]
    public IEnumerator TheGuardRefusesBeforeClientInfoOnAnExpiredSessionAndWhileBusy()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(clientInfo: false))
        {
            Assert.IsFalse(r.Connection.Login(1));
            Assert.AreEqual("", r.Joined, "not ready: no event");
            r.Connection.SetClientInfo("t", 1);
            AccountSettings.Expiry = 1;
            Assert.IsFalse(r.Connection.Login(1));
            Assert.AreEqual("StateChanged(0)", r.Joined, "an expired session, idle");
            AccountSettings.Expiry = AccountSettings.NowSeconds() + 60;
            r.Events.Clear();
            Assert.IsTrue(r.Connection.Login(1));
            Assert.IsFalse(r.Connection.Login(1));
            Assert.AreEqual("StateChanged(1)", r.Joined);
            AccountSettings.Expiry = 1;
            Assert.IsFalse(r.Connection.Login(1));
            Assert.AreEqual("StateChanged(1) StateChanged(0)", r.Joined, "the session check comes first");
            AccountSettings.Expiry = AccountSettings.NowSeconds() + 60;
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.AreEqual(1, GameServerPeer.Log().Count);
        }
    }

    [Test]
    public IEnumerator AStartInsideAResultHandlerIsBusyAndAThrowingListenerStopsNothing()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            bool inside = true;
            r.OnLoginDone = (success, message) =>
            {
                inside = r.Connection.Login(2);
                throw new InvalidOperationException("listener fault");
            };
            GameServerPeer.Script("Login", "{\"fault\":\"statusFailure\",\"message\":\"m\"}");
            Assert.IsTrue(r.Connection.Login(1));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsFalse(inside);
            Assert.AreEqual("LoginDone(False,'m',null) StateChanged(1)", string.Join(" ", r.Events.GetRange(0, 2).ToArray()));
            Assert.IsTrue(r.Events[2].StartsWith("log game server: a listener of LoginDone failed"), r.Joined);
            Assert.AreEqual("StateChanged(3)", r.Events[3]);
            r.OnLoginDone = null;
            Assert.IsTrue(r.Connection.Login(3), "the next request starts");
            foreach (object step in r.UntilIdle())
                yield return step;
        }
    }

    [Test]
    public IEnumerator ASecondConnectionDestroysItsOwnObject()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameObject other = new GameObject("Other");
            other.AddComponent<GameConnection>();
            Assert.IsTrue(ReferenceEquals(r.Connection, GameConnection.Instance));
            yield return null;
            Assert.IsTrue(other == null, "the duplicate's object is gone");
            Assert.IsTrue(ReferenceEquals(r.Connection, GameConnection.Instance));
        }
        Assert.IsTrue(GameConnection.Instance == null);
    }

    [Test]
    public void TheBaseAddressFollowsDebugAndFallsBackToTheDebugAddress()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            Assert.AreEqual(GameServerPeer.Url, r.Connection.urls.BaseUrl);
            GameAssets.ServerAddressTable = new string[14];
            GameAssets.ServerAddressTable[2] = "http://127.0.0.1:1";
            foreach (int channel in new[] { 14, 12, -1 })
            {
                GameAssets.ChannelIndex = channel;
                int logged = 0;
                Application.RegisterLogCallback((text, stack, type) => { if (text == string.Format(ServerTexts.ChannelFallbackLine, channel)) logged++; });
                Assert.AreEqual(GameAssets.TestServerAddress, Fresh(), "channel " + channel);
                Application.RegisterLogCallback(null);
                Assert.AreEqual(1, logged, "channel " + channel);
            }
            GameAssets.ChannelIndex = 2;
            Assert.AreEqual("http://127.0.0.1:1", Fresh());
            GameAssets.DebugMode = true;
            Assert.AreEqual(GameAssets.TestServerAddress, Fresh(), "debug on");
        }
    }

    // The base address a connection woken now chooses.
    static string Fresh()
    {
        if (GameConnection.Instance != null)
            VornaEngine.Object.DestroyImmediate(GameConnection.Instance.gameObject);
        GameConnection c = new GameObject("c").AddComponent<GameConnection>();
        string chosen = c.urls.BaseUrl;
        VornaEngine.Object.DestroyImmediate(c.gameObject);
        return chosen;
    }

    internal static int ClosedPort()
    {
        TcpListener listener = new TcpListener(IPAddress.Loopback, 0);
        listener.Start();
        int port = ((IPEndPoint)listener.LocalEndpoint).Port;
        listener.Stop();
        return port;
    }

    [Test]
    public IEnumerator ARefusedPortAndAHeldReplyEndAsNetworkErrors()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            r.Connection.urls.BaseUrl = "http://127.0.0.1:" + ClosedPort();
            Assert.IsTrue(r.Connection.Login(1));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.AreEqual("LoginDone(False,null,null) StateChanged(2)", r.Joined);
            Assert.IsFalse(r.Connection.IsBusy);
        }
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            // The transfer resends a request that a kept-alive connection closed unanswered: its resends go unanswered too.
            GameServerPeer.Script("Login", "{\"fault\":\"unanswered\"}");
            Assert.IsTrue(r.Connection.Login(1));
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.AreEqual("LoginDone(False,null,null) StateChanged(2)", r.Joined, "closed without a reply");
        }
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            float now = 100f;
            GameClock.Source = () => now;
            GameServerPeer.Script("Login", "{\"fault\":\"hold\",\"seconds\":3}");
            Assert.IsTrue(r.Connection.Login(1));
            yield return null;
            yield return null;
            Assert.IsTrue(r.Connection.IsBusy);
            now += ServerSettings.RequestDeadlineSeconds + 1f;
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsTrue(r.Joined.EndsWith("LoginDone(False,null,null) StateChanged(2)"), r.Joined);
            Assert.IsTrue(r.Events[0].StartsWith("log game server: no reply within"), r.Joined);
            Assert.IsFalse(r.Connection.IsBusy);
        }
    }

    [Test]
    public void AStoppedRequestEndsAsANetworkError()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            IEnumerator routine = r.Connection.LoginRoutine(1);
            Assert.IsTrue(routine.MoveNext());
            Assert.IsTrue(r.Connection.IsBusy);
            ((IDisposable)routine).Dispose();
            Assert.AreEqual("LoginDone(False,null,null) StateChanged(2)", r.Joined);
            Assert.IsFalse(r.Connection.IsBusy);
            Assert.IsFalse(routine.MoveNext());
            Assert.Throws<NotSupportedException>(() => routine.Reset());
        }
    }

    // Arguments that cannot be sent: nothing posted, a frame later the failure, then Completed.
    [Test]
    public IEnumerator ARefusedRequestPostsNothingAndFailsAFrameLater()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            RequestRoutine routine = new RequestRoutine(r.Connection, "Probe", 1, false);
            routine.Refuse("an array of 4 entries where 5 are needed");
            routine.Finish = delegate { r.Events.Add("ProbeDone(" + routine.Succeeded + ")"); };
            r.Connection.StartCoroutine(routine);
            Assert.IsFalse(r.Connection.IsBusy);
            Assert.IsTrue(r.Joined.StartsWith("log game server: reply to Probe unreadable: an array of 4"), r.Joined);
            Assert.IsFalse(r.Joined.Contains("ProbeDone"), "nothing raised in the starting frame");
            yield return null;
            yield return null;
            Assert.IsTrue(r.Joined.EndsWith("ProbeDone(False) StateChanged(3)"), r.Joined);
            Assert.AreEqual(0, GameServerPeer.Log().Count);
            Assert.IsTrue(r.Connection.Login(1), "the next request starts");
            foreach (object step in r.UntilIdle())
                yield return step;
        }
    }

    [Test]
    public IEnumerator ParamRequestCommandsSendOneUseOrNothing()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(clientInfo: false))
        {
            ParamRequestCommand command = new ParamRequestCommand();
            command.characterId = "c1";
            Assert.IsFalse(command.Execute(), "before the client info");
            r.Connection.SetClientInfo("t", 1);
            command.characterId = null;
            Assert.IsFalse(command.Execute(), "neither id");
            command.characterId = "c1";
            command.supporterId = "s1";
            command.itemId = "i1";
            command.flag = true;
            command.count = 4;
            Assert.IsTrue(r.Connection.Login(1));
            Assert.IsTrue(command.Execute(), "a refused request was still called");
            Assert.AreEqual("StateChanged(1)", r.Joined);
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsTrue(command.Execute());
            foreach (object step in r.UntilIdle())
                yield return step;
            Assert.IsTrue(command.Execute());
            foreach (object step in r.UntilIdle())
                yield return step;
            List<GameServerPeer.Received> log = GameServerPeer.Log();
            Assert.AreEqual(3, log.Count);
            Assert.AreEqual("/p1 /p14 /p14", log[0].Path + " " + log[1].Path + " " + log[2].Path);
            Assert.AreEqual(string.Join(",", log[1].Values.GetRange(0, 6).ToArray()), string.Join(",", log[2].Values.GetRange(0, 6).ToArray()));
            Assert.AreEqual("acct," + GameServerPeer.TokenAsLogged("tok") + ",c1,1,i1,4", string.Join(",", log[1].Values.GetRange(0, 6).ToArray()));
            Assert.AreEqual(long.Parse(log[1].Value(ServerTexts.SequenceField)) + 1, long.Parse(log[2].Value(ServerTexts.SequenceField)));
            Assert.AreEqual("", log[2].Problems);
            Assert.IsFalse(r.Joined.Contains("UseItemOnSupporterDone"));
        }
    }
}
