using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class AccountFlowEngineTests
{
    // Channels without an account server entry (12, and 14 past the table) give an error line and
    // requests that fail as network failures, and the window still opens.
    [Test]
    public void AChannelWithoutAnAddressRefusesItsRequests()
    {
        List<string> results = new List<string>();
        System.Action<string> record = text => results.Add(text);
        GlobalEvents.ResultReceived += record;
        GameObject events = new GameObject("Events", typeof(GlobalEvents));
        try
        {
            foreach (int channel in new[] { 12, 14, -1 })
            {
                GameAssets.ChannelIndex = channel;
                GameObject holder = new GameObject("Account Flow");
                holder.active = false;
                try
                {
                    AccountFlow flow = holder.AddComponent<AccountFlow>();
                    flow.notificationObject = events;
                    using (LogCapture errors = new LogCapture(LogType.Error))
                    {
                        holder.active = true;
                        Assert.AreEqual(1, errors.Messages.Count, "channel " + channel);
                        Assert.IsTrue(AccountFlow.GetInstance() == flow);
                        Assert.AreEqual(0, flow.GetPanel());
                        Assert.IsTrue(flow.StartPing());
                        Assert.AreEqual(2, errors.Messages.Count, "the refusal is logged");
                    }
                    Assert.AreEqual(AccountTexts.NetworkFailureKind, results[results.Count - 1]);
                    Assert.IsTrue(flow.IsIdle());
                }
                finally
                {
                    VornaEngine.Object.DestroyImmediate(holder);
                }
            }
            Assert.AreEqual(3, results.Count);
        }
        finally
        {
            GameAssets.ChannelIndex = 0;
            GlobalEvents.ResultReceived -= record;
            VornaEngine.Object.DestroyImmediate(events);
        }
    }
}
