using System.Collections;
using VornaEngine;
using VornaTest;

// The test panel's command loop against the fake server (run by GameAccountServerRun).
[TestFixture]
public class ServiceTestPanelServerTests
{
    const int FrameLimit = 600;

    [Test]
    public IEnumerator ACommandLeavesTheListOnlyWhenTheServiceFinishesIt()
    {
        if (!FakeAccountServer.Available)
            yield break;
        using (AccountRig rig = new AccountRig(0))
        {
            GameObject holder = new GameObject("Service Test");
            int loginsDone = 0;
            GameConnection.LoginDoneHandler onLogin = (ok, message, parts) => loginsDone++;
            GameConnection.LoginDone += onLogin;
            try
            {
                GameConnection connection = holder.AddComponent<GameConnection>();
                connection.SetClientInfo("panel", 1);
                GameCenter service = holder.AddComponent<GameCenter>();
                service.baseAddress = FakeAccountServer.BaseAddress.Replace("/account/", "/score/");
                ServiceTestPanel panel = holder.AddComponent<ServiceTestPanel>();
                panel.commandInterval = 0.05f;
                yield return null;
                panel.commands.Add(new GameCenterPostEntryCommand("e", 5));
                panel.commands.Add(new GameCenterFetchPairCommand());
                for (int frames = 0; frames < 10; frames++)
                    yield return null;
                Assert.AreEqual(2, panel.commands.Count, "nothing runs while the account window is enabled");
                Assert.AreEqual(0, FakeAccountServer.Requests("/post_entry").Count);

                rig.flow.enabled = false;
                for (int frames = 0; panel.statusText != "Not logged in"; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the refusal did not arrive");
                    yield return null;
                }
                Assert.AreEqual(2, panel.commands.Count, "a refused command stays");
                Assert.IsFalse(panel.busy);

                rig.flow.enabled = true;
                rig.flow.server.baseAddress = FakeAccountServer.BaseAddress;
                Assert.IsTrue(rig.flow.StartTaskE("ann", "ch", "tk"));
                for (int frames = 0; rig.loggedIn.Count == 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "task E did not log in");
                    yield return null;
                }
                Assert.AreEqual("Logged in", panel.statusText);
                for (int frames = 0; loginsDone == 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the logged-in value did not start the game server's login");
                    yield return null;
                }
                rig.flow.enabled = false;
                for (int frames = 0; panel.commands.Count > 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the commands did not finish");
                    yield return null;
                }
                Assert.AreEqual(ServiceTestPanel.DefaultConfigureId, FakeAccountServer.Requests("/post_entry")[0].Field(AccountTexts.IdField));
                Assert.AreEqual(1, FakeAccountServer.Requests("/fetch_pair").Count);
                Assert.IsFalse(panel.busy);
            }
            finally
            {
                GameConnection.LoginDone -= onLogin;
                VornaEngine.Object.DestroyImmediate(holder);
            }
        }
    }
}
