using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The section reading of the request routine with records of the tests.
[TestFixture]
public class ReplySectionTests
{
    const string Probe = "ProbeRecord, GameEngineTests";

    sealed class Outcome
    {
        public bool Done;
        public bool Succeeded;
        public string Message;
        public Dictionary<string, GameConnectionData> Parts;
    }

    static IEnumerable<object> Run(ConnectionRecorder r, string document, Outcome outcome, string secondClass = Probe)
    {
        GameServerPeer.Script("Login", "{\"doc\":" + document + "}");
        RequestRoutine routine = new RequestRoutine(r.Connection, "Login", 1, true);
        // The login's own form, so that the server takes the request.
        routine.AddField(ServerTexts.F1, r.Connection.clientTag);
        routine.AddField(ServerTexts.F2, r.Connection.clientNumber);
        routine.AddField(ServerTexts.F3, 1);
        routine.Sign(r.Connection.clientTag);
        routine.Sign(r.Connection.clientNumber);
        routine.EmptyMessageWhenAbsent = true;
        routine.AddSection("a", Probe, ReplySection.Test.None, "game server: probe a unreadable");
        routine.AddSection("b", "B-key", secondClass, ReplySection.Test.Class, "game server: probe b unreadable");
        routine.AddSection("c", Probe, ReplySection.Test.Object, "game server: probe c unreadable");
        routine.Finish = delegate
        {
            outcome.Done = true;
            outcome.Succeeded = routine.Succeeded;
            outcome.Message = routine.Message;
            outcome.Parts = routine.Succeeded ? routine.Parts : null;
        };
        r.Connection.StartCoroutine(routine);
        foreach (object step in r.UntilIdle())
            yield return step;
        Assert.IsTrue(outcome.Done);
    }

    static string Status(string rest)
    {
        return "{\"" + ServerTexts.StatusMember + "\":\"" + ServerTexts.Success + "\"" + rest + "}";
    }

    [Test]
    public IEnumerator AllSectionsAreDeliveredUnderTheirKeysInOrder()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            Outcome outcome = new Outcome();
            foreach (object step in Run(r, Status(",\"a\":{\"v\":\"1\"},\"b\":{\"v\":\"2\"},\"c\":{\"v\":\"3\"}"), outcome))
                yield return step;
            Assert.IsTrue(outcome.Succeeded);
            Assert.IsNull(outcome.Message);
            Assert.AreEqual("a,B-key,c", string.Join(",", new List<string>(outcome.Parts.Keys).ToArray()));
            Assert.AreEqual("1", ((ProbeRecord)outcome.Parts["a"]).value);
            Assert.AreEqual("2", ((ProbeRecord)outcome.Parts["B-key"]).value);
            Assert.AreEqual("3", ((ProbeRecord)outcome.Parts["c"]).value);
        }
    }

    [Test]
    public IEnumerator AFailingSectionDeliversNothingAndLogsItsLine()
    {
        string[][] cases =
        {
            new[] { Status(",\"a\":{\"v\":\"1\"},\"b\":[],\"c\":{\"v\":\"3\"}"), "log game server: probe b unreadable" },
            new[] { Status(",\"a\":{\"v\":\"1\"},\"b\":{\"v\":\"2\"},\"c\":[1]"), "log " + ServerTexts.ObjectExpectedLine + " log game server: probe c unreadable" },
            new[] { Status(",\"b\":{\"v\":\"2\"},\"c\":{\"v\":\"3\"}"), "log game server: reply to Login unreadable" },
        };
        foreach (string[] c in cases)
        {
            using (ConnectionRecorder r = new ConnectionRecorder())
            {
                Outcome outcome = new Outcome();
                foreach (object step in Run(r, c[0], outcome))
                    yield return step;
                Assert.IsFalse(outcome.Succeeded, c[0]);
                Assert.AreEqual("", outcome.Message, "a refused reply without message");
                Assert.IsNull(outcome.Parts);
                Assert.IsTrue(r.Joined.StartsWith(c[1]), c[0] + ": " + r.Joined);
                Assert.IsTrue(r.Joined.EndsWith("StateChanged(3)"), r.Joined);
            }
        }
    }

    [Test]
    public IEnumerator ARecordClassThatDoesNotExistFailsTheReply()
    {
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            Outcome outcome = new Outcome();
            foreach (object step in Run(r, Status(",\"a\":{\"v\":\"1\"},\"b\":{\"v\":\"2\"},\"c\":{\"v\":\"3\"}"), outcome, "NoSuchRecord"))
                yield return step;
            Assert.IsFalse(outcome.Succeeded);
            Assert.IsNull(outcome.Parts);
        }
    }
}
