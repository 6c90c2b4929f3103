using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Confirming a server starts the login on the fake account server (run by GameAccountServerRun).
[TestFixture]
public class GUIServerListServerTests
{
    const int FrameLimit = 600;

    [Test]
    public IEnumerator ConfirmSavesTheChoiceAndLogsInByChannel()
    {
        if (!FakeAccountServer.Available)
            yield break;
        int[] channels = { 9, 0 };
        string[] paths = { "/task_b", "/task_c" };
        for (int c = 0; c < channels.Length; c++)
        {
            using (AccountRig account = new AccountRig(channels[c]))
            using (ServerListRig rig = new ServerListRig())
            {
                rig.Screen.OnEnter(null);
                for (int frames = 0; !account.Settled; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the list request did not end");
                    yield return null;
                }
                Assert.AreEqual(1, FakeAccountServer.Requests("/ping").Count, "entering asks for the list");
                rig.Hub.OnServerText(ServerListRig.Reply(-1, "north:4:0", "south:7:1"));
                rig.Screen.selectedIndex = 1;
                rig.Screen.Confirm();
                Assert.AreEqual(7, PlayerPrefs.GetInt(GUIServerListStateHandler.SavedServerKey, 0), "saved at once");
                Assert.AreEqual(ServerErrorCodes.TagMessage + ":16.0:65", rig.Queue.queue[0].tag + ":" + rig.Queue.queue[0].text + ":" + rig.Queue.queue[0].flags);
                rig.Queue.queue.Clear();
                rig.Screen.Confirm();
                Assert.AreEqual(0, rig.Queue.queue.Count, "while the login runs no message is shown");
                for (int frames = 0; !account.Settled; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the login did not end");
                    yield return null;
                }
                Assert.AreEqual(1, FakeAccountServer.Requests(paths[c]).Count, "channel " + channels[c]);
                Assert.AreEqual("7", FakeAccountServer.Requests(paths[c])[0].Field(AccountTexts.KindField));
            }
        }
    }
}
