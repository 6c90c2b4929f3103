using System;

// The errors a reply that does not read as expected raises: missing members, texts that are not
// numbers, repeated keys.
public static class ReplyFailure
{
    public static bool IsUnreadableReply(Exception e)
    {
        return e is FormatException || e is OverflowException || e is ArgumentException || e is InvalidCastException || e is NullReferenceException;
    }
}
