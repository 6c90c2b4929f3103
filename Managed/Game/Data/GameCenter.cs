using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The score service client: eight signed requests, one at a time, each reporting through its own
// class-wide event and the common result state. The signature is RSA under a public key of an MD5
// digest with a predictable counter: it is kept for the server's sake and authenticates nothing.
public class GameCenter : MonoBehaviour
{
    public enum ResultState
    {
        NotLoggedIn = 0,
        Busy = 1,
        NetworkError = 2,
        Finished = 3,
    }

    const string Who = "GameCenter";
    const string TableLine = "GameCenter: {0}{1}{2}{3}{4}";

    string configuredId;
    public string baseAddress = "";
    public string postValuePath = "post_value";
    public string postNumberPath = "post_number";
    public string postEntryPath = "post_entry";
    public string fetchPairPath = "fetch_pair";
    public string fetchTable1Path = "fetch_table1";
    public string fetchTable2Path = "fetch_table2";
    public string fetchTable3Path = "fetch_table3";
    public string fetchTable4Path = "fetch_table4";
    WWW currentRequest;
    bool running;
    Dictionary<string, GameCenterEntry> table1;
    Dictionary<string, float> table2;
    Dictionary<string, GameCenterEntry> table3;
    Dictionary<string, long> table4;
    bool configured;
    long requestCounter;

    static GameCenter live;

    public static event Action<ResultState> ResultStateChanged;
    public static event Action<bool, float> ValueResult;
    public static event Action<bool> Table1Result;
    public static event Action<bool> Table2Result;
    public static event Action<string, bool, int> NumberResult;
    public static event Action<bool> Table3Result;
    public static event Action<string, bool> Table4Result;
    public static event Action<bool, int> EntryResult;
    public static event Action<bool, int, int> PairResult;

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref live, this))
            return;
        table1 = new Dictionary<string, GameCenterEntry>();
        table2 = new Dictionary<string, float>();
        table3 = new Dictionary<string, GameCenterEntry>();
        table4 = new Dictionary<string, long>();
    }

    // Deactivating the game object stops the request coroutine, which then never clears its flag.
    void OnDisable()
    {
        if (!gameObject.active)
        {
            running = false;
            currentRequest = null;
        }
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref live, this);
    }

    public static GameCenter GetInstance()
    {
        return live;
    }

    public Dictionary<string, GameCenterEntry> Table1 { get { return table1; } }
    public Dictionary<string, float> Table2 { get { return table2; } }
    public Dictionary<string, GameCenterEntry> Table3 { get { return table3; } }
    public Dictionary<string, long> Table4 { get { return table4; } }

    internal long RequestCounter { get { return requestCounter; } }

    public void Configure(string id)
    {
        configuredId = id;
        configured = id != null;
    }

    public bool IsBusy()
    {
        return running;
    }

    static void RaiseState(ResultState state)
    {
        Action<ResultState> handlers = ResultStateChanged;
        if (handlers != null)
            handlers(state);
    }

    public bool CanRequest()
    {
        if (!configured)
            return false;
        if (!AccountSettings.IsSessionValid())
        {
            RaiseState(ResultState.NotLoggedIn);
            return false;
        }
        if (running)
        {
            RaiseState(ResultState.Busy);
            return false;
        }
        return true;
    }

    static string Text(int value)
    {
        return value.ToString(CultureInfo.InvariantCulture);
    }

    // Builds the signed form and starts the request; false (after an error line) when the service key does not encrypt.
    bool Begin(string path, string[] namesAndValues, Action<JsonNode> success, Action<bool> raise)
    {
        WWWForm form = new WWWForm();
        string account = AccountSettings.AccountName ?? "";
        form.AddField(AccountTexts.AccountName, account);
        form.AddField(AccountTexts.TokenName, AccountSettings.Token ?? "");
        long counter = requestCounter + 1;
        string source = counter.ToString(CultureInfo.InvariantCulture) + account;
        for (int i = 0; i + 1 < namesAndValues.Length; i += 2)
        {
            form.AddField(namesAndValues[i], namesAndValues[i + 1] ?? "");
            source += namesAndValues[i + 1];
        }
        string signature;
        try
        {
            signature = HashUtil.RsaEncrypt(HashUtil.ComputeHexDigest(source), GameCenterKey.GetKey());
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, AccountTexts.EncryptionFailed, Who, e.Message));
            return false;
        }
        requestCounter = counter;
        form.AddField(AccountTexts.CounterField, counter.ToString(CultureInfo.InvariantCulture));
        form.AddField(AccountTexts.SignatureField, signature);
        running = true;
        StartCoroutine(Run(baseAddress + path, form, success, raise));
        return true;
    }

    IEnumerator Run(string address, WWWForm form, Action<JsonNode> success, Action<bool> raise)
    {
        if (!ServiceAddress.Check(Who, address))
        {
            running = false;
            raise(false);
            RaiseState(ResultState.NetworkError);
            yield break;
        }
        WWW request = new WWW(address, form);
        currentRequest = request;
        yield return request;
        currentRequest = null;
        running = false;
        if (!string.IsNullOrEmpty(request.error))
        {
            raise(false);
            RaiseState(ResultState.NetworkError);
            yield break;
        }
        bool succeeded = false;
        try
        {
            JsonNode reply = new JsonNode(request.text);
            JsonNode status = reply.GetField(AccountTexts.StatusMember);
            if (status != null && status.text == AccountTexts.SuccessText)
            {
                success(reply);
                succeeded = true;
            }
        }
        catch (Exception e)
        {
            if (!ReplyFailure.IsUnreadableReply(e))
                throw;
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, AccountTexts.BadReply, Who, e.Message));
        }
        raise(succeeded);
        RaiseState(ResultState.Finished);
    }

    static string Member(JsonNode node, string name)
    {
        JsonNode member = node.GetField(name);
        if (member == null)
            throw new FormatException("no member " + name);
        return member.text;
    }

    static int IntMember(JsonNode node, string name)
    {
        return int.Parse(Member(node, name), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
    }

    static float FloatMember(JsonNode node, string name)
    {
        return float.Parse(Member(node, name), NumberStyles.Float, CultureInfo.InvariantCulture);
    }

    static List<JsonNode> ListMember(JsonNode node, string name)
    {
        JsonNode list = node.GetField(name);
        if (list == null || list.kind != JsonNode.Kind.Array)
            throw new FormatException("no list " + name);
        return list.values;
    }

    public bool PostValue(string key, float value)
    {
        if (!CanRequest())
            return false;
        float result = 0;
        return Begin(postValuePath, new[] { AccountTexts.KeyField, key, AccountTexts.ValueField, value.ToString(CultureInfo.InvariantCulture) },
            reply => result = FloatMember(reply, AccountTexts.ValueMember),
            ok =>
            {
                Action<bool, float> handlers = ValueResult;
                if (handlers != null)
                    handlers(ok, ok ? result : 0);
            });
    }

    public bool PostNumber(string key, int value)
    {
        if (!CanRequest())
            return false;
        int result = 0;
        return Begin(postNumberPath, new[] { AccountTexts.KeyField, key, AccountTexts.ValueField, Text(value) },
            reply => result = IntMember(reply, AccountTexts.ValueMember),
            ok =>
            {
                Action<string, bool, int> handlers = NumberResult;
                if (handlers != null)
                    handlers(key, ok, ok ? result : 0);
            });
    }

    public bool PostEntry(string key, int value)
    {
        if (!CanRequest())
            return false;
        int result = 0;
        return Begin(postEntryPath, new[] { AccountTexts.IdField, configuredId, AccountTexts.KeyField, key, AccountTexts.ValueField, Text(value) },
            reply => result = IntMember(reply, AccountTexts.ValueMember),
            ok =>
            {
                Action<bool, int> handlers = EntryResult;
                if (handlers != null)
                    handlers(ok, ok ? result : 0);
            });
    }

    public bool FetchPair()
    {
        if (!CanRequest())
            return false;
        int first = 0, second = 0;
        return Begin(fetchPairPath, new[] { AccountTexts.IdField, configuredId },
            reply =>
            {
                int a = IntMember(reply, AccountTexts.FirstMember);
                second = IntMember(reply, AccountTexts.SecondMember);
                first = a;
            },
            ok =>
            {
                Action<bool, int, int> handlers = PairResult;
                if (handlers != null)
                    handlers(ok, ok ? first : 0, ok ? second : 0);
            });
    }

    // Fills an entry table from a list of objects with key, name and message members.
    static void FillEntries(Dictionary<string, GameCenterEntry> table, List<JsonNode> list)
    {
        Dictionary<string, GameCenterEntry> read = new Dictionary<string, GameCenterEntry>();
        foreach (JsonNode element in list)
        {
            string key = Member(element, AccountTexts.KeyMember);
            GameCenterEntry entry = new GameCenterEntry(TextUtil.ReplaceMatches(Member(element, AccountTexts.NameMember)),
                TextUtil.ReplaceMatches(Member(element, AccountTexts.MessageMember)));
            read[key] = entry;
            Debug.Log(string.Format(CultureInfo.InvariantCulture, TableLine, key, AccountTexts.TableLogSeparator, entry.first, AccountTexts.TableLogSeparator, entry.second));
        }
        Replace(table, read);
    }

    // A table takes the new entries only once the whole list has been read.
    static void Replace<T>(Dictionary<string, T> table, Dictionary<string, T> read)
    {
        table.Clear();
        foreach (KeyValuePair<string, T> pair in read)
            table[pair.Key] = pair.Value;
    }

    static Action<bool> Raiser(Func<Action<bool>> handlers)
    {
        return ok =>
        {
            Action<bool> h = handlers();
            if (h != null)
                h(ok);
        };
    }

    public bool FetchTable1()
    {
        if (!CanRequest())
            return false;
        return Begin(fetchTable1Path, new[] { AccountTexts.IdField, configuredId },
            reply => FillEntries(table1, ListMember(reply, AccountTexts.ListMember)), Raiser(() => Table1Result));
    }

    public bool FetchTable2()
    {
        if (!CanRequest())
            return false;
        return Begin(fetchTable2Path, new[] { AccountTexts.IdField, configuredId },
            reply =>
            {
                Dictionary<string, float> read = new Dictionary<string, float>();
                foreach (JsonNode element in ListMember(reply, AccountTexts.ListMember))
                    read[Member(element, AccountTexts.KeyMember)] = FloatMember(element, AccountTexts.ValueMember);
                Replace(table2, read);
            },
            Raiser(() => Table2Result));
    }

    public bool FetchTable3()
    {
        if (!CanRequest())
            return false;
        return Begin(fetchTable3Path, new[] { AccountTexts.IdField, configuredId },
            reply => FillEntries(table3, ListMember(reply, AccountTexts.SecondListMember)), Raiser(() => Table3Result));
    }

    public bool FetchTable4(string key)
    {
        if (!CanRequest())
            return false;
        return Begin(fetchTable4Path, new[] { AccountTexts.KeyField, key },
            reply =>
            {
                Dictionary<string, long> read = new Dictionary<string, long>();
                foreach (JsonNode element in ListMember(reply, AccountTexts.SecondListMember))
                    read[TextUtil.ReplaceMatches(Member(element, AccountTexts.KeyMember))] =
                        long.Parse(Member(element, AccountTexts.NumberMember), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
                Replace(table4, read);
            },
            ok =>
            {
                Action<string, bool> handlers = Table4Result;
                if (handlers != null)
                    handlers(key, ok);
            });
    }

    internal WWW GetCurrentRequest()
    {
        return currentRequest;
    }
}
