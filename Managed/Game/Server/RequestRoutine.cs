using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using VornaEngine;

// The coroutine of one request. Its first step builds the form, counts and signs it and posts
// it; later steps wait, a frame at a time, for the reply or the deadline; the last one checks
// the reply, reads its sections, lets the request raise its event, raises StateChanged and
// frees the connection.
public class RequestRoutine : IEnumerator, IDisposable
{
    const int Created = 0;
    const int Waiting = 1;
    const int Refused = 2;
    const int Finished = -1;

    // The largest reply read. A reply carries at most one player's whole state, which a save
    // holds in PlayerSaveFile.MaxBytes; JSON names every member, so this is twice that.
    public const int MaxReplyBytes = (int)(2 * PlayerSaveFile.MaxBytes);

    readonly GameConnection connection;
    readonly string requestName;
    readonly int pathSlot;
    readonly bool setsChannel;
    readonly List<KeyValuePair<string, string>> fields = new List<KeyValuePair<string, string>>();
    readonly StringBuilder digestItems = new StringBuilder();
    readonly List<ReplySection> sections = new List<ReplySection>();
    int state = Created;
    WWW www;
    float deadline;
    string refusal;
    JsonNode message;
    // Why the request failed, when no line was written for it yet.
    string failure;
    // What was posted, kept by the connection for a resend when no reply comes.
    UnansweredRequest sent;

    // Raises the request's result event from the outcome below.
    public Action Finish;
    public bool EmptyMessageWhenAbsent;
    public bool LogDocument;

    public bool TransferFailed { get; private set; }
    public bool Succeeded { get; private set; }
    public JsonNode Root { get; private set; }
    public Dictionary<string, GameConnectionData> Parts { get; private set; }
    // Root members read before the sections, by name: kept only when the request succeeds, except
    // those read after any reply.
    public readonly Dictionary<string, object> Values = new Dictionary<string, object>();
    readonly List<ValueRead> valueReads = new List<ValueRead>();
    public string Sequence { get; private set; }

    public RequestRoutine(GameConnection connection, string requestName, int pathSlot, bool setsChannel)
    {
        this.connection = connection;
        this.requestName = requestName;
        this.pathSlot = pathSlot;
        this.setsChannel = setsChannel;
    }

    // The message member's text for the event: null after a transfer error or on success, else
    // the member's text, and when it is absent the empty text or null as the request says.
    public string Message
    {
        get
        {
            if (TransferFailed || Succeeded)
                return null;
            if (message != null && message.text != null)
                return message.text;
            return EmptyMessageWhenAbsent ? "" : null;
        }
    }

    // The message member's text after any reply, null when absent or after a transfer error.
    public string ReplyMessage
    {
        get { return message != null ? message.text : null; }
    }

    // The message as a failure code: 1 on success, the message's integer after a refusal, else 0.
    public int MessageCode
    {
        get
        {
            if (Succeeded)
                return 1;
            int code;
            string text = Message;
            return text != null && int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out code) ? code : 0;
        }
    }

    public T Value<T>(string name)
    {
        object value;
        return Values.TryGetValue(name, out value) && value != null ? (T)value : default(T);
    }

    public enum ValueKind
    {
        Text,
        Cleaned,
        Int,
        Long,
        UInt,
        Float
    }

    sealed class ValueRead
    {
        public string Member;
        public ValueKind Kind;
        public bool Optional;
        public bool AnyStatus;
    }

    // A root member read before the sections; a missing or unreadable required one fails the request.
    public void AddValue(string member, ValueKind kind, bool optional = false, bool anyStatus = false)
    {
        valueReads.Add(new ValueRead { Member = member, Kind = kind, Optional = optional, AnyStatus = anyStatus });
    }

    public ReplySection AddPart(ReplySection section)
    {
        sections.Add(section);
        return section;
    }

    public void AddField(string key, string value)
    {
        fields.Add(new KeyValuePair<string, string>(key, value ?? ""));
    }

    public void AddField(string key, int value)
    {
        AddField(key, value.ToString(CultureInfo.InvariantCulture));
    }

    public void AddField(string key, long value)
    {
        AddField(key, value.ToString(CultureInfo.InvariantCulture));
    }

    public void Sign(string item)
    {
        if (item != null)
            digestItems.Append(item);
    }

    public void Sign(int item)
    {
        digestItems.Append(item.ToString(CultureInfo.InvariantCulture));
    }

    public void Sign(long item)
    {
        digestItems.Append(item.ToString(CultureInfo.InvariantCulture));
    }

    public void AddSection(string member, string recordClass, ReplySection.Test test, string logLine)
    {
        AddSection(member, member, recordClass, test, logLine);
    }

    public void AddSection(string member, string key, string recordClass, ReplySection.Test test, string logLine)
    {
        sections.Add(new ReplySection(member, key, recordClass, test, logLine));
    }

    // Arguments that cannot be sent: nothing is posted and the request fails a frame later.
    public void Refuse(string reason)
    {
        if (refusal == null)
            refusal = reason;
    }

    public object Current
    {
        get { return null; }
    }

    public bool MoveNext()
    {
        switch (state)
        {
            case Created:
                Begin();
                return state != Finished;
            case Refused:
                End();
                return false;
            case Waiting:
                if (!www.isDone)
                {
                    if (GameClock.RealTime < deadline)
                        return true;
                    Debug.LogError(string.Format(CultureInfo.InvariantCulture, ServerTexts.DeadlineLine, ServerSettings.RequestDeadlineSeconds, requestName));
                    connection.lastTransferFailure = string.Format(CultureInfo.InvariantCulture, ConnectionTexts.NoReplyWithin,
                                                                   ServerSettings.RequestDeadlineSeconds);
                    TransferFailed = true;
                    End();
                    return false;
                }
                string error = www.error;
                if (error != null)
                {
                    connection.Log(error);
                    connection.lastTransferFailure = error;
                    TransferFailed = true;
                    failure = string.Format(ConnectionTexts.TransferFault, error);
                }
                else if (www.size > MaxReplyBytes)
                {
                    TransferFailed = true;
                    failure = string.Format(CultureInfo.InvariantCulture, ConnectionTexts.ReplyTooLarge, www.size, MaxReplyBytes);
                }
                else
                    ReadReply(www.text);
                End();
                return false;
            default:
                return false;
        }
    }

    public void Reset()
    {
        throw new NotSupportedException("a request routine runs once");
    }

    // Stopped from outside while waiting: the request ends as a transfer error.
    public void Dispose()
    {
        if (state == Waiting || state == Refused)
        {
            TransferFailed = state == Waiting;
            if (TransferFailed)
                failure = ConnectionTexts.Stopped;
            End();
        }
        state = Finished;
    }

    void Begin()
    {
        string url;
        WWWForm form = new WWWForm();
        try
        {
            if (refusal != null)
                throw new ArgumentException(refusal);
            string accountId = AccountSettings.AccountName ?? "";
            string token = AccountSettings.Token ?? "";
            string signature;
            UnansweredRequest resend = connection.unanswered;
            connection.unanswered = null;
            if (resend != null && resend.Matches(pathSlot, accountId, fields))
            {
                token = resend.Token;
                Sequence = resend.Sequence;
                signature = resend.Signature;
            }
            else
            {
                Sequence = connection.NextSequence(setsChannel).ToString(CultureInfo.InvariantCulture);
                // The signature covers the session token too: a signed form holds under its own session only.
                string digest = Sequence + accountId + digestItems + token;
                signature = HashUtil.RsaEncrypt(HashUtil.Md5Hex(digest), RequestUtil.GetServerKey());
            }
            form.AddField(ServerTexts.AccountIdField, accountId);
            form.AddField(ServerTexts.SessionTokenField, token);
            foreach (KeyValuePair<string, string> field in fields)
                form.AddField(field.Key, field.Value);
            form.AddField(ServerTexts.SequenceField, Sequence);
            form.AddField(ServerTexts.SignatureField, signature);
            url = connection.urls.BaseUrl + connection.urls.GetPath(pathSlot);
            sent = new UnansweredRequest(pathSlot, accountId, token, fields, Sequence, signature);
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(ServerTexts.ReplyFaultLine, requestName, e.Message));
            state = Refused;
            return;
        }
        www = new WWW(url, form);
        connection.currentRequest = www;
        deadline = GameClock.RealTime + ServerSettings.RequestDeadlineSeconds;
        state = Waiting;
    }

    void ReadReply(string text)
    {
        connection.Log(text);
        string document = connection.CheckReply(text, out failure);
        if (document == null)
            return;
        try
        {
            Root = new JsonNode(document);
            JsonNode status = Root.GetField(ServerTexts.StatusMember);
            message = Root.GetField(ServerTexts.MessageMember);
            Succeeded = status != null && string.Equals(status.text, ServerTexts.Success, StringComparison.Ordinal);
            if (!Succeeded)
                failure = string.Format(ConnectionTexts.StatusRefused, status != null ? status.text : null);
            ReadValues(true);
            if (Succeeded && LogDocument && GameAssets.DebugMode)
                connection.Log(ServerTexts.LoginDocumentLine + Root.ToJson());
            if (Succeeded)
                ReadValues(false);
            if (Succeeded && sections.Count > 0)
                Succeeded = ReadSections();
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(ServerTexts.ReplyFaultLine, requestName, e.Message));
            Succeeded = false;
            Parts = null;
            failure = null;
        }
        if (!Succeeded)
        {
            foreach (ValueRead read in valueReads)
                if (!read.AnyStatus)
                    Values.Remove(read.Member);
        }
    }

    void ReadValues(bool anyStatus)
    {
        foreach (ValueRead read in valueReads)
        {
            if (read.AnyStatus != anyStatus)
                continue;
            JsonNode node = Root.GetField(read.Member);
            if (node == null && read.Optional)
            {
                Values[read.Member] = null;
                continue;
            }
            node = GameConnectionData.Member(Root, read.Member);
            switch (read.Kind)
            {
                case ValueKind.Text: Values[read.Member] = GameConnectionData.Text(node); break;
                case ValueKind.Cleaned: Values[read.Member] = GameConnectionData.Cleaned(node); break;
                case ValueKind.Int: Values[read.Member] = GameConnectionData.Int(node); break;
                case ValueKind.Long: Values[read.Member] = GameConnectionData.Long(node); break;
                case ValueKind.UInt: Values[read.Member] = GameConnectionData.UInt(node); break;
                default: Values[read.Member] = GameConnectionData.Float(node); break;
            }
        }
    }

    bool Skipped(ReplySection section, Dictionary<string, GameConnectionData> read)
    {
        if (section.Switch != null && Value<int>(section.Switch) <= 0)
            return true;
        if (section.Optional && Root.GetField(section.Member) == null)
            return true;
        if (section.GateKey == null)
            return false;
        GameConnectionData gate;
        if (!read.TryGetValue(section.GateKey, out gate))
            return true;
        IChangeMarkers markers = (IChangeMarkers)gate;
        string marker = section.GateMarker == 0 ? markers.ItemsMarker : section.GateMarker == 1 ? markers.CharactersMarker : markers.SupportersMarker;
        return marker == ServerTexts.NoChange;
    }

    // All sections or none: a failing one stops the reading and nothing is delivered.
    bool ReadSections()
    {
        List<KeyValuePair<string, GameConnectionData>> records = new List<KeyValuePair<string, GameConnectionData>>(sections.Count);
        Dictionary<string, GameConnectionData> read = new Dictionary<string, GameConnectionData>();
        foreach (ReplySection section in sections)
        {
            if (Skipped(section, read))
                continue;
            GameConnectionData record;
            if (section.From == ReplySection.Source.PlayerStatus)
                record = connection.ParsePartA(Root);
            else if (section.From == ReplySection.Source.RewardList)
                record = connection.ParsePartB(Root.GetField(ServerTexts.M16));
            else
                record = section.Read(section.Member.Length == 0 ? Root : Root.GetField(section.Member));
            if (record == null)
            {
                failure = string.Format(ConnectionTexts.SectionUnread, section.Key);
                return false;
            }
            records.Add(new KeyValuePair<string, GameConnectionData>(section.Key, record));
            read[section.Key] = record;
        }
        Parts = new Dictionary<string, GameConnectionData>();
        foreach (KeyValuePair<string, GameConnectionData> record in records)
            Parts[record.Key] = record.Value;
        return true;
    }

    void End()
    {
        state = Finished;
        if (TransferFailed && sent != null)
            connection.unanswered = sent;
        if (!Succeeded && failure != null)
            GameConnection.ReportFailure(requestName, failure);
        try
        {
            try
            {
                if (Finish != null)
                    Finish();
            }
            catch (Exception e)
            {
                GameConnection.ListenerFailed(requestName + "Done", e);
            }
            connection.RaiseStateChanged(TransferFailed ? GameConnection.ResultState.NetworkError : GameConnection.ResultState.Completed);
        }
        finally
        {
            if (www != null)
            {
                if (ReferenceEquals(connection.currentRequest, www))
                    connection.currentRequest = null;
                www.Dispose();
                www = null;
            }
        }
    }
}
