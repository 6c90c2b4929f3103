using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class PlatformBridgeTests
{
    [Test]
    public void TheSimulatedBridgeAnswersFromItsSamplesAndMalformedTextsRaiseNothing()
    {
        GameObject holder = new GameObject("Bridge");
        List<string> seen = new List<string>();
        System.Action<List<RankInfo>> ranks1 = list => seen.Add("ranks1 " + list.Count + " " + list[0].name + " " + list[1].avatar + " " + list[2].avatar);
        System.Action<List<RankInfo>> ranks2 = list => seen.Add("ranks2 " + list.Count);
        System.Action<List<CompetitionPrizeInfo>> prizes = list => seen.Add("prizes " + list.Count + " " + list[1].fromRank + "-" + list[1].toRank + " " + list[0].icon + " " + list[1].icon);
        System.Action<int> number = value => seen.Add("number " + value);
        System.Action<bool, string> status = (ok, text) => seen.Add("status " + ok + " " + text);
        PlatformBridge.RankingList1Received += ranks1;
        PlatformBridge.RankingList2Received += ranks2;
        PlatformBridge.PrizeListReceived += prizes;
        PlatformBridge.NumberReceived += number;
        PlatformBridge.StatusReceived += status;
        try
        {
            SimulatedPlatformBridge bridge = PlatformBridgeHost.GetOrAddComponent<SimulatedPlatformBridge>(holder);
            using (LogCapture logs = new LogCapture(LogType.Log))
            {
                bridge.RequestRankingList1();
                bridge.RequestRankingList2();
                bridge.RequestPrizeList();
                bridge.RequestNumber("a", "b");
                Assert.AreEqual(4, logs.Messages.Count, "each callback logs first");
            }
            Assert.AreEqual(new[] { "ranks1 4 You a1 ", "ranks2 3", "prizes 3 2-10 crown ", "number 0" }, seen.ToArray());
            Assert.AreEqual(4, bridge.RankingList1.Count);

            seen.Clear();
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                bridge.OnRankingList1("{\"list\":");
                bridge.OnRankingList2("not json");
                bridge.OnPrizeList("{\"list\":[{\"from\":\"x\",\"to\":\"1\",\"prize\":\"p\"}]}");
                bridge.OnNumber("twelve");
                Assert.IsTrue(warnings.Messages.Count >= 4);
            }
            Assert.AreEqual(0, seen.Count, "malformed texts raise no event");
            Assert.AreEqual(4, bridge.RankingList1.Count, "and keep the last list");
            bridge.OnNumberFailed("x");
            bridge.OnNumber("-12");
            bridge.OnStatus("offline");
            bridge.OnRankingList2("{\"own\":{},\"list\":[{\"rank\":\"1\",\"name\":\"N\",\"score\":\"5\"},{}]}");
            Assert.AreEqual(new[] { "number -1", "number -12", "status False offline", "ranks2 1" }, seen.ToArray(), "only objects with members make records");
        }
        finally
        {
            PlatformBridge.RankingList1Received -= ranks1;
            PlatformBridge.RankingList2Received -= ranks2;
            PlatformBridge.PrizeListReceived -= prizes;
            PlatformBridge.NumberReceived -= number;
            PlatformBridge.StatusReceived -= status;
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
