using System;
using System.Collections;
using System.Globalization;
using System.Text.RegularExpressions;
using VornaEngine;

// The persistent account window (login and registration panels) and the owner of the account
// server's request coroutines; every outcome goes as a named message to the notification object.
public class AccountFlow : VariantBehaviour
{
    const string Who = "AccountFlow";
    const int MaxInput = 25;
    const string BackButtonText = "<";
    static readonly Regex SecretMembers = new Regex(
        "(\"(?:" + AccountTexts.TokenName + "|" + AccountTexts.PasswordName + ")\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\]]*)"
        + "|((?:^|[?&])(?:" + AccountTexts.TokenName + "|" + AccountTexts.PasswordName + ")=)[^&]*");

    public GameObject notificationObject;
    public GUISkin skin;
    GUISkin replacedSkin;
    public AccountTextIndexes textIndexes = new AccountTextIndexes();
    public AccountServer server = new AccountServer();

    public string accountInput = "";
    public string secondInput = "";
    public string passwordInput = "";
    public string fourthInput = "";
    public string fifthInput = "";

    string guestCredential1 = "";
    string guestCredential2 = "";
    string guestCredential3 = "";

    TextTable currentTable;
    readonly string[] windowTexts = NewWindowTexts();
    string statusText = "";

    WWW currentRequest;
    bool requestRunning;
    // The last request got no reply at all (no server, a refused certificate): worth trying again,
    // unlike a reply that refused it.
    public bool lastRequestUnanswered;
    string pendingChallenge;

    public bool rememberPassword;
    // Whether the window is drawn: a game whose own pages log in keeps it off, since the window
    // lives for the whole run and takes every click over its rectangle.
    public bool windowShown = true;
    public float statusDisplaySeconds = 3f;
    int guestLoginValue;
    Rect windowRect;
    Rect closeRect, titleRect, nameLabelRect, nameFieldRect, passwordLabelRect, passwordFieldRect;
    Rect rememberLabelRect, rememberRect, firstButtonRect, secondButtonRect, fourthLabelRect, fourthFieldRect, statusRect;
    int panel;
    bool statusVisible;
    float statusHideTime = -1f;
    long requestCounter;

    static AccountFlow live;

    public AccountFlow()
    {
        closeRect = new Rect(360, 8, 32, 32);
        titleRect = new Rect(16, 8, 300, 32);
        nameLabelRect = new Rect(16, 56, 120, 32);
        nameFieldRect = new Rect(140, 56, 240, 32);
        passwordLabelRect = new Rect(16, 100, 120, 32);
        passwordFieldRect = new Rect(140, 100, 240, 32);
        rememberLabelRect = new Rect(180, 144, 200, 32);
        rememberRect = new Rect(140, 144, 32, 32);
        fourthLabelRect = new Rect(16, 144, 120, 32);
        fourthFieldRect = new Rect(140, 144, 240, 32);
        firstButtonRect = new Rect(40, 196, 140, 40);
        secondButtonRect = new Rect(220, 196, 140, 40);
        statusRect = new Rect(40, 244, 320, 32);
    }

    static string[] NewWindowTexts()
    {
        string[] texts = new string[AccountTextIndexes.Count];
        for (int i = 0; i < texts.Length; i++)
            texts[i] = "";
        return texts;
    }

    public static AccountFlow GetInstance()
    {
        return live;
    }

    protected override void OnEnable()
    {
        if (live != null && live != this)
        {
            Destroy(gameObject);
            return;
        }
        live = this;
        DontDestroyOnLoad(gameObject);
        base.OnEnable();
        ResolveNotificationObject();
        requestCounter = (long)GameAssets.ChannelIndex << 32;
        server.baseAddress = GameAssets.DebugMode ? GameAssets.AccountText1 : ChannelAddress(GameAssets.ChannelIndex);
        panel = 0;
        windowRect = new Rect((Screen.width - 400) / 2f, (Screen.height - 290) / 2f, 400, 290);
        LoadAccount();
    }

    // A channel without an entry has no address; its requests are refused as network failures.
    static string ChannelAddress(int channel)
    {
        string[] table = GameAssets.ChannelTableA;
        if (table != null && channel >= 0 && channel < table.Length && table[channel] != null)
            return table[channel];
        Debug.LogError(string.Format(CultureInfo.InvariantCulture, AccountTexts.NoChannelAddress, channel));
        return "";
    }

    void ResolveNotificationObject()
    {
        if (notificationObject == null)
        {
            Debug.LogError(AccountTexts.NoNotificationObject);
            return;
        }
        GameObject found = GameObject.Find(notificationObject.name);
        notificationObject = found != null ? found : (GameObject)Instantiate(notificationObject);
    }

    protected override void OnDisable()
    {
        base.OnDisable();
        // Deactivating the game object stops the request coroutine, which then never clears its flag.
        if (!gameObject.active)
        {
            requestRunning = false;
            currentRequest = null;
        }
        if (live == this)
            live = null;
    }

    protected override void Start()
    {
        base.Start();
    }

    protected override void Update()
    {
        base.Update();
        if (pendingChallenge != null)
        {
            string challenge = pendingChallenge;
            pendingChallenge = null;
            StartLogin(challenge);
        }
    }

    public override bool ApplyVariant(int variant)
    {
        TextTables tables = FindVariantTexts(variant, AccountTexts.NoVariantTexts);
        return tables != null && ApplyFrom(tables, variant);
    }

    public override bool ApplyFrom(VornaEngine.Object from, int variant)
    {
        TextTables tables = from as TextTables;
        TextTable table = tables != null ? tables.FindTable(VariantNames.ToName(variant)) : null;
        if (table == null)
            return false;
        currentTable = table;
        TextSection section = table.FindSection(textIndexes.section);
        if (section != null)
        {
            for (int i = 0; i < AccountTextIndexes.Count; i++)
                windowTexts[i] = section.values[textIndexes.lines[i]];
        }
        return true;
    }

    public string GetWindowText(int index)
    {
        return windowTexts[index];
    }

    public TextTable GetCurrentTable()
    {
        return currentTable;
    }

    public string GetStatusText()
    {
        return statusText;
    }

    public bool IsStatusVisible()
    {
        return statusVisible;
    }

    public int GetPanel()
    {
        return panel;
    }

    public int GetGuestLoginValue()
    {
        return guestLoginValue;
    }

    public string GetGuestCredential(int index)
    {
        return index == 1 ? guestCredential1 : index == 2 ? guestCredential2 : index == 3 ? guestCredential3 : null;
    }

    public long GetRequestCounter()
    {
        return requestCounter;
    }

    public bool IsIdle()
    {
        return !requestRunning;
    }

    public bool IsEnabled()
    {
        return enabled;
    }

    public static void Log(string text)
    {
        if (GameAssets.DebugMode)
            Debug.Log(text);
    }

    // The reply text with the values of its token and password members left out.
    public static string Redact(string text)
    {
        if (text == null)
            return null;
        return SecretMembers.Replace(text, m => (m.Groups[1].Success ? m.Groups[1].Value : m.Groups[3].Value) + AccountTexts.Redacted);
    }

    void Send(string message, object argument)
    {
        if (notificationObject == null)
            return;
        if (argument == null)
            notificationObject.SendMessage(message);
        else
            notificationObject.SendMessage(message, argument);
    }

    void SendResult(string text)
    {
        Send(AccountTexts.ResultMessage, text);
    }

    void SendLoggedIn(string value)
    {
        Send(AccountTexts.LoggedInMessage, value);
    }

    // The login's and task G's success message.
    void SendLoginSuccess()
    {
        if (GameAssets.AccountSwitch1)
            SendResult(AccountTexts.SwitchKind);
        else
            SendLoggedIn(AccountTexts.DefaultArgument);
    }

    static WWWForm Form(params string[] namesAndValues)
    {
        WWWForm form = new WWWForm();
        for (int i = 0; i + 1 < namesAndValues.Length; i += 2)
            form.AddField(namesAndValues[i], namesAndValues[i + 1] ?? "");
        return form;
    }

    static string Number(int value)
    {
        return value.ToString(CultureInfo.InvariantCulture);
    }

    // RSA under the service key; null after logging when there is no usable key.
    static string Encrypt(string text)
    {
        try
        {
            return HashUtil.RsaEncrypt(text ?? "", GameCenterKey.GetKey());
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, AccountTexts.EncryptionFailed, Who, e.Message));
            return null;
        }
    }

    // The login digest of the password input, or the remembered one while the input shows the placeholder.
    string CurrentPasswordDigest()
    {
        if (passwordInput == AccountTexts.RememberedPlaceholder && !string.IsNullOrEmpty(AccountSettings.Password))
            return AccountSettings.Password;
        return AccountSettings.PasswordDigest(passwordInput, accountInput);
    }

    bool Begin(string path, WWWForm form, bool busyTest, Action<string> success, Action<string> failure)
    {
        if (requestRunning)
            return false;
        requestRunning = true;
        StartCoroutine(RunRequest(path, form, busyTest, success, failure));
        return true;
    }

    IEnumerator RunRequest(string path, WWWForm form, bool busyTest, Action<string> success, Action<string> failure)
    {
        requestCounter++;
        lastRequestUnanswered = false;
        form.AddField(AccountTexts.CounterField, requestCounter.ToString(CultureInfo.InvariantCulture));
        string address = server.baseAddress + path;
        if (!ServiceAddress.Check(Who, address))
        {
            requestRunning = false;
            failure(AccountTexts.NetworkFailureKind);
            yield break;
        }
        WWW request = new WWW(address, form);
        currentRequest = request;
        yield return request;
        currentRequest = null;
        requestRunning = false;
        if (!string.IsNullOrEmpty(request.error))
        {
            // Always said, whatever the debug switch: a refused certificate or a closed port is
            // otherwise a silent "no connection".
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, "{0}: the account server at {1} did not answer: {2}",
                                           Who, server.baseAddress, request.error));
            lastRequestUnanswered = true;
            failure(AccountTexts.NetworkFailureKind);
            yield break;
        }
        string text = request.text;
        Log(Redact(text));
        if (busyTest && text == AccountTexts.BusyText)
        {
            failure(AccountTexts.BusyKind);
            yield break;
        }
        try
        {
            success(text);
        }
        catch (Exception e)
        {
            if (!ReplyFailure.IsUnreadableReply(e))
                throw;
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, AccountTexts.BadReply, Who, e.Message));
            failure(AccountTexts.NetworkFailureKind);
        }
    }

    // A query reply: the success step on the success code; on the failure code the status is hidden
    // and the result message carries the reply's message; any other status ends without a message.
    void OnQuery(string text, Action<Hashtable> success)
    {
        Hashtable table = QueryUtil.ParseQuery(text);
        string status = table[AccountTexts.StatusMember] as string;
        if (status == AccountTexts.SuccessCode)
            success(table);
        else if (status == AccountTexts.FailureCode)
        {
            statusVisible = false;
            SendResult(table[AccountTexts.MessageMember] as string);
        }
    }

    static JsonNode ParseJson(string text)
    {
        return new JsonNode(text);
    }

    static string Member(JsonNode node, string name)
    {
        JsonNode member = node != null ? node.GetField(name) : null;
        return member != null ? member.text : null;
    }

    static bool IsJsonSuccess(JsonNode reply)
    {
        return Member(reply, AccountTexts.StatusMember) == AccountTexts.SuccessText;
    }

    // A JSON reply whose refusal sends the status text, or the empty text without one.
    void OnJson(string text, Action<JsonNode> success)
    {
        JsonNode reply = ParseJson(text);
        if (IsJsonSuccess(reply))
            success(reply);
        else
            SendResult(Member(reply, AccountTexts.StatusMember) ?? "");
    }

    // The refresh's store step: all four members or nothing; the store is not saved.
    static bool StoreSession(JsonNode reply)
    {
        string name = Member(reply, AccountTexts.AccountName);
        string token = Member(reply, AccountTexts.TokenName);
        string expiry = Member(reply, AccountTexts.ExpiryName);
        string lifetimeText = Member(reply, AccountTexts.LifetimeMember);
        if (name == null || token == null || expiry == null || lifetimeText == null)
            return false;
        int lifetime = int.Parse(lifetimeText, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
        AccountSettings.AccountName = name;
        AccountSettings.Token = token;
        AccountSettings.Lifetime = lifetime;
        AccountSettings.Expiry = TextUtil.UnixTimeNow() + lifetime;
        return true;
    }

    public bool StartCheckAccount()
    {
        if (requestRunning || string.IsNullOrEmpty(accountInput) || string.IsNullOrEmpty(passwordInput))
            return false;
        return Begin(server.checkAccountPath, Form(AccountTexts.AccountName, accountInput), true,
            text =>
            {
                JsonNode reply = ParseJson(text);
                string challenge = Member(reply, AccountTexts.ChallengeMember);
                if (IsJsonSuccess(reply) && challenge != null)
                    pendingChallenge = challenge;
                else
                    SendResult(AccountTexts.NetworkFailureKind);
            },
            SendResult);
    }

    bool StartLogin(string challenge)
    {
        string first = CurrentPasswordDigest();
        string second = HashUtil.ComputeSha1HexDigest(first + challenge);
        string password = Encrypt(first + AccountTexts.PasswordSeparator + second);
        if (password == null)
        {
            SendResult(AccountTexts.NetworkFailureKind);
            return false;
        }
        return Begin(server.loginPath, Form(AccountTexts.AccountName, accountInput, AccountTexts.PasswordName, password), true,
            text => OnQuery(text, table =>
            {
                StoreLoginReply(table, true);
                statusVisible = false;
                SendLoginSuccess();
            }),
            SendResult);
    }

    public bool StartTaskE(string first, string second, string third)
    {
        if (requestRunning)
            return false;
        return Begin(server.taskEPath, Form(AccountTexts.IdentityField, first, AccountTexts.ChannelField, second, AccountTexts.TicketField, third), true,
            text => OnQuery(text, table =>
            {
                StoreLoginReply(table, true);
                statusVisible = false;
                SendLoggedIn(AccountTexts.DefaultArgument);
            }),
            SendResult);
    }

    public bool StartTaskF(string first, string second, int number)
    {
        if (requestRunning)
            return false;
        string secret = Encrypt(first);
        if (secret == null)
            return false;
        return Begin(server.taskFPath, Form(AccountTexts.SecretField, secret, AccountTexts.ChannelField, second, AccountTexts.NumberField, Number(number)), true,
            text => OnQuery(text, table =>
            {
                StoreLoginReply(table, false);
                statusVisible = false;
                SendLoggedIn(AccountTexts.DefaultArgument);
            }),
            SendResult);
    }

    string RegisterPath()
    {
        if (GameAssets.AccountSwitch2)
            return server.registerAlternativePath;
        if (GameAssets.ChannelIndex == 9 || GameAssets.ChannelIndex == 14)
            return server.registerThirdPath;
        return server.registerPath;
    }

    void ShowRegistrationStatus()
    {
        statusVisible = true;
        statusHideTime = Time.realtimeSinceStartup + statusDisplaySeconds;
    }

    public bool StartRegister()
    {
        if (requestRunning)
            return false;
        string password = Encrypt(passwordInput);
        if (password == null)
            return false;
        WWWForm form = Form(AccountTexts.AccountName, accountInput, AccountTexts.ChannelField, secondInput, AccountTexts.PasswordName, password,
            AccountTexts.MailField, fourthInput, AccountTexts.InviteField, fifthInput);
        return Begin(RegisterPath(), form, true,
            text =>
            {
                ShowRegistrationStatus();
                if (text == AccountTexts.RegisteredText)
                {
                    Debug.Log(AccountTexts.RegisteredLog);
                    Send(AccountTexts.RegisteredMessage, null);
                    statusText = windowTexts[9];
                    return;
                }
                Send(AccountTexts.RegisterResultMessage, text);
                statusText = text == AccountTexts.NameTakenText ? windowTexts[10] : windowTexts[8];
                Debug.Log(AccountTexts.RegisterReplyBefore + text + AccountTexts.RegisterReplyAfter);
            },
            kind =>
            {
                ShowRegistrationStatus();
                Send(AccountTexts.RegisterResultMessage, kind);
            });
    }

    public bool StartPing()
    {
        if (requestRunning)
            return false;
        return Begin(server.pingPath, new WWWForm(), true, text => Send(AccountTexts.ServerTextMessage, text), SendResult);
    }

    public bool StartRefreshSession()
    {
        if (requestRunning || !AccountSettings.IsSessionValid())
            return false;
        return Begin(server.refreshPath, Form(AccountTexts.AccountName, AccountSettings.AccountName, AccountTexts.TokenName, AccountSettings.Token), false,
            text => Send(AccountTexts.RefreshResultMessage,
                StoreSession(ParseJson(text)) ? AccountTexts.RefreshSuccessText : AccountTexts.DefaultArgument),
            kind => Send(AccountTexts.RefreshResultMessage, AccountTexts.DefaultArgument));
    }

    public bool StartTaskG(string first, string second, string third, int number, string fifth)
    {
        if (requestRunning)
            return false;
        WWWForm form = Form(AccountTexts.IdentityField, first, AccountTexts.TicketField, second, AccountTexts.ChannelField, third,
            AccountTexts.NumberField, Number(number), AccountTexts.ExtraField, fifth);
        return Begin(server.taskGPath, form, true,
            text => OnQuery(text, table =>
            {
                StoreLoginReply(table, true);
                statusVisible = false;
                accountInput = AccountSettings.AccountName;
                SendLoginSuccess();
            }),
            SendResult);
    }

    public bool StartTaskA(string first, string second, string third, int number)
    {
        if (requestRunning)
            return false;
        string password = Encrypt(second);
        if (password == null)
            return false;
        WWWForm form = Form(AccountTexts.AccountName, first, AccountTexts.PasswordName, password, AccountTexts.ChannelField, third,
            AccountTexts.NumberField, Number(number));
        return Begin(server.taskAPath, form, true,
            text => OnJson(text, reply =>
            {
                guestCredential1 = Member(reply, AccountTexts.GuestAccountMember) ?? "";
                guestCredential2 = Member(reply, AccountTexts.GuestPasswordMember) ?? "";
                guestCredential3 = Member(reply, AccountTexts.GuestKeyMember) ?? "";
                StoreCredentials(first, second);
                SendResult(AccountTexts.SwitchKind);
            }),
            SendResult);
    }

    public bool StartTaskB(int kind, string text, int number)
    {
        if (requestRunning)
            return false;
        WWWForm form = Form(AccountTexts.KindField, Number(kind), AccountTexts.AccountName, guestCredential1, AccountTexts.GuestKeyField, guestCredential3,
            AccountTexts.ChannelField, text, AccountTexts.NumberField, Number(number));
        return Begin(server.taskBPath, form, true,
            reply => OnJson(reply, node =>
            {
                StoreSession(node);
                guestLoginValue = kind + 1;
                SendLoggedIn(Number(kind));
            }),
            SendResult);
    }

    public bool StartTaskC(int kind, string text, int number)
    {
        if (requestRunning)
            return false;
        WWWForm form = Form(AccountTexts.AccountName, accountInput, AccountTexts.TokenName, AccountSettings.Token, AccountTexts.KindField, Number(kind),
            AccountTexts.ChannelField, text, AccountTexts.NumberField, Number(number));
        return Begin(server.taskCPath, form, true,
            reply => OnJson(reply, node =>
            {
                StoreSession(node);
                SendLoggedIn(Number(kind));
            }),
            SendResult);
    }

    // The generated account is remembered like any other: by its name and password digest only.
    public bool StartTaskD(string text)
    {
        if (requestRunning)
            return false;
        return Begin(server.taskDPath, Form(AccountTexts.ChannelField, text), true,
            reply => OnJson(reply, node =>
            {
                string name = Member(node, AccountTexts.AccountName);
                string password = Member(node, AccountTexts.PasswordName);
                if (name == null || password == null)
                    throw new FormatException(AccountTexts.GeneratedAccountIncomplete);
                AccountSettings.AccountName = name;
                AccountSettings.Password = AccountSettings.PasswordDigest(password, name);
                AccountSettings.Save();
                SendResult(AccountTexts.GeneratedAccountKind);
            }),
            SendResult);
    }

    public void AutoLogin()
    {
        if (AccountSettings.IsSessionValid())
        {
            SendLoggedIn(AccountTexts.DefaultArgument);
            StartRefreshSession();
        }
        else
            ResetPanel();
    }

    public void ResetPanel()
    {
        if (!enabled)
            panel = 0;
    }

    public void Close()
    {
        panel = 0;
        statusVisible = false;
        if (notificationObject != null)
            notificationObject.SendMessage(AccountTexts.ClosedMessage);
    }

    public void HideStatus()
    {
        statusVisible = false;
    }

    public void SetPanel(int number)
    {
        panel = number;
        if (number == 1)
        {
            accountInput = "";
            passwordInput = "";
            fourthInput = "";
        }
        else if (number == 0)
            FillInputsFromStore();
    }

    void FillInputsFromStore()
    {
        accountInput = AccountSettings.AccountName;
        passwordInput = string.IsNullOrEmpty(AccountSettings.Password) ? "" : AccountTexts.RememberedPlaceholder;
    }

    public void LoadAccount()
    {
        AccountSettings.Load();
        FillInputsFromStore();
        rememberPassword = !string.IsNullOrEmpty(AccountSettings.Password);
    }

    public void StoreCredentials(string name, string password)
    {
        AccountSettings.AccountName = name;
        AccountSettings.Password = rememberPassword ? AccountSettings.PasswordDigest(password, name) : "";
        AccountSettings.Save();
    }

    // Takes a login reply only when it holds all five members; a lifetime that is not a decimal
    // integer raises before anything changes.
    public void StoreLoginReply(IDictionary table, bool save)
    {
        if (table == null || !table.Contains(AccountTexts.UserIdName) || !table.Contains(AccountTexts.AccountName) || !table.Contains(AccountTexts.TokenName)
            || !table.Contains(AccountTexts.ExpiryName) || !table.Contains(AccountTexts.LifetimeMember))
            return;
        int lifetime = int.Parse(Convert.ToString(table[AccountTexts.LifetimeMember], CultureInfo.InvariantCulture), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
        string password = rememberPassword ? CurrentPasswordDigest() : "";
        AccountSettings.UserId = Convert.ToString(table[AccountTexts.UserIdName], CultureInfo.InvariantCulture);
        AccountSettings.AccountName = Convert.ToString(table[AccountTexts.AccountName], CultureInfo.InvariantCulture);
        AccountSettings.Token = Convert.ToString(table[AccountTexts.TokenName], CultureInfo.InvariantCulture);
        AccountSettings.Password = password;
        AccountSettings.Lifetime = lifetime;
        AccountSettings.Expiry = TextUtil.UnixTimeNow() + lifetime;
        if (save)
            AccountSettings.Save();
    }

    void OnGUI()
    {
        if (!windowShown)
            return;
        if (skin != null)
        {
            replacedSkin = GUI.skin;
            GUI.skin = skin;
        }
        GUI.BeginGroup(windowRect);
        GUI.Box(new Rect(0, 0, windowRect.width, windowRect.height), "");
        if (GUI.Button(closeRect, "X"))
            Close();
        GUI.Label(nameLabelRect, windowTexts[0]);
        GUI.SetNextControlName(AccountTexts.AccountName);
        accountInput = GUI.TextField(nameFieldRect, accountInput ?? "", MaxInput);
        GUI.Label(passwordLabelRect, windowTexts[1]);
        GUI.SetNextControlName(AccountTexts.PasswordName);
        passwordInput = GUI.PasswordField(passwordFieldRect, passwordInput ?? "", '*', MaxInput);
        if (panel == 0)
        {
            GUI.Label(rememberLabelRect, windowTexts[2]);
            rememberPassword = GUI.Toggle(rememberRect, rememberPassword, "");
            if (GUI.Button(firstButtonRect, windowTexts[3]))
                StartCheckAccount();
            if (GUI.Button(secondButtonRect, windowTexts[4]))
                SetPanel(1);
        }
        else
        {
            if (string.IsNullOrEmpty(accountInput) && GUI.GetNameOfFocusedControl() != AccountTexts.AccountName)
                GUI.Label(nameFieldRect, windowTexts[5]);
            if (string.IsNullOrEmpty(passwordInput) && GUI.GetNameOfFocusedControl() != AccountTexts.PasswordName)
                GUI.Label(passwordFieldRect, windowTexts[6]);
            GUI.Label(titleRect, windowTexts[4]);
            GUI.Label(fourthLabelRect, windowTexts[7]);
            fourthInput = GUI.TextField(fourthFieldRect, fourthInput ?? "", MaxInput);
            if (GUI.Button(firstButtonRect, BackButtonText))
                SetPanel(0);
            if (GUI.Button(secondButtonRect, windowTexts[4]))
                StartRegister();
        }
        if (statusVisible)
        {
            float now = Time.realtimeSinceStartup;
            if (statusHideTime < 0)
                statusHideTime = now + statusDisplaySeconds;
            if (now < statusHideTime)
            {
                GUI.Box(statusRect, "");
                GUI.Label(statusRect, statusText);
            }
            else
            {
                statusHideTime = -1f;
                statusVisible = false;
            }
        }
        GUI.EndGroup();
        GUIStyle swallow = GUI.skin != null && GUI.skin.customStyles != null && GUI.skin.customStyles.Length > 0 ? GUI.skin.customStyles[0] : GUIStyle.none;
        if (GUI.Button(windowRect, "", swallow))
            Event.current.Use();
        if (skin != null)
            GUI.skin = replacedSkin;
    }

    internal bool HasPendingChallenge()
    {
        return pendingChallenge != null;
    }

    internal WWW GetCurrentRequest()
    {
        return currentRequest;
    }
}
