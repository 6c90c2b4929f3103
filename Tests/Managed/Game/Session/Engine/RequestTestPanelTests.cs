using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The request test panel's own queue against the local game server.
[TestFixture]
public class RequestTestPanelTests
{
    const int FrameLimit = 1200;

    [Test]
    public IEnumerator WithoutTheDebugSwitchThePanelDoesNothing()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(debug: false))
        {
            RequestTestPanel panel = new GameObject("Panel").AddComponent<RequestTestPanel>();
            yield return null;
            Assert.IsFalse(panel.enabled);
            Assert.IsNull(panel.requestQueue);
            VornaEngine.Object.DestroyImmediate(panel.gameObject);
        }
    }

    [Test]
    public IEnumerator AnotherSendersCompletionRemovesNothingAndTheOwnLoginIsApplied()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(debug: true))
        {
            FakeSessionData data = new FakeSessionData();
            SessionGameData.Current = data;
            Func<int, ItemDataTable> keptItems = InvItemData.FindRecord;
            GameObject holder = new GameObject("Panel");
            ItemDataTable item = holder.AddComponent<ItemDataTable>();
            item.id = 1;
            InvItemData.FindRecord = id => id == 1 ? item : null;
            try
            {
                RequestTestPanel panel = holder.AddComponent<RequestTestPanel>();
                yield return null;
                Assert.IsTrue(panel.enabled);
                panel.sendInterval = 1e9f;
                panel.lastSendTime = Time.time;
                LoginCommand login = new LoginCommand();
                login.language = 1;
                panel.EnqueueRequest(login);
                Assert.IsTrue(r.Connection.Login(2));
                foreach (object step in r.UntilIdle())
                    yield return step;
                Assert.AreEqual(1, panel.requestQueue.Count, "the direct login's completion is not the panel's");
                Assert.AreEqual(1, data.Items.Count, "every login reply is applied as it arrives");
                Assert.AreEqual(1, GameServerPeer.Log().Count);

                data.Items.Clear();
                panel.sendInterval = 0;
                for (int frames = 0; panel.requestQueue.Count > 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the panel's login did not finish");
                    yield return null;
                }
                Assert.AreEqual(1, data.Items.Count);
                Assert.AreEqual(2, GameServerPeer.Log().Count);
                Assert.IsFalse(panel.requestInFlight);
            }
            finally
            {
                InvItemData.FindRecord = keptItems;
                SessionGameData.Current = null;
                VornaEngine.Object.DestroyImmediate(holder);
            }
        }
    }

    // With no interval a command still waits for a frame whose game time is past the last send.
    [Test]
    public IEnumerator TheIntervalTestIsStrict()
    {
        using (ConnectionRecorder r = new ConnectionRecorder(debug: true))
        {
            RequestTestPanel panel = new GameObject("Panel").AddComponent<RequestTestPanel>();
            List<string> runs = new List<string>();
            yield return null;
            panel.sendInterval = 0;
            panel.lastSendTime = Time.time;
            float enqueuedAt = Time.time;
            RecordingCommand command = new RecordingCommand("a", runs);
            command.BeforeRun = () => Assert.IsTrue(Time.time > enqueuedAt, "sent in a frame of the same game time");
            panel.EnqueueRequest(command);
            for (int frames = 0; runs.Count == 0; frames++)
            {
                Assert.IsTrue(frames < FrameLimit, "the command was not sent");
                yield return null;
            }
            Assert.IsTrue(panel.requestInFlight);
            r.Connection.RaiseStateChanged(GameConnection.ResultState.Completed);
            Assert.AreEqual(0, panel.requestQueue.Count, "its own command's completion removes it");
            r.Connection.RaiseStateChanged(GameConnection.ResultState.Completed);
            Assert.AreEqual(0, panel.requestQueue.Count);
            VornaEngine.Object.DestroyImmediate(panel.gameObject);
        }
    }
}
