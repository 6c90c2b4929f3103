using System.Collections.Generic;
using System.Globalization;

// The strict form of a reply's JSON document: exactly one value, nothing but white space after
// it, no member named twice in one object. The reader that fills the records is lenient; a reply
// it would half understand is refused here first.
public static class ReplyDocument
{
    // Null for a well-formed document, else what is wrong and where.
    public static string Fault(string text)
    {
        int at = SkipSpace(text, 0);
        string fault = Value(text, ref at);
        if (fault != null)
            return fault;
        at = SkipSpace(text, at);
        return at < text.Length ? Describe(ConnectionTexts.TrailingText, at) : null;
    }

    sealed class Frame
    {
        public bool isObject;
        public HashSet<string> names;
    }

    // One value, its nested ones by an explicit stack so that no depth overflows the thread's.
    static string Value(string s, ref int at)
    {
        Stack<Frame> open = new Stack<Frame>();
        while (true)
        {
            if (at >= s.Length)
                return Describe(ConnectionTexts.EndOfDocument, at);
            char c = s[at];
            if (c == '{' || c == '[')
            {
                Frame frame = new Frame { isObject = c == '{', names = c == '{' ? new HashSet<string>() : null };
                at = SkipSpace(s, at + 1);
                if (at < s.Length && s[at] == (frame.isObject ? '}' : ']'))
                {
                    at++;
                }
                else
                {
                    open.Push(frame);
                    if (frame.isObject)
                    {
                        string fault = Member(s, ref at, frame);
                        if (fault != null)
                            return fault;
                    }
                    continue;
                }
            }
            else
            {
                string fault = c == '"' ? String(s, ref at, null) : Scalar(s, ref at);
                if (fault != null)
                    return fault;
            }
            // A value ended: go on in the structure that holds it.
            while (true)
            {
                if (open.Count == 0)
                    return null;
                Frame top = open.Peek();
                at = SkipSpace(s, at);
                if (at >= s.Length)
                    return Describe(ConnectionTexts.EndOfDocument, at);
                if (s[at] == ',')
                {
                    at = SkipSpace(s, at + 1);
                    if (top.isObject)
                    {
                        string fault = Member(s, ref at, top);
                        if (fault != null)
                            return fault;
                    }
                    break;
                }
                if (s[at] != (top.isObject ? '}' : ']'))
                    return Describe(ConnectionTexts.UnexpectedCharacter, at);
                at++;
                open.Pop();
            }
        }
    }

    // A member name and its colon; the value follows.
    static string Member(string s, ref int at, Frame frame)
    {
        if (at >= s.Length || s[at] != '"')
            return Describe(ConnectionTexts.NameExpected, at);
        int start = at;
        System.Text.StringBuilder name = new System.Text.StringBuilder();
        string fault = String(s, ref at, name);
        if (fault != null)
            return fault;
        if (!frame.names.Add(name.ToString()))
            return string.Format(CultureInfo.InvariantCulture, ConnectionTexts.NameTwice, name, start);
        at = SkipSpace(s, at);
        if (at >= s.Length || s[at] != ':')
            return Describe(ConnectionTexts.UnexpectedCharacter, at);
        at = SkipSpace(s, at + 1);
        return null;
    }

    static string String(string s, ref int at, System.Text.StringBuilder value)
    {
        at++;
        while (at < s.Length)
        {
            char c = s[at];
            if (c == '"')
            {
                at++;
                return null;
            }
            if (c < ' ')
                return Describe(ConnectionTexts.UnexpectedCharacter, at);
            if (c == '\\')
            {
                if (at + 1 >= s.Length)
                    break;
                char e = s[at + 1];
                if (e == 'u')
                {
                    int code;
                    if (at + 6 > s.Length || !int.TryParse(s.Substring(at + 2, 4), NumberStyles.AllowHexSpecifier, CultureInfo.InvariantCulture, out code))
                        return Describe(ConnectionTexts.BadEscape, at);
                    c = (char)code;
                    at += 6;
                }
                else
                {
                    int i = "\"\\/bfnrt".IndexOf(e);
                    if (i < 0)
                        return Describe(ConnectionTexts.BadEscape, at);
                    c = "\"\\/\b\f\n\r\t"[i];
                    at += 2;
                }
            }
            else
                at++;
            if (value != null)
                value.Append(c);
        }
        return Describe(ConnectionTexts.EndOfDocument, at);
    }

    // true, false, null or a number.
    static string Scalar(string s, ref int at)
    {
        foreach (string word in new[] { "true", "false", "null" })
        {
            if (string.CompareOrdinal(s, at, word, 0, word.Length) == 0)
            {
                at += word.Length;
                return null;
            }
        }
        int start = at;
        if (at < s.Length && s[at] == '-')
            at++;
        int digits = Digits(s, ref at);
        if (digits == 0 || (digits > 1 && s[at - digits] == '0'))
            return Describe(ConnectionTexts.UnexpectedCharacter, start);
        if (at < s.Length && s[at] == '.')
        {
            at++;
            if (Digits(s, ref at) == 0)
                return Describe(ConnectionTexts.UnexpectedCharacter, at);
        }
        if (at < s.Length && (s[at] == 'e' || s[at] == 'E'))
        {
            at++;
            if (at < s.Length && (s[at] == '+' || s[at] == '-'))
                at++;
            if (Digits(s, ref at) == 0)
                return Describe(ConnectionTexts.UnexpectedCharacter, at);
        }
        return null;
    }

    static int Digits(string s, ref int at)
    {
        int start = at;
        while (at < s.Length && s[at] >= '0' && s[at] <= '9')
            at++;
        return at - start;
    }

    static int SkipSpace(string s, int at)
    {
        while (at < s.Length && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r'))
            at++;
        return at;
    }

    static string Describe(string what, int at)
    {
        return string.Format(CultureInfo.InvariantCulture, what, at);
    }
}
