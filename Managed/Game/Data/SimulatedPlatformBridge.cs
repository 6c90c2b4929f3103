using VornaEngine;

// The bridge that logs each call and answers the data requests from built-in sample texts.
public class SimulatedPlatformBridge : PlatformBridge
{
    const string CallbackLog = "SimulatedPlatformBridge: {0} ({1})";
    public const string SampleRankingList1 =
        "{\"own\":{\"rank\":\"7\",\"name\":\"You\",\"score\":\"1200\"},\"list\":[{\"rank\":\"1\",\"name\":\"Arin\",\"score\":\"9800\",\"avatar\":\"a1\"},"
        + "{\"rank\":\"2\",\"name\":\"Bela\",\"score\":\"9100\"},{\"rank\":\"3\",\"name\":\"Cato\",\"score\":\"8700\",\"note\":\"new\"}]}";
    public const string SampleRankingList2 =
        "{\"own\":{\"rank\":\"12\",\"name\":\"You\",\"score\":\"40\"},\"list\":[{\"rank\":\"1\",\"name\":\"Dara\",\"score\":\"95\"},"
        + "{\"rank\":\"2\",\"name\":\"Eno\",\"score\":\"90\"}]}";
    public const string SamplePrizeList =
        "{\"list\":[{\"from\":\"1\",\"to\":\"1\",\"prize\":\"Gold crown\",\"icon\":\"crown\"},{\"from\":\"2\",\"to\":\"10\",\"prize\":\"Silver cup\"},"
        + "{\"from\":\"11\",\"to\":\"100\",\"prize\":\"Bronze medal\",\"note\":\"weekly\"}]}";

    static void LogCall(string callback, string text)
    {
        Debug.Log(string.Format(System.Globalization.CultureInfo.InvariantCulture, CallbackLog, callback, text));
    }

    public override void Initialize() { }
    public override void Notify1(string argument) { }
    public override void RequestRankingList1() { OnRankingList1(SampleRankingList1); }
    public override void RequestRankingList2() { OnRankingList2(SampleRankingList2); }
    public override void RequestPrizeList() { OnPrizeList(SamplePrizeList); }
    public override void Notify3(string argument) { }
    public override void Notify5(string argument) { }
    public override void RequestNumber(string first, string second) { OnNumber(AccountTexts.DefaultArgument); }

    public void OnRankingList1(string text) { LogCall("OnRankingList1", text); HandleRankingList1(text); }
    public void OnRankingList2(string text) { LogCall("OnRankingList2", text); HandleRankingList2(text); }
    public void OnPrizeList(string text) { LogCall("OnPrizeList", text); HandlePrizeList(text); }
    public void OnNumberFailed(string text) { LogCall("OnNumberFailed", text); HandleNumberFailed(text); }
    public void OnNumber(string text) { LogCall("OnNumber", text); HandleNumber(text); }
    public void OnStatus(string text) { LogCall("OnStatus", text); HandleStatus(text); }
}
