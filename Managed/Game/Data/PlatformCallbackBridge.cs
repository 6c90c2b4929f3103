// The bridge that turns the platform layer's callback texts into records and events; the platform
// layer calls the callbacks by name with one text.
public class PlatformCallbackBridge : PlatformBridge
{
    public void OnRankingList1(string text) { HandleRankingList1(text); }
    public void OnRankingList2(string text) { HandleRankingList2(text); }
    public void OnPrizeList(string text) { HandlePrizeList(text); }
    public void OnNumberFailed(string text) { HandleNumberFailed(text); }
    public void OnNumber(string text) { HandleNumber(text); }
    public void OnStatus(string text) { HandleStatus(text); }
}
