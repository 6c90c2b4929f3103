using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The platform bridge's base: overridable platform operations whose base versions do nothing,
// five class-wide result events, and the parsing of the platform layer's callback texts.
public class PlatformBridge : MonoBehaviour
{
    protected List<RankInfo> rankingList1;
    protected List<RankInfo> rankingList2;
    protected List<CompetitionPrizeInfo> prizeList;

    const string BadCallbackText = "PlatformBridge: the callback text is not understood: {0}";

    public static event Action<List<RankInfo>> RankingList1Received;
    public static event Action<List<RankInfo>> RankingList2Received;
    public static event Action<List<CompetitionPrizeInfo>> PrizeListReceived;
    public static event Action<bool, string> StatusReceived;
    public static event Action<int> NumberReceived;
    // The answer to a friend request: 0 sent, anything else failed.
    public static event Action<int> FriendRequestDone;

    public virtual void Initialize() { }
    public virtual void Notify1(string argument) { }
    public virtual void Notify2(string argument) { }
    public virtual void RequestRankingList1() { }
    public virtual void RequestRankingList2() { }
    public virtual void RequestPrizeList() { }
    public virtual void Notify3(string argument) { }
    public virtual void Notify4() { }
    public virtual void Notify5(string argument) { }
    public virtual void RequestNumber(string first, string second) { }
    public virtual void Notify6(string argument) { }
    public virtual void Notify7(string first, string second) { }
    // The competition's score board: whether it takes scores, a score with its message and an
    // optional name, the paid continue offer, and a friend request to a player of its lists.
    public virtual bool IsReady() { return false; }
    public virtual void SubmitScore(int score, string message, string name) { }
    public virtual bool HasContinueOffer() { return false; }
    public virtual void RunContinueOffer() { }
    public virtual void SendFriendRequest(string playerId, string message) { }

    public static void RaiseRankingList1(List<RankInfo> list)
    {
        Action<List<RankInfo>> handlers = RankingList1Received;
        if (handlers != null)
            handlers(list);
    }

    public static void RaiseRankingList2(List<RankInfo> list)
    {
        Action<List<RankInfo>> handlers = RankingList2Received;
        if (handlers != null)
            handlers(list);
    }

    public static void RaisePrizeList(List<CompetitionPrizeInfo> list)
    {
        Action<List<CompetitionPrizeInfo>> handlers = PrizeListReceived;
        if (handlers != null)
            handlers(list);
    }

    public static void RaiseStatus(bool ok, string text)
    {
        Action<bool, string> handlers = StatusReceived;
        if (handlers != null)
            handlers(ok, text);
    }

    public static void RaiseFriendRequestDone(int result)
    {
        Action<int> handlers = FriendRequestDone;
        if (handlers != null)
            handlers(result);
    }

    public static void RaiseNumber(int value)
    {
        Action<int> handlers = NumberReceived;
        if (handlers != null)
            handlers(value);
    }

    protected virtual void Start()
    {
        CreateLists();
    }

    void CreateLists()
    {
        if (rankingList1 == null)
            rankingList1 = new List<RankInfo>();
        if (rankingList2 == null)
            rankingList2 = new List<RankInfo>();
        if (prizeList == null)
            prizeList = new List<CompetitionPrizeInfo>();
    }

    public List<RankInfo> RankingList1 { get { CreateLists(); return rankingList1; } }
    public List<RankInfo> RankingList2 { get { CreateLists(); return rankingList2; } }
    public List<CompetitionPrizeInfo> PrizeList { get { CreateLists(); return prizeList; } }

    // A member's text, null when absent.
    public static string Text(JsonNode node, string name)
    {
        JsonNode member = node.GetField(name);
        return member != null ? member.text : null;
    }

    // Reads the own entry and the list elements of a callback text into the list; false, with the
    // list unchanged, for a text that is not such an object.
    static bool ReadList<T>(string text, List<T> list, Func<JsonNode, T> read) where T : class
    {
        try
        {
            JsonNode reply = new JsonNode(text ?? "");
            JsonNode elements = reply.GetField("list");
            if (reply.kind != JsonNode.Kind.Object || elements == null || elements.kind != JsonNode.Kind.Array)
                throw new FormatException(text);
            List<T> items = new List<T>();
            T own = read(reply.GetField("own"));
            if (own != null)
                items.Add(own);
            foreach (JsonNode element in elements.values)
            {
                T item = read(element);
                if (item != null)
                    items.Add(item);
            }
            list.Clear();
            list.AddRange(items);
            return true;
        }
        catch (Exception e)
        {
            if (!ReplyFailure.IsUnreadableReply(e))
                throw;
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, BadCallbackText, text));
            return false;
        }
    }

    protected void HandleRankingList1(string text)
    {
        CreateLists();
        if (ReadList(text, rankingList1, RankInfo.FromJson))
            RaiseRankingList1(rankingList1);
    }

    protected void HandleRankingList2(string text)
    {
        CreateLists();
        if (ReadList(text, rankingList2, RankInfo.FromJson))
            RaiseRankingList2(rankingList2);
    }

    protected void HandlePrizeList(string text)
    {
        CreateLists();
        if (ReadList(text, prizeList, CompetitionPrizeInfo.FromJson))
            RaisePrizeList(prizeList);
    }

    protected void HandleNumberFailed(string text)
    {
        RaiseNumber(-1);
    }

    protected void HandleNumber(string text)
    {
        int value;
        if (int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
            RaiseNumber(value);
        else
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, BadCallbackText, text));
    }

    protected void HandleStatus(string text)
    {
        RaiseStatus(false, text);
    }
}
