using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaTest;

// Every request against the local game server, and the reply roads of the requests' outcomes.
[TestFixture]
public class RequestTableTests
{
    // A transfer error: the request goes to a port where nothing listens.
    const string Refused = "refused";

    sealed class Run
    {
        public readonly List<string> Seen = new List<string>();
        public EventSpy Spy;
        public List<GameServerPeer.Received> Log;

        public string Joined
        {
            get { return string.Join(" ", Seen.ToArray()); }
        }
    }

    static List<MethodInfo> Requests()
    {
        List<MethodInfo> requests = new List<MethodInfo>();
        foreach (MethodInfo m in typeof(GameConnection).GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly))
        {
            if (m.ReturnType == typeof(bool) && typeof(GameConnection).GetEvent(m.Name + "Done") != null)
                requests.Add(m);
        }
        return requests;
    }

    static object[] DefaultArguments(MethodInfo request)
    {
        ParameterInfo[] parameters = request.GetParameters();
        object[] args = new object[parameters.Length];
        for (int i = 0; i < args.Length; i++)
        {
            Type t = parameters[i].ParameterType;
            if (t == typeof(string))
                args[i] = "s" + i;
            else if (t == typeof(int))
                args[i] = 10 + i;
            else if (t == typeof(long))
                args[i] = 5000000000L + i;
            else if (t.IsArray)
                args[i] = FixedArray(request.Name, parameters[i].Name, t);
            else
                throw new ArgumentException(request.Name + ": no argument of " + t);
        }
        return args;
    }

    // An array of the length the request's command gives its field of that name.
    static Array FixedArray(string request, string name, Type type)
    {
        Type command = typeof(GameRequestCommand).Assembly.GetType(request + "Command");
        object instance = Activator.CreateInstance(command);
        if (command.GetField(name).GetValue(instance) == null)
            command.GetMethod("InitParams").Invoke(instance, null);
        Array sized = (Array)command.GetField(name).GetValue(instance);
        Array array = Array.CreateInstance(type.GetElementType(), sized.Length);
        for (int i = 0; i < array.Length; i++)
            array.SetValue(type == typeof(string[]) ? (object)("t" + (i + 1)) : i + 1, i);
        return array;
    }

    static IEnumerable<object> Call(ConnectionRecorder r, Run run, string request, string spec, object[] args = null)
    {
        GameServerPeer.Reset();
        if (spec == Refused)
            r.Connection.urls.BaseUrl = "http://127.0.0.1:" + GameConnectionTests.ClosedPort();
        else if (spec != null)
            GameServerPeer.Script(request, spec);
        MethodInfo operation = typeof(GameConnection).GetMethod(request);
        run.Spy = new EventSpy(request + "Done", run.Seen);
        r.OnStateChanged = state => run.Seen.Add("StateChanged(" + (int)state + ")");
        try
        {
            Assert.IsTrue((bool)operation.Invoke(r.Connection, args ?? DefaultArguments(operation)), request);
            foreach (object step in r.UntilIdle())
                yield return step;
            // A refused request ends a frame after it started, without a transfer.
            yield return null;
            yield return null;
        }
        finally
        {
            run.Spy.Dispose();
            r.OnStateChanged = null;
        }
        run.Log = GameServerPeer.Log();
    }

    // The signed items between the sequence and the session token (which the log shows as its digest).
    static string WithoutSequence(GameServerPeer.Received received)
    {
        string sequence = received.Value(ServerTexts.SequenceField);
        string token = received.Value(ServerTexts.SessionTokenField);
        Assert.IsTrue(received.DigestInput.StartsWith(sequence, StringComparison.Ordinal));
        Assert.IsTrue(received.DigestInput.EndsWith(token, StringComparison.Ordinal), "the session token signed last");
        return received.DigestInput.Substring(sequence.Length, received.DigestInput.Length - sequence.Length - token.Length);
    }

    [Test]
    public IEnumerator EveryRequestReachesItsSlotSignedAndRaisesItsEventOnceThenStateChanged()
    {
        List<MethodInfo> requests = Requests();
        Assert.AreEqual(61, requests.Count);
        foreach (MethodInfo request in requests)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                Run run = new Run();
                foreach (object step in Call(r, run, request.Name, null))
                    yield return step;
                Assert.AreEqual(1, run.Log.Count, request.Name);
                Assert.AreEqual(request.Name, run.Log[0].Request, "the path of its slot");
                Assert.AreEqual("", run.Log[0].Problems, request.Name);
                Assert.AreEqual(2, run.Seen.Count, run.Joined);
                Assert.AreEqual(1, run.Spy.Count, run.Joined);
                Assert.AreEqual(true, run.Spy.Last[0], run.Joined);
                Assert.AreEqual("StateChanged(3)", run.Seen[1], run.Joined);
                foreach (object arg in run.Spy.Last)
                {
                    IDictionary parts = arg as IDictionary;
                    if (parts != null)
                        Assert.IsTrue(parts.Count > 0, run.Joined);
                }
            }
        }
    }

    [Test]
    public IEnumerator EnhanceUnitInterleavesItsIndexedFieldsAndSignsThemGrouped()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            Run run = new Run();
            foreach (object step in Call(r, run, "EnhanceUnit", null, new object[] { 1, "b", 3, 4, new[] { "t1", "t2", "t3", "t4", "t5" }, new[] { 61, 62, 63, 64, 65 }, 7, 8, 9 }))
                yield return step;
            GameServerPeer.Received sent = run.Log[0];
            Assert.AreEqual("", sent.Problems);
            List<string> wanted = new List<string> { ServerTexts.F35, ServerTexts.F36, ServerTexts.F37, ServerTexts.F38 };
            for (int n = 1; n <= 5; n++)
            {
                wanted.Add(ServerTexts.F39 + n);
                wanted.Add(ServerTexts.F40 + n);
            }
            wanted.AddRange(new[] { ServerTexts.F41, ServerTexts.F42, ServerTexts.F43 });
            Assert.AreEqual(string.Join(" ", wanted.ToArray()), string.Join(" ", sent.Keys.GetRange(2, wanted.Count).ToArray()));
            Assert.AreEqual("acct1b34t1t2t3t4t56162636465789", WithoutSequence(sent));
            Assert.AreEqual("t3", sent.Value(ServerTexts.F39 + 3));
            Assert.AreEqual("63", sent.Value(ServerTexts.F40 + 3));
        }
    }

    [Test]
    public IEnumerator ShortArraysPostNothingFailAFrameLaterAndFreeTheConnection()
    {
        object[][] cases =
        {
            new object[] { "EnhanceUnit", new object[] { 1, "b", 3, 4, new[] { "a", "b", "c", "d" }, new[] { 1, 2, 3, 4 }, 7, 8, 9 }, "EnhanceUnitDone(False,null,0,0) StateChanged(3)" },
            new object[] { "EnhanceUnit", new object[] { 1, "b", 3, 4, null, null, 7, 8, 9 }, "EnhanceUnitDone(False,null,0,0) StateChanged(3)" },
            new object[] { "EnhanceUnit", new object[] { 1, "b", 3, 4, new[] { "a", "b", "c", "d", "e", "f" }, new[] { 1, 2, 3, 4, 5 }, 7, 8, 9 }, "EnhanceUnitDone(False,null,0,0) StateChanged(3)" },
            new object[] { "EnhanceUnitWithItems", new object[] { 1, "b", 3, 4, new[] { "a", "b" }, 5, 6, 7, 8, 9 }, "EnhanceUnitWithItemsDone(False,null,null,0,0) StateChanged(3)" },
            new object[] { "FinishStage", new object[] { 1L, 2, 1, 2, 3, 4, 5, 6, 7, 8, new[] { 1, 2 } }, "FinishStageDone(False,1,2,null,null,0) StateChanged(3)" },
        };
        foreach (object[] c in cases)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                Run run = new Run();
                foreach (object step in Call(r, run, (string)c[0], null, (object[])c[1]))
                    yield return step;
                Assert.AreEqual(0, run.Log.Count, "nothing posted");
                Assert.AreEqual((string)c[2], run.Joined);
                Run next = new Run();
                foreach (object step in Call(r, next, "SaveFormation", null))
                    yield return step;
                Assert.AreEqual("SaveFormationDone(True,10,11,12) StateChanged(3)", next.Joined, "the next request starts");
            }
        }
    }

    [Test]
    public IEnumerator UnsignedArgumentsLeaveTheDigestUnchanged()
    {
        string[][] cases =
        {
            new[] { "EnterStage", ServerTexts.F22 },
            new[] { "CreateChannelOrder", ServerTexts.F64 },
            new[] { "Login", ServerTexts.F3 },
        };
        foreach (string[] c in cases)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                List<string> digests = new List<string>();
                foreach (string first in new[] { "1", "2" })
                {
                    Run run = new Run();
                    object[] args = DefaultArguments(typeof(GameConnection).GetMethod(c[0]));
                    args[0] = c[0] == "Login" ? (object)int.Parse(first) : first;
                    foreach (object step in Call(r, run, c[0], null, args))
                        yield return step;
                    Assert.AreEqual(first, run.Log[0].Value(c[1]), c[0]);
                    Assert.AreEqual("", run.Log[0].Problems, c[0]);
                    digests.Add(WithoutSequence(run.Log[0]));
                }
                Assert.AreEqual(digests[0], digests[1], c[0]);
            }
        }
    }

    [Test]
    public IEnumerator FinishStagePostsItsFieldsInOrder()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            Run run = new Run();
            foreach (object step in Call(r, run, "FinishStage", null, new object[] { 123456789012L, 2, 1, 2, 3, 4, 5, 6, 7, 8, new[] { 9, 10, 11 } }))
                yield return step;
            List<string> wanted = new List<string> { ServerTexts.F23, ServerTexts.F21 };
            foreach (string key in new[] { ServerTexts.F24, ServerTexts.F25, ServerTexts.F26, ServerTexts.F27, ServerTexts.F28, ServerTexts.F29, ServerTexts.F30, ServerTexts.F31, ServerTexts.F32, ServerTexts.F33, ServerTexts.F34 })
                wanted.Add(key);
            Assert.AreEqual(string.Join(" ", wanted.ToArray()), string.Join(" ", run.Log[0].Keys.GetRange(2, wanted.Count).ToArray()));
            Assert.AreEqual("123456789012", run.Log[0].Value(ServerTexts.F23));
            Assert.AreEqual("acct1234567890122123456789" + "1011", WithoutSequence(run.Log[0]));
        }
    }

    // Reply roads: the request, its reply spec (default reply changed by labels) and the events.
    [Test]
    public IEnumerator RepliesGiveTheirOutcomes()
    {
        string keys1 = "{" + ServerTexts.D1 + " " + ServerTexts.D2 + "}";
        string[][] cases =
        {
            new[] { "FinishStage", "{\"drop\":[\"M19\"]}", "FinishStageDone(False,5000000000,11,null,null,0) StateChanged(3)" },
            new[] { "FinishStage", "{}", "FinishStageDone(True,5000000000,11,{" + ServerTexts.D1 + " " + ServerTexts.D2 + " " + ServerTexts.M5 + " " + ServerTexts.D3 + "},'1',1) StateChanged(3)" },
            new[] { "FinishStage", "{\"set\":{\"M20/M25\":\"i9\",\"M4\":{}}}", "FinishStageDone(False,5000000000,11,null,null,0) StateChanged(3)" },
            new[] { "FinishStage", "{\"set\":{\"M20/M25\":\"i9\",\"M4\":\"@table\"}}", "FinishStageDone(True,5000000000,11,{" + ServerTexts.D1 + " " + ServerTexts.D2 + " " + ServerTexts.M5 + " " + ServerTexts.D3 + " " + ServerTexts.M4 + "},'1',1) StateChanged(3)" },
            new[] { "FinishStage", "{\"set\":{\"M20/M117\":\"c1\",\"M20/M118\":\"s1\",\"M20/M25\":\"i1\",\"M2\":\"@table\",\"M3\":\"@table\",\"M4\":\"@table\"}}", "FinishStageDone(True,5000000000,11,{" + ServerTexts.D1 + " " + ServerTexts.D2 + " " + ServerTexts.M5 + " " + ServerTexts.D3 + " " + ServerTexts.M2 + " " + ServerTexts.M3 + " " + ServerTexts.M4 + "},'1',1) StateChanged(3)" },
            new[] { "LeaveStage", "{\"drop\":[\"M20\"]}", "LeaveStageDone(True,5000000000,11," + keys1 + ") StateChanged(3)" },
            new[] { "LeaveStage", "{\"drop\":[\"M111\"]}", "LeaveStageDone(False,5000000000,11,null) StateChanged(3)" },
            new[] { "Login", "{\"set\":{\"M4\":{},\"" + ServerTexts.MessageMember + "\":\"why\"}}", "LoginDone(False,'why',null) StateChanged(3)" },
            new[] { "Login", "{}", "LoginDone(True,null,{" + ServerTexts.M1 + " " + ServerTexts.M2 + " " + ServerTexts.M3 + " " + ServerTexts.M4 + " " + ServerTexts.M5 + " " + ServerTexts.M6 + " " + ServerTexts.M7 + "}) StateChanged(3)" },
            new[] { "SubmitBattleResult", "{\"fault\":\"statusFailure\",\"message\":\"42\"}", "SubmitBattleResultDone(False,42,11,null) StateChanged(3)" },
            new[] { "SubmitBattleResult", "{\"fault\":\"statusFailure\",\"message\":\"x\"}", "SubmitBattleResultDone(False,0,11,null) StateChanged(3)" },
            new[] { "SubmitBattleResult", "{\"fault\":\"statusFailure\"}", "SubmitBattleResultDone(False,0,11,null) StateChanged(3)" },
            new[] { "SubmitBattleResult", Refused, "SubmitBattleResultDone(False,0,11,null) StateChanged(2)" },
            new[] { "SubmitBattleResult", "{}", "SubmitBattleResultDone(True,1,11,{" + ServerTexts.D1 + " " + ServerTexts.D2 + " " + ServerTexts.D3 + "}) StateChanged(3)" },
            new[] { "DrawExtraPrize", "{\"fault\":\"statusFailure\",\"message\":\"-7\"}", "DrawExtraPrizeDone(False,-7,null) StateChanged(3)" },
            new[] { "LoadVersusTeam", "{\"fault\":\"statusFailure\",\"message\":\"3\"}", "LoadVersusTeamDone(False,3,null) StateChanged(3)" },
            new[] { "CreateProductOrder", "{\"fault\":\"statusFailure\"}", "CreateProductOrderDone(False,'','s1','s2',null) StateChanged(3)" },
            new[] { "CreateProductOrder", Refused, "CreateProductOrderDone(False,null,null,null,null) StateChanged(2)" },
            new[] { "BuyItemMallItem", "{\"fault\":\"statusFailure\"}", "BuyItemMallItemDone(False,null,null) StateChanged(3)" },
            new[] { "BuyItemMallItem", "{}", "BuyItemMallItemDone(True,null,{" + ServerTexts.D4 + " " + ServerTexts.D1 + "}) StateChanged(3)" },
            new[] { "BuyItemMallItem", "{\"set\":{\"M117\":\"c1\",\"M2\":\"@table\"}}", "BuyItemMallItemDone(True,null,{" + ServerTexts.D4 + " " + ServerTexts.D1 + " " + ServerTexts.M2 + "}) StateChanged(3)" },
            new[] { "SendPlayerAction", "{\"fault\":\"statusFailure\"}", "SendPlayerActionDone(False,null,null) StateChanged(3)" },
            new[] { "SendPlayerAction", "{\"fault\":\"statusFailure\",\"message\":\"no\"}", "SendPlayerActionDone(False,'no',null) StateChanged(3)" },
            new[] { "SendPlayerAction", "{}", "SendPlayerActionDone(True,null,'s0') StateChanged(3)" },
            new[] { "SetCharacterSlots", Refused, "SetCharacterSlotsDone(False,null,null,null,null) StateChanged(2)" },
            new[] { "SetCharacterSlots", "{\"fault\":\"statusFailure\"}", "SetCharacterSlotsDone(False,'s0','s2','s4',null) StateChanged(3)" },
            new[] { "LoadRecordSet", "{\"set\":{\"M42\":0,\"M45\":\"0\"}}", "LoadRecordSetDone(True,{}) StateChanged(3)" },
            new[] { "LoadRecordSet", "{\"drop\":[\"M45\"]}", "LoadRecordSetDone(False,null) StateChanged(3)" },
            new[] { "LoadRecordSet", "{\"set\":{\"M45\":\"0\"}}", "LoadRecordSetDone(True,{" + ServerTexts.M43 + " " + ServerTexts.M44 + "}) StateChanged(3)" },
            new[] { "ClaimByKey", "{\"set\":{\"M3\":{}}}", "ClaimByKeyDone(False,null,null) StateChanged(3)" },
            new[] { "ClaimByKey", "{}", "ClaimByKeyDone(True,null,{" + ServerTexts.M51 + " " + ServerTexts.M2 + " " + ServerTexts.M3 + " " + ServerTexts.M4 + " " + ServerTexts.D1 + "}) StateChanged(3)" },
            new[] { "ClaimLoginGiftA", "{}", "ClaimLoginGiftADone(True,null,{" + ServerTexts.D6 + " " + ServerTexts.D1 + "}) StateChanged(3)" },
            new[] { "ClaimLoginGiftB", "{}", "ClaimLoginGiftBDone(True,null,{" + ServerTexts.D7 + " " + ServerTexts.D1 + "}) StateChanged(3)" },
            new[] { "ClaimLoginGiftC", "{\"fault\":\"statusFailure\"}", "ClaimLoginGiftCDone(False,'',null) StateChanged(3)" },
            new[] { "ClaimQuestReward", Refused, "ClaimQuestRewardDone(False,null,10,null) StateChanged(2)" },
            new[] { "RedeemKeycode", "{\"fault\":\"statusFailure\"}", "RedeemKeycodeDone(False,'s0',null) StateChanged(3)" },
            new[] { "LoadRanking", "{\"drop\":[\"M8\"]}", "LoadRankingDone(True,'s0',null,GameLoadRankingTaoFaInfoData) StateChanged(3)" },
            new[] { "LoadRanking", "{\"drop\":[\"M8\",\"M9\"]}", "LoadRankingDone(True,'s0',null,null) StateChanged(3)" },
            new[] { "LoadRanking", "{\"set\":{\"M8\":{}}}", "LoadRankingDone(False,'s0',null,null) StateChanged(3)" },
            new[] { "LoadPlayerValue", "{\"set\":{\"M46\":\"4294967295\"}}", "LoadPlayerValueDone(True,4294967295) StateChanged(3)" },
            new[] { "LoadPlayerValue", "{\"set\":{\"M46\":\"4294967296\"}}", "LoadPlayerValueDone(False,0) StateChanged(3)" },
            new[] { "RefreshCounters", "{\"drop\":[\"M10\"]}", "RefreshCountersDone(False,0,0) StateChanged(3)" },
            new[] { "RefreshCounters", "{\"set\":{\"M10\":7,\"M11\":\"8\"}}", "RefreshCountersDone(True,7,8) StateChanged(3)" },
            new[] { "RefreshStatus", "{\"set\":{\"M13\":\"x\"}}", "RefreshStatusDone(False,0,0,0) StateChanged(3)" },
            new[] { "EnhanceUnitWithItems", "{\"set\":{\"M23\":1,\"M24\":2}}", "EnhanceUnitWithItemsDone(True,GamePlayerStatusData,GameLoginPlayerItemData,2,1) StateChanged(3)" },
            new[] { "EquipUnitItem", "{\"set\":{\"M26\":4}}", "EquipUnitItemDone(True,GamePlayerStatusData,GameLoginPlayerItemData,10,4) StateChanged(3)" },
            new[] { "EquipUnitItem", "{\"set\":{\"M4\":{}}}", "EquipUnitItemDone(False,null,null,0,0) StateChanged(3)" },
            new[] { "EnterStage", "{\"set\":{\"M17\":\"123456789012\"}}", "EnterStageDone(True,11,123456789012,GamePlayerStatusData) StateChanged(3)" },
            new[] { "EnterStage", "{\"set\":{\"M111/M92\":\"-1\"}}", "EnterStageDone(False,11,0,null) StateChanged(3)" },
            new[] { "CheckStageTimer", "{\"fault\":\"statusFailure\",\"message\":\"m\"}", "CheckStageTimerDone(False,10,'m',null) StateChanged(3)" },
            new[] { "CheckStageTimer", "{\"set\":{\"M15\":\"t\"}}", "CheckStageTimerDone(True,10,null,'t') StateChanged(3)" },
            new[] { "CheckStageTimer", Refused, "CheckStageTimerDone(False,10,null,null) StateChanged(2)" },
            new[] { "PreparePayment", "{\"set\":{\"M35\":1.5,\"M36\":\"2.25\"}}", "PreparePaymentDone(True,'s0','s1','1','1',1.5,2.25) StateChanged(3)" },
            new[] { "CompleteTutorLesson", "{\"fault\":\"statusFailure\"}", "CompleteTutorLessonDone(False,10) StateChanged(3)" },
            new[] { "LoadPlayerListA", "{\"set\":{\"M54\":{}}}", "LoadPlayerListADone(False,null) StateChanged(3)" },
            new[] { "LoadBoardA", "{\"drop\":[\"M146\"]}", "LoadBoardADone(False,null) StateChanged(3)" },
            new[] { "FindPlayer", "{\"fault\":\"statusFailure\",\"message\":\"m\"}", "FindPlayerDone(False,'m',null,0) StateChanged(3)" },
            new[] { "VerifyPayment", "{}", "VerifyPaymentDone(True,null,'1','1',1,1,1) StateChanged(3)" },
        };
        foreach (string[] c in cases)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                Run run = new Run();
                foreach (object step in Call(r, run, c[0], c[1]))
                    yield return step;
                Assert.AreEqual(c[2], run.Joined, c[0] + " " + c[1]);
            }
        }
    }
}
