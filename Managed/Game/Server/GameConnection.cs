using System;
using VornaEngine;

// The game's road to its server: one persistent component whose request operations each start
// one signed request (RequestRoutine) and report through static events.
public partial class GameConnection : MonoBehaviour
{
    public enum ResultState
    {
        SessionInvalid = 0,
        Busy = 1,
        NetworkError = 2,
        Completed = 3
    }

    public ServerUrlTable urls;
    public WWW currentRequest;
    public string clientTag;
    public bool clientInfoSet;
    public long sequence;
    public int clientNumber;
    // The last request posted whose reply never came, sent again as it was when it is made again.
    internal UnansweredRequest unanswered;
    // Why the last request that failed in transfer got no reply (the transfer's own error, or its
    // deadline); null before any such failure.
    public string lastTransferFailure;

    static GameConnection s_Instance;

    public static GameConnection Instance
    {
        get { return s_Instance; }
    }

    public bool IsBusy
    {
        get { return currentRequest != null; }
    }

    // SetClientInfo has run: requests may start.
    public bool IsReady
    {
        get { return clientInfoSet; }
    }

    void Awake()
    {
        if (s_Instance != null)
        {
            Destroy(gameObject);
            return;
        }
        s_Instance = this;
        DontDestroyOnLoad(gameObject);
        sequence = (long)ChannelCode(false) << 32;
        if (urls == null)
            urls = ServerUrlTable.FromCatalogue();
        urls.BaseUrl = SelectBaseUrl();
    }

    void OnDestroy()
    {
        if (ReferenceEquals(s_Instance, this))
            s_Instance = null;
    }

    public void SetClientInfo(string tag, int number)
    {
        clientTag = tag;
        clientNumber = number;
        clientInfoSet = true;
    }

    public bool CanBeginRequest()
    {
        if (!clientInfoSet)
            return false;
        if (!AccountSettings.IsSessionValid())
        {
            RaiseStateChanged(ResultState.SessionInvalid);
            return false;
        }
        if (IsBusy)
        {
            RaiseStateChanged(ResultState.Busy);
            return false;
        }
        return true;
    }

    // The counter of the next request: one more, and for a login the channel code in its high half.
    public long NextSequence(bool setsChannel)
    {
        sequence = unchecked(sequence + 1);
        if (setsChannel)
            sequence = ((long)ChannelCode(true) << 32) | (sequence & 0xFFFFFFFFL);
        return sequence;
    }

    // 3 for the test account or the test platform on channels 9 and 14; at a login 4 for the
    // further test accounts; else the channel number. Only a test build knows test accounts.
    static int ChannelCode(bool atLogin)
    {
        int channel = GameAssets.ChannelIndex;
        if (GameAssets.ConnectionSwitch1)
        {
            string account = AccountSettings.AccountName;
            if (!string.IsNullOrEmpty(ServerSettings.TestAccountId) && account == ServerSettings.TestAccountId)
                return 3;
            if ((channel == 9 || channel == 14) && !string.IsNullOrEmpty(ServerSettings.TestPlatformText)
                && ServerSettings.AccountPlatformText == ServerSettings.TestPlatformText)
                return 3;
            if (atLogin && !string.IsNullOrEmpty(account) && ServerSettings.FurtherTestAccountIds != null
                && Array.IndexOf(ServerSettings.FurtherTestAccountIds, account) >= 0)
                return 4;
        }
        return channel;
    }

    static string SelectBaseUrl()
    {
        if (GameAssets.DebugMode)
            return GameAssets.TestServerAddress;
        int channel = GameAssets.ChannelIndex;
        string[] table = GameAssets.ServerAddressTable;
        if (table != null && channel >= 0 && channel < table.Length && !string.IsNullOrEmpty(table[channel]))
            return table[channel];
        Debug.Log(string.Format(ServerTexts.ChannelFallbackLine, channel));
        return GameAssets.TestServerAddress;
    }

    // The payload of a reply with a good envelope and signature, or null.
    public string CheckReply(string reply)
    {
        string cause;
        return CheckReply(reply, out cause);
    }

    // The same; cause tells why there is no payload when no line was written for it.
    internal string CheckReply(string reply, out string cause)
    {
        cause = null;
        if (reply == ServerTexts.ServiceClosed)
        {
            RaiseCheckSessionDone(false, ServerTexts.ServiceClosedMessage);
            cause = ConnectionTexts.ServiceClosed;
            return null;
        }
        int separator = string.IsNullOrEmpty(reply) || reply[0] != '|' ? -1 : reply.IndexOf(ServerTexts.Separator, 1);
        if (separator < 0 || !SignatureHolds(reply.Substring(separator + 1), reply.Substring(1, separator - 1)))
        {
            Debug.LogError(ServerTexts.EnvelopeLine);
            return null;
        }
        string document = reply.Substring(separator + 1);
        string fault = ReplyDocument.Fault(document);
        if (fault != null)
        {
            cause = string.Format(ConnectionTexts.Malformed, fault);
            return null;
        }
        JsonNode root = ParseDocument(document);
        JsonNode status = root != null ? root.GetField(ServerTexts.StatusMember) : null;
        JsonNode message = root != null ? root.GetField(ServerTexts.MessageMember) : null;
        if (status != null && status.text != ServerTexts.Success && message != null && message.text == ServerTexts.SessionEnded)
        {
            RaiseCheckSessionDone(false, ServerTexts.SessionEnded);
            cause = ConnectionTexts.SessionEnded;
            return null;
        }
        return document;
    }

    static bool SignatureHolds(string document, string signature)
    {
        try
        {
            return HashUtil.RsaVerify(document, signature, RequestUtil.GetServerKey());
        }
        catch (Exception)
        {
            return false;
        }
    }

    static JsonNode ParseDocument(string document)
    {
        try
        {
            return new JsonNode(document);
        }
        catch (Exception)
        {
            return null;
        }
    }

    public GameConnectionData ParsePartA(JsonNode node)
    {
        return new ReplySection("", "", "GamePlayerStatusData", ReplySection.Test.Class, ServerTexts.PartALine, true).Read(node);
    }

    public GameConnectionData ParsePartB(JsonNode node)
    {
        return new ReplySection("", "", "GameRewardItemListData", ReplySection.Test.Class, ServerTexts.PartBLine, true).Read(node);
    }

    // The debug log; never shows the session token.
    public void Log(object message)
    {
        DebugLog(message);
    }

    internal static void DebugLog(object message)
    {
        if (!GameAssets.DebugMode || message == null)
            return;
        Debug.Log(WithoutToken(message.ToString()));
    }

    // A request that failed without a line of its own: one warning with its cause.
    internal static void ReportFailure(string requestName, string cause)
    {
        Debug.LogWarning(WithoutToken(string.Format(ConnectionTexts.FailureLine, requestName, cause)));
    }

    static string WithoutToken(string text)
    {
        string token = AccountSettings.Token;
        return string.IsNullOrEmpty(token) ? text : text.Replace(token, "<token>");
    }

    internal static void ListenerFailed(string eventName, Exception e)
    {
        Debug.LogError(string.Format(ServerTexts.ListenerFaultLine, eventName, e));
    }
}
