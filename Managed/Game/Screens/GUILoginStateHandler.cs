using System;
using System.Text;
using VornaEngine;

// The account screen of the start-up menus. Online: log in to the game server or start the other
// account flows, and turn their results into messages. Offline: enter a nickname, which is
// filtered to the font's characters, stored, saved, and the home scene loads.
public class GUILoginStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "Login";
    public const string LoginGroupName = "Login";
    public const string NameGroupName = "Name";
    public const string MenuGroupName = "LoginMenu";
    // The waiting message goes by the login group's name.
    public const string WaitingTag = LoginGroupName;
    public const string NoticeTag = "LoginNotice";
    public const string FlowWaitingTag = "LoginWaiting";
    public const string InfoTag = "LoginInfo";
    public const string RetryTag = "LoginRetry";
    public const string AccountWidgetName = "Account";
    public const string PasswordWidgetName = "Password";
    public const string CodeWidgetName = "Code";
    public const string NicknameWidgetName = "Nickname";
    public const string StartWidgetName = "Start";
    public const string NewAccountWidgetName = "NewAccount";
    public const string RegisterWidgetName = "Register";
    public const string RememberWidgetName = "Remember";
    public const string FirstWebWidgetName = "Web1";
    public const string SecondWebWidgetName = "Web2";
    public const string NoticeWidgetName = "Notice";
    public const string SpareWidgetName = "Spare";
    public const string FirstLabelWidgetName = "Label1";
    public const string SecondLabelWidgetName = "Label2";
    public const string OptionsWidgetName = "Options";
    public const string InfoWidgetName = "Info";
    public const string NicknameTag = "Nickname";
    public const string ResultSeparator = "|";
    public const string InfoSeparator = "\n";
    public const string StartedStatus = "login started";
    public const string WaitingStatus = "waiting";
    // The two account-ready results; the first also starts flow C.
    public const string SwitchAccountCode = AccountTexts.SwitchKind;
    public const string GeneratedAccountCode = AccountTexts.GeneratedAccountKind;
    public const string RestartCode = "Restart";
    public const string PasswordResetCode = "PasswordReset";
    public const int AccountFieldLength = 20;
    public const int CodeFieldLength = 16;
    public const int NicknameLength = 10;

    // Result codes and the texts of section 16 they show; any other code shows text 1.
    static readonly string[] ResultCodes =
    {
        AccountTexts.NetworkFailureKind, AccountTexts.BusyKind, "E03", "E04", "E05", "E06", "E07", "E08", "E09", "E10",
        "E11", "E12", "E13", "E14", "E15", "E16",
    };
    static readonly int[] ResultTexts = { 60, 3, 65, 94, -1, 84, 97, 98, 99, 100, 101, 102, 127, 128, 129, 57 };
    // The rules of the account id and the password (section 16), which the registration form's marks say too.
    const int AccountIdRuleText = 85, PasswordRuleText = 86;

    public string accountId = "";
    public string password = "";
    public string nickname = "";
    public GUIPanel loginGroup;
    public GUIPanel nameGroup;
    public string statusText;
    public string flowText = "";
    public string lastFiltered = "";
    public string codeText = "";
    public bool accountOption = true;
    public int state;
    public int flowValue;
    bool subscribed;
    // The account flow's request the page started last, started again when the player asks to
    // try again after no server answered it.
    Func<bool> lastStart;

    public override string GetPageName()
    {
        return PageName;
    }

    void Start()
    {
        if (!GameAssets.OnlineMode)
            return;
        LoadAccount();
        GlobalEvents.LoggedIn += OnFlowStarted;
        GlobalEvents.ResultReceived += OnFlowFailed;
        GlobalEvents.Closed += OnFlowWaiting;
        subscribed = true;
    }

    void OnDestroy()
    {
        if (!subscribed)
            return;
        GlobalEvents.LoggedIn -= OnFlowStarted;
        GlobalEvents.ResultReceived -= OnFlowFailed;
        GlobalEvents.Closed -= OnFlowWaiting;
        subscribed = false;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        loginGroup = manager.FindPanel(LoginGroupName);
        nameGroup = manager.FindPanel(NameGroupName);
        if (nameGroup != null)
            nameGroup.visible = false;
        GUIWidget code = manager.FindWidget(loginGroup, CodeWidgetName);
        if (code != null)
            code.visible = false;
        GUIWidget web = manager.FindWidget(loginGroup, FirstWebWidgetName);
        if (web != null)
            web.visible = ChannelAddress() != null;
        manager.SetWidgetChecked(loginGroup, RememberWidgetName, accountOption);
    }

    // The build channel's web address, or null; channel 6 has none.
    static string ChannelAddress()
    {
        int channel = GameAssets.ChannelIndex;
        string[] table = GameAssets.LinkTable;
        if (channel == 6 || table == null || channel < 0 || channel >= table.Length)
            return null;
        return string.IsNullOrEmpty(table[channel]) ? null : table[channel];
    }

    void LoadAccount()
    {
        AccountFlow flow = AccountFlow.GetInstance();
        if (flow == null)
            return;
        flow.LoadAccount();
        accountId = flow.accountInput ?? "";
        password = flow.passwordInput ?? "";
    }

    public override void OnEnter(object arg)
    {
        LoadAccount();
        // The page shows both groups; online the name group waits for a flow that asks for a name.
        bool online = GameAssets.OnlineMode;
        if (loginGroup != null)
            loginGroup.visible = online;
        if (nameGroup != null)
            nameGroup.visible = !online;
    }

    void Update()
    {
        FilterNickname();
    }

    public void FilterNickname()
    {
        if (nickname == lastFiltered)
            return;
        nickname = FilterName(nickname);
        lastFiltered = nickname;
    }

    // Keeps A-Z, a-z, 0-9 and what the name font shows; maps the rest, dropping what maps to nothing.
    public static string FilterName(string text)
    {
        StringBuilder result = new StringBuilder();
        foreach (char c in text ?? "")
        {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || TextCharacterFilter.IsSupported(c, true))
            {
                result.Append(c);
                continue;
            }
            char mapped = TextCharacterFilter.MapCharacter(c);
            if (mapped != '\0')
                result.Append(mapped);
        }
        return result.ToString();
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel != loginGroup && panel != nameGroup)
            return false;
        Color saved = GUI.color;
        try
        {
            switch (widget.name)
            {
                case AccountWidgetName:
                    accountId = GUI.TextField(widget.rect, accountId ?? "", AccountFieldLength);
                    return true;
                case PasswordWidgetName:
                    // Never shown in plain text.
                    password = GUI.PasswordField(widget.rect, password ?? "", '*', AccountFieldLength);
                    return true;
                case NicknameWidgetName:
                    nickname = GUI.TextField(widget.rect, nickname ?? "", NicknameLength);
                    return true;
                case CodeWidgetName:
                    codeText = GUI.TextField(widget.rect, codeText ?? "", CodeFieldLength);
                    return true;
                case FirstLabelWidgetName:
                    GUI.Label(widget.rect, GameRoot.GetText(15, 53));
                    return true;
                case SecondLabelWidgetName:
                    GUI.Label(widget.rect, GameRoot.GetText(15, 54));
                    return true;
                case RememberWidgetName:
                    Texture2D t = widget.Texture(accountOption ? 1 : 0);
                    if (t != null)
                        GUI.DrawTexture(widget.rect, t);
                    return true;
                default:
                    return false;
            }
        }
        finally
        {
            GUI.color = saved;
        }
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null)
            return false;
        if (panel == loginGroup)
            return LoginGroupClicked(widget);
        if (panel == nameGroup)
            return widget.name == StartWidgetName && NameStart();
        if (panel.name == MenuGroupName)
            return MenuGroupClicked(widget);
        return false;
    }

    bool LoginGroupClicked(GUIWidget widget)
    {
        switch (widget.name)
        {
            case StartWidgetName:
                if (!GameAssets.OnlineMode)
                {
                    GUITitleStateHandler.LoadScene(GUITitleStateHandler.HomeSceneName);
                    return true;
                }
                // An empty field is told its rule, as the registration form tells it.
                if (string.IsNullOrEmpty(accountId) || string.IsNullOrEmpty(password))
                {
                    Post(null, NoticeTag, GameRoot.GetText(16, string.IsNullOrEmpty(accountId) ? AccountIdRuleText : PasswordRuleText), 1, 1);
                    return true;
                }
                AccountFlow flow = AccountFlow.GetInstance();
                if (flow != null)
                {
                    flow.accountInput = accountId;
                    flow.passwordInput = password;
                    flow.rememberPassword = accountOption;
                    state = 0;
                    lastStart = flow.StartCheckAccount;
                    flow.StartCheckAccount();
                }
                return true;
            case NewAccountWidgetName:
                state = 5;
                OnFlowFailed(GeneratedAccountCode);
                return true;
            case RegisterWidgetName:
                SetRootChild(GetOrAddHandler<GUIRegisterStateHandler>(gameObject));
                return true;
            case RememberWidgetName:
                accountOption = !accountOption;
                return true;
            case FirstWebWidgetName:
            case SecondWebWidgetName:
                string address = ChannelAddress();
                if (address != null)
                    Application.OpenURL(address);
                return true;
            case NoticeWidgetName:
                Post(null, NoticeTag, GameRoot.GetText(15, 53), 1, 1);
                return true;
            case SpareWidgetName:
                return true;
            default:
                return false;
        }
    }

    bool NameStart()
    {
        // Start ends the typing, so the keyboard no longer covers what follows.
        GUIUtility.keyboardControl = 0;
        FilterNickname();
        // An empty or refused name is told why, as the registration form tells it.
        if (!GUIRegisterStateHandler.IsNickname(nickname, Encoding.UTF8))
        {
            Post(null, NicknameTag, GameRoot.GetText(16, 84), 1, 1);
            return true;
        }
        if (!GameAssets.OnlineMode)
        {
            GameDataManager data = GameDataManager.Instance;
            if (data == null)
            {
                Debug.LogError("GUILoginStateHandler: there is no game data to keep the name in");
                return true;
            }
            data.profileText = nickname;
            data.Save();
            PostWaiting();
            GUITitleStateHandler.LoadScene(GUITitleStateHandler.HomeSceneName);
            return true;
        }
        AccountFlow flow = AccountFlow.GetInstance();
        if (flow == null)
            return true;
        int value = flowValue, channel = GameAssets.ChannelIndex;
        string name = nickname;
        Func<bool> start;
        switch (state)
        {
            case 4:
                start = () => flow.StartTaskB(value, name, channel);
                break;
            case 5:
                start = () => flow.StartTaskD(name);
                break;
            case 6:
                start = () => flow.StartTaskC(value, name, channel);
                break;
            default:
                return true;
        }
        lastStart = start;
        if (start())
            PostWaiting();
        return true;
    }

    void PostWaiting()
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, WaitingTag, GameRoot.GetText(16, 0), 0x41, 0, 0, 1.0f, -1));
    }

    bool MenuGroupClicked(GUIWidget widget)
    {
        if (widget.name == OptionsWidgetName)
        {
            GUIOptionsStateHandler options = GUIOptionsStateHandler.GetInstance();
            if (options != null)
                options.Open(0);
            return true;
        }
        if (widget.name == InfoWidgetName)
        {
            string text = GameRoot.GetText(15, 74) + InfoSeparator + GameRoot.GetText(15, 75) + InfoSeparator + GameRoot.GetText(15, 76);
            Post(this, InfoTag, text, 1, 1);
            return true;
        }
        return false;
    }

    static void Post(IPopupListener listener, string tag, string text, int flags, int button)
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(listener, tag, text, flags, button, 0, 1.0f, -1));
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag == RetryTag)
        {
            Func<bool> start = lastStart;
            if (button == 1 && start != null && start() && state != 0)
                PostWaiting();
            return true;
        }
        return GUIOptionsStateHandler.AnswerPopup(tag, button);
    }

    static void SetRootChild(GUIStateHandler screen)
    {
        GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
        if (root != null)
            root.SetChild(screen, null);
    }

    public void OnFlowStarted(Language.LangType value)
    {
        statusText = StartedStatus;
        LoginCommand command = new LoginCommand();
        command.language = (int)value;
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.EnqueueRequest(command);
        else
            Debug.LogError("GUILoginStateHandler: there is no session mediator to send the login");
    }

    public void OnFlowFailed(string result)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.RemoveByTag(WaitingTag);
        string text = result ?? "";
        int cut = text.IndexOf(ResultSeparator, System.StringComparison.Ordinal);
        string code = cut >= 0 ? text.Substring(0, cut) : text;
        string rest = cut >= 0 ? text.Substring(cut + ResultSeparator.Length) : null;
        if (code == SwitchAccountCode || code == GeneratedAccountCode)
        {
            if (code == SwitchAccountCode)
                state = 6;
            GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
            if ((state == 4 || state == 6) && root != null)
                root.SetChild(root.screenB, null);
            if (state >= 1 && state <= 6)
            {
                if (loginGroup != null)
                    loginGroup.visible = false;
                if (nameGroup != null)
                    nameGroup.visible = true;
            }
            if (state == 3)
                flowText = rest ?? "";
            int parsed;
            if ((state == 4 || state == 6) && rest != null && int.TryParse(rest, System.Globalization.NumberStyles.AllowLeadingSign,
                                                                           System.Globalization.CultureInfo.InvariantCulture, out parsed))
                flowValue = parsed;
            return;
        }
        if (code == RestartCode)
        {
            GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
            if (root != null)
                root.SetChild(root.screenA, null);
            return;
        }
        if (code == PasswordResetCode)
        {
            Post(null, NoticeTag, GameRoot.GetText(16, 26) + GameRoot.GetText(16, 130), 1, 1);
            GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
            if (root != null)
                root.SetChild(root.screenB, null);
            return;
        }
        statusText = code;
        // No server answered: the connection watcher's question, whose first button tries again.
        AccountFlow flow = AccountFlow.GetInstance();
        if (code == AccountTexts.NetworkFailureKind && lastStart != null && flow != null && flow.lastRequestUnanswered)
        {
            GUIPopupQueue.Post(GUIConnectionStateHandler.RetryDialog(this, RetryTag));
            return;
        }
        Post(null, NoticeTag, ResultMessage(code), 1, 1);
    }

    static string ResultMessage(string code)
    {
        int i = System.Array.IndexOf(ResultCodes, code);
        if (i < 0)
            return GameRoot.GetText(16, 1);
        if (ResultTexts[i] < 0)
            return GameRoot.GetText(16, 20) + GameRoot.GetText(16, 22);
        return GameRoot.GetText(16, ResultTexts[i]);
    }

    public void OnFlowWaiting()
    {
        statusText = WaitingStatus;
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, FlowWaitingTag, GameRoot.GetText(16, 2), 66, 0, 0, 1.0f, -1));
    }
}
