using System;
using System.Globalization;
using System.Text;
using System.Text.RegularExpressions;
using VornaEngine;

// The form that creates a game-server account: nickname, account id, password twice, and a
// contact address or, in the alternative variant, a code. Every field is checked every frame;
// the account flow sends the registration and reports through the event hub.
public class GUIRegisterStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "Register";
    public const string FormGroupName = "Register";
    public const string NicknameWidgetName = "Nickname";
    public const string AccountIdWidgetName = "AccountId";
    public const string PasswordWidgetName = "Password";
    public const string RepeatWidgetName = "Repeat";
    public const string AddressWidgetName = "Address";
    public const string AltCodeWidgetName = "AltCode";
    public const string SubmitWidgetName = "Submit";
    public const string ClearWidgetName = "Clear";
    public static readonly string[] MarkWidgetNames = { "NicknameMark", "AccountIdMark", "PasswordMark", "RepeatMark", "AddressMark", "AltCodeMark" };
    // The widgets of each variant that the other one hides.
    public static readonly string[] AddressWidgets = { AddressWidgetName, "AddressMark", "AddressLabel", "AddressHint", "AddressFrame" };
    public static readonly string[] AltCodeWidgets = { AltCodeWidgetName, "AltCodeMark", "AltCodeLabel", "AltCodeHint", "AltCodeFrame" };
    public const string SuccessTag = "Registered";
    public const string ResultTag = "Register";
    public const string RetryTag = "RegisterRetry";
    public const string SuccessText = "registered";
    public const string ResultPrefix = "register failed: ";
    public const string NicknameInvalidCode = "NicknameInvalid";
    public const string AccountIdInvalidCode = "AccountIdInvalid";
    public const string PasswordInvalidCode = "PasswordInvalid";
    public const string RepeatInvalidCode = "RepeatInvalid";
    public const string AddressInvalidCode = "AddressInvalid";
    public const string AltCodeInvalidCode = "AltCodeInvalid";
    public const string AddressMarkA = "@";
    public const string AddressMarkB = ".";
    static readonly string[] AddressVariantMarks = { "\u3002", "\uFF0E" };
    public const int NicknameLength = 10;
    public const int FieldLength = 16;
    public const int AddressLength = 128;
    public const int NicknameBytes = 10;
    public const int NicknameFreeLength = 5;
    public const int MinimumLength = 6;

    // Result codes and their texts of section 16; a negative entry formats text 20 with the text of
    // its magnitude. Notices keep a button; all others are toasts.
    static readonly string[] ResultCodes =
    {
        AccountTexts.NameTakenText, "name invalid", "name reserved", AddressInvalidCode, AccountTexts.NetworkFailureKind,
        AccountTexts.BusyKind, NicknameInvalidCode, AccountIdInvalidCode, PasswordInvalidCode, RepeatInvalidCode,
        AltCodeInvalidCode, "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9",
    };
    static readonly int[] ResultTexts = { -21, -22, -23, 24, 60, 3, 84, 85, 86, 87, 97, 98, 99, 100, 101, 102, 57, 127, 128, 129 };
    static readonly bool[] ResultIsNotice =
    {
        false, false, false, false, true, true, false, false, false, false, false, false, false, false, false, false, false,
        false, false, false,
    };

    public string nickname = "";
    public string accountId = "";
    public string password = "";
    public string passwordRepeat = "";
    public string contactAddress = "";
    public string altCode = "";
    public string resultText;
    public bool[] valid = new bool[5];
    readonly Encoding byteCounter = new UTF8Encoding(false, false);
    public string lastNickname;
    public string lastAddress;
    readonly Regex addressPattern = new Regex("^[A-Z0-9._%+-]+@[A-Z0-9-]+(\\.[A-Z0-9-]+)*\\.[A-Z]{2,}$", RegexOptions.IgnoreCase);
    bool subscribed;

    public static bool AltVariant { get { return GameAssets.AccountSwitch2; } }

    public override string GetPageName()
    {
        return PageName;
    }

    void Start()
    {
        GlobalEvents.Registered += OnRegistered;
        GlobalEvents.RegisterResultReceived += OnRegisterFailed;
        subscribed = true;
    }

    void OnDestroy()
    {
        if (!subscribed)
            return;
        GlobalEvents.Registered -= OnRegistered;
        GlobalEvents.RegisterResultReceived -= OnRegisterFailed;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        GUIPanel form = manager.FindPanel(FormGroupName);
        foreach (string name in AltVariant ? AddressWidgets : AltCodeWidgets)
        {
            GUIWidget w = manager.FindWidget(form, name);
            if (w != null)
                w.visible = false;
        }
    }

    void Update()
    {
        Validate();
    }

    // Not empty; above five characters at most ten bytes of UTF-8.
    public static bool IsNickname(string nick, System.Text.Encoding bytes)
    {
        return !string.IsNullOrEmpty(nick) && (nick.Length <= NicknameFreeLength || bytes.GetByteCount(nick) <= NicknameBytes);
    }

    public void Validate()
    {
        for (int i = 0; i < valid.Length; ++i)
            valid[i] = true;
        string nick = nickname ?? "";
        if (!IsNickname(nick, byteCounter))
            valid[0] = false;
        else if (nick != lastNickname)
            nickname = lastNickname = GUILoginStateHandler.FilterName(nick);
        valid[1] = IsAccountId(accountId ?? "");
        valid[2] = IsPassword(password ?? "");
        string repeat = passwordRepeat ?? "";
        valid[3] = repeat.Length >= MinimumLength && repeat == password;
        if (AltVariant)
        {
            valid[4] = !string.IsNullOrEmpty(altCode);
            return;
        }
        string address = contactAddress ?? "";
        if (address.Length > 0 && address.Contains(AddressMarkA) && address.Contains(AddressMarkB) && addressPattern.IsMatch(address))
            return;
        valid[4] = false;
        if (address.Length > 0 && address != lastAddress)
        {
            foreach (string mark in AddressVariantMarks)
                address = address.Replace(mark, AddressMarkB);
            contactAddress = lastAddress = address;
        }
    }

    bool IsAccountId(string id)
    {
        if (id.Length <= NicknameFreeLength || !char.IsLetter(id[0]) || byteCounter.GetByteCount(id) != id.Length)
            return false;
        for (int i = 1; i < id.Length; ++i)
        {
            if (!char.IsLetterOrDigit(id[i]))
                return false;
        }
        return true;
    }

    static bool IsPassword(string text)
    {
        if (text.Length < MinimumLength)
            return false;
        for (int i = 1; i < text.Length; ++i)
        {
            if (!char.IsLetterOrDigit(text[i]))
                return false;
        }
        return true;
    }

    // Only the first invalid field is reported.
    public void Submit()
    {
        string[] codes = { NicknameInvalidCode, AccountIdInvalidCode, PasswordInvalidCode, RepeatInvalidCode,
                           AltVariant ? AltCodeInvalidCode : AddressInvalidCode };
        for (int i = 0; i < valid.Length; ++i)
        {
            if (!valid[i])
            {
                OnRegisterFailed(codes[i]);
                return;
            }
        }
        AccountFlow flow = AccountFlow.GetInstance();
        if (flow == null)
        {
            Debug.LogError("GUIRegisterStateHandler: there is no account flow to register with");
            return;
        }
        flow.accountInput = nickname;
        flow.secondInput = accountId;
        flow.passwordInput = password;
        flow.fourthInput = contactAddress;
        flow.fifthInput = (altCode ?? "").ToUpper(CultureInfo.CurrentCulture);
        flow.StartRegister();
    }

    public void ClearFields()
    {
        nickname = accountId = password = passwordRepeat = contactAddress = altCode = "";
    }

    public void Close()
    {
        GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
        if (root != null)
            root.SetChild(GetOrAddHandler<GUILoginStateHandler>(gameObject), null);
    }

    public void OnRegistered()
    {
        resultText = SuccessText;
        GUIPopupQueue.Post(GUIPopup.NewRequest(this, SuccessTag, GameRoot.GetText(16, 26), 1, 1, 0, 1.0f, -1));
    }

    // The new password goes to the login fields in memory only.
    public bool OnPopupButton(string tag, int button)
    {
        if (tag == RetryTag)
        {
            if (button == 1)
                Submit();
            return true;
        }
        if (tag != SuccessTag)
            return true;
        GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
        if (root == null)
            return true;
        GUILoginStateHandler login = GetOrAddHandler<GUILoginStateHandler>(gameObject);
        root.SetChild(login, null);
        login.accountId = accountId;
        login.password = password;
        return true;
    }

    public void OnRegisterFailed(string code)
    {
        resultText = ResultPrefix + code;
        // No server answered the registration: the connection watcher's question, whose first
        // button sends the form again.
        AccountFlow flow = AccountFlow.GetInstance();
        if (code == AccountTexts.NetworkFailureKind && flow != null && flow.lastRequestUnanswered)
        {
            GUIPopupQueue.Post(GUIConnectionStateHandler.RetryDialog(this, RetryTag));
            return;
        }
        int i = Array.IndexOf(ResultCodes, code);
        string text = i < 0 ? GameRoot.GetText(16, 25) : ResultTexts[i] < 0 ? Formatted(20, -ResultTexts[i]) : GameRoot.GetText(16, ResultTexts[i]);
        if (i >= 0 && ResultIsNotice[i])
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, ResultTag, text, 0x01, 1, 0, 1.0f, -1));
        else
            GUIPopupQueue.Post(GUIPopup.NewRequest(null, ResultTag, text, 0x42, 0, 0, 1.0f, -1));
    }

    // Text 20 of section 16 takes the other text as its one value.
    static string Formatted(int format, int value)
    {
        string pattern = GameRoot.GetText(16, format);
        string argument = GameRoot.GetText(16, value);
        try
        {
            return string.Format(CultureInfo.CurrentCulture, pattern, argument);
        }
        catch (FormatException)
        {
            Debug.LogWarning("GUIRegisterStateHandler: text (16, " + format + ") is not a format for one value");
            return pattern + argument;
        }
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        switch (widget.name)
        {
            case GUIBackdrop.CloseWidgetName:
                Close();
                return true;
            case SubmitWidgetName:
                Submit();
                return true;
            case ClearWidgetName:
                ClearFields();
                return true;
            default:
                return false;
        }
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, FormGroupName))
            return false;
        switch (widget.name)
        {
            case NicknameWidgetName:
                nickname = GUI.TextField(widget.rect, nickname ?? "", NicknameLength);
                return true;
            case AccountIdWidgetName:
                accountId = GUI.TextField(widget.rect, accountId ?? "", FieldLength);
                return true;
            case PasswordWidgetName:
                password = GUI.PasswordField(widget.rect, password ?? "", '*', FieldLength);
                return true;
            case RepeatWidgetName:
                passwordRepeat = GUI.PasswordField(widget.rect, passwordRepeat ?? "", '*', FieldLength);
                return true;
            case AddressWidgetName:
                contactAddress = GUI.TextField(widget.rect, contactAddress ?? "", AddressLength);
                return true;
            case AltCodeWidgetName:
                altCode = GUI.TextField(widget.rect, altCode ?? "", FieldLength);
                return true;
        }
        int mark = Array.IndexOf(MarkWidgetNames, widget.name);
        if (mark < 0)
            return false;
        Texture2D t = widget.Texture(valid[Math.Min(mark, valid.Length - 1)] ? 1 : 0);
        if (t != null)
            GUI.DrawTexture(widget.rect, t);
        return true;
    }
}
