using System.Collections.Generic;

// A platform bridge the test scripts: whether it takes scores, whether it offers a continue,
// the lists it answers with and the friend-request result; every call is written down.
public class ScriptedPlatformBridge : PlatformBridge
{
    public readonly List<string> Calls = new List<string>();
    public bool ready;
    public bool continueOffer;
    public List<RankInfo> rankingAnswer;
    public List<RankInfo> playerAnswer;
    public int friendResult = -1;
    public bool answersFriendRequests;

    public override bool IsReady() { return ready; }
    public override bool HasContinueOffer() { return continueOffer; }
    public override void RunContinueOffer() { Calls.Add("continue"); }

    public override void SubmitScore(int score, string message, string name)
    {
        Calls.Add("submit " + score + " " + message + " " + (name ?? "null"));
    }

    public override void RequestRankingList1()
    {
        Calls.Add("ranking");
        if (rankingAnswer != null)
            RaiseRankingList1(rankingAnswer);
    }

    public override void RequestRankingList2()
    {
        Calls.Add("players");
        if (playerAnswer != null)
            RaiseRankingList2(playerAnswer);
    }

    public override void SendFriendRequest(string playerId, string message)
    {
        Calls.Add("friend " + playerId + " " + message);
        if (answersFriendRequests)
            RaiseFriendRequestDone(friendResult);
    }
}
