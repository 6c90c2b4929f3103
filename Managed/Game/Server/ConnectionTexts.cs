// The connection's lines for the failures it reports, and the faults of a reply's document.
public static class ConnectionTexts
{
    public const string FailureLine = "GameConnection: {0} failed: {1}";
    public const string TransferFault = "the transfer failed ({0})";
    public const string ReplyTooLarge = "the reply has {0} bytes, more than the {1} a reply may have";
    public const string Stopped = "it was stopped before its reply";
    public const string NoReplyWithin = "no reply within {0} s";
    public const string StatusRefused = "the server answered with status \"{0}\"";
    public const string SectionUnread = "its part {0} did not read";
    public const string ServiceClosed = "the service is closed";
    public const string SessionEnded = "the server ended the session";
    public const string Malformed = "the reply's document is malformed: {0}";

    public const string TrailingText = "text after the document at {0}";
    public const string EndOfDocument = "the document ends early at {0}";
    public const string UnexpectedCharacter = "unexpected character at {0}";
    public const string NameExpected = "a member name expected at {0}";
    public const string NameTwice = "the member \"{0}\" named twice, again at {1}";
    public const string BadEscape = "a bad escape at {0}";
}
