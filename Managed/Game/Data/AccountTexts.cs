// The fixed words of the account store, the account flow and the score service: preference keys,
// field and member names, reply words, kinds and messages.
public static class AccountTexts
{
    // Preference keys, form-field names and reply member names at once.
    public const string UserIdName = "uid";
    public const string AccountName = "account";
    public const string PasswordName = "password";
    public const string TokenName = "token";
    public const string ExpiryName = "expiry";
    public const string LifetimeMember = "lifetime";

    public const string CounterField = "counter";
    public const string ChannelField = "channel";
    public const string NumberField = "number";
    public const string KindField = "kind";
    public const string IdentityField = "identity";
    public const string TicketField = "ticket";
    public const string SecretField = "secret";
    public const string ExtraField = "extra";
    public const string MailField = "mail";
    public const string InviteField = "invite";
    public const string GuestKeyField = "guest_key";

    public const string StatusMember = "status";
    public const string MessageMember = "message";
    public const string ChallengeMember = "challenge";
    public const string GuestAccountMember = "guest_account";
    public const string GuestPasswordMember = "guest_password";
    public const string GuestKeyMember = "guest_key";

    public const string SuccessText = "ok";
    public const string BusyText = "busy";
    public const string RegisteredText = "registered";
    public const string NameTakenText = "name taken";
    public const string SuccessCode = "1";
    public const string FailureCode = "0";
    public const string PasswordSeparator = ":";
    public const string DefaultExpiryText = "0";
    public const string DefaultArgument = "0";
    public const string RefreshSuccessText = "refreshed";

    public const string NetworkFailureKind = "NetworkFailure";
    public const string BusyKind = "ServerBusy";
    public const string SwitchKind = "SwitchAccount";
    public const string GeneratedAccountKind = "GeneratedAccount";

    // Shown in the password input in place of a remembered password, which is kept only as its digest.
    public const string RememberedPlaceholder = "\u0001\u0001\u0001\u0001\u0001\u0001\u0001\u0001";

    // Message names: each equals the event hub's handler name.
    public const string LoggedInMessage = "OnLoggedIn";
    public const string ResultMessage = "OnResult";
    public const string ClosedMessage = "OnClosed";
    public const string RefreshResultMessage = "OnSessionRefreshed";
    public const string RegisteredMessage = "OnRegistered";
    public const string RegisterResultMessage = "OnRegisterResult";
    public const string ServerTextMessage = "OnServerText";

    public const string NotificationObjectName = "GlobalEvents";
    public const string VariantTextsSuffix = " Texts";

    public const string NoChannelAddress = "AccountFlow: channel {0} has no account server address";
    public const string GeneratedAccountIncomplete = "the generated account lacks its name or password";
    public const string NoNotificationObject = "AccountFlow: no notification object is set";
    public const string NoVariantTexts = "AccountFlow: no text tables for variant {0} at {1}";
    public const string RefusedAddress = "{0}: {1} is refused: only https:// or a loopback address may carry account data";
    public const string BadReply = "{0}: the reply is not understood: {1}";
    public const string EncryptionFailed = "{0}: the service key does not encrypt: {1}";
    public const string RegisteredLog = "AccountFlow: the account is registered";
    public const string RegisterReplyBefore = "AccountFlow: registration refused <<";
    public const string RegisterReplyAfter = ">>";
    public const string BadStoredExpiry = "AccountSettings: the stored expiry \"{0}\" is not a number; the default stays";
    public const string Redacted = "(left out)";

    // The score service.
    public const string SignatureField = "signature";
    public const string KeyField = "key";
    public const string ValueField = "value";
    public const string IdField = "id";
    public const string ValueMember = "value";
    public const string FirstMember = "first";
    public const string SecondMember = "second";
    public const string ListMember = "list";
    public const string SecondListMember = "list2";
    public const string KeyMember = "key";
    public const string NameMember = "name";
    public const string NumberMember = "number";
    public const string TableLogSeparator = " | ";
    public const string ServiceKeySetting = "GameCenterKey.ServiceKey";
    public const string NoServiceKey = "GameCenterKey: no service key is set (" + ServiceKeySetting + " in Game.settings)";
}
