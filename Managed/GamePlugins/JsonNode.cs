using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using VornaEngine;

// A JSON value read by splitting compact JSON into member and element texts. It decodes no
// escapes and skips no white space; texts it cannot read become Null nodes with a warning.
public class JsonNode : JsonNodeBase
{
    public enum Kind
    {
        Null = 0,
        String = 1,
        Number = 2,
        Object = 3,
        Array = 4,
        Boolean = 5
    }

    // Deeper texts are not parsed (a Null node in their place): deep nesting must not exhaust the stack.
    public const int MaxDepth = 1000;

    public Kind kind;
    public string text;
    public double number;
    public bool flag;

    List<JsonNode> valueList;
    List<string> keyList;

    public List<JsonNode> values
    {
        get { return valueList ?? (valueList = new List<JsonNode>()); }
        set { valueList = value; }
    }

    public List<string> keys
    {
        get { return keyList ?? (keyList = new List<string>()); }
        set { keyList = value; }
    }

    public JsonNode()
    {
    }

    public JsonNode(Kind k)
    {
        kind = k;
        if (k == Kind.Object || k == Kind.Array)
        {
            valueList = null;
            keyList = null;
        }
    }

    public JsonNode(bool b)
    {
        kind = Kind.Boolean;
        flag = b;
    }

    public JsonNode(float f)
    {
        kind = Kind.Number;
        number = f;
    }

    public JsonNode(Dictionary<string, JsonNode> dictionary)
    {
        kind = Kind.Object;
        foreach (KeyValuePair<string, JsonNode> entry in dictionary)
        {
            keys.Add(entry.Key);
            values.Add(entry.Value);
        }
    }

    public JsonNode(string s)
    {
        if (s == null)
        {
            kind = Kind.Null;
            return;
        }
        // White space around a whole structure or string text is not part of it (a number's stays in its text).
        int start = 0, end = s.Length;
        while (start < end && IsJsonSpace(s[start]))
            start++;
        if (start < end && (s[start] == '[' || s[start] == '{' || s[start] == '"'))
        {
            while (end > start && IsJsonSpace(s[end - 1]))
                end--;
        }
        else
            start = 0;
        Parse(s, start, end - start, 0);
    }

    JsonNode(string s, int start, int length, int depth)
    {
        if (depth > MaxDepth)
        {
            Debug.LogWarning("JSON text nested deeper than " + MaxDepth + " levels read as null");
            return;
        }
        Parse(s, start, length, depth);
    }

    public static JsonNode MakeNull()
    {
        return new JsonNode();
    }

    public static JsonNode MakeObject()
    {
        return new JsonNode(Kind.Object);
    }

    public static JsonNode MakeArray()
    {
        return new JsonNode(Kind.Array);
    }

    static bool IsJsonSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    static bool RangeIs(string s, int start, int length, string literal, StringComparison comparison)
    {
        return length == literal.Length && string.Compare(s, start, literal, 0, length, comparison) == 0;
    }

    // At most this much of a text goes into a log line.
    static string Excerpt(string s, int start, int length)
    {
        const int limit = 200;
        return length <= limit ? s.Substring(start, length) : s.Substring(start, limit) + "...";
    }

    // Reads the scalar forms; a structure is only given its kind (Split fills it).
    bool ParseScalar(string s, int start, int length)
    {
        if (length == 0)
            return true;
        if (RangeIs(s, start, length, "true", StringComparison.OrdinalIgnoreCase))
        {
            kind = Kind.Boolean;
            flag = true;
            return true;
        }
        if (RangeIs(s, start, length, "false", StringComparison.OrdinalIgnoreCase))
        {
            kind = Kind.Boolean;
            flag = false;
            return true;
        }
        if (RangeIs(s, start, length, "null", StringComparison.Ordinal))
        {
            kind = Kind.Null;
            return true;
        }
        char first = s[start];
        if (first == '"' || first == '\'')
        {
            kind = Kind.String;
            text = length >= 2 ? s.Substring(start + 1, length - 2) : "";
            return true;
        }
        // A structure text can never be a number: no parse attempt for it.
        if (first != '[' && first != '{')
        {
            string source = start == 0 && length == s.Length ? s : s.Substring(start, length);
            double value;
            if (TryParseNumber(source, out value))
            {
                number = value;
                text = source;
                kind = Kind.Number;
                return true;
            }
        }
        if (first == '[')
            kind = Kind.Array;
        else if (first == '{')
            kind = Kind.Object;
        else
        {
            kind = Kind.Null;
            Debug.LogWarning("JSON text not understood, read as null: " + Excerpt(s, start, length));
            return true;
        }
        return false;
    }

    void Parse(string s, int start, int length, int depth)
    {
        if (!ParseScalar(s, start, length))
            Split(s, start, length, depth);
    }

    // A number too large for a double is an infinity of its sign; only a format error means "not a number".
    static bool TryParseNumber(string source, out double value)
    {
        const NumberStyles styles = NumberStyles.Float | NumberStyles.AllowThousands;
        if (double.TryParse(source, styles, CultureInfo.InvariantCulture, out value))
            return true;
        try
        {
            value = double.Parse(source, styles, CultureInfo.InvariantCulture);
            return true;
        }
        catch (FormatException)
        {
            value = 0;
            return false;
        }
        catch (OverflowException)
        {
            value = source.TrimStart().StartsWith("-", StringComparison.Ordinal) ? double.NegativeInfinity : double.PositiveInfinity;
            return true;
        }
    }

    // A structure being split: its text range, its depth, where its current member text began
    // and, when that text is itself a structure, the frame splitting it.
    sealed class Frame
    {
        public JsonNode node;
        public int start;
        public int end;
        public int depth;
        public int t;
        public bool afterColon;
        public Frame child;
    }

    // Members and elements are delimited at depth 0 of each structure, and a structure's depth is
    // its parent's less one over the whole of its text: one pass over the text splits every
    // structure in it, the frame at stack index k taking the separators seen at depth k.
    void Split(string s, int start, int length, int depth)
    {
        List<Frame> stack = new List<Frame>();
        stack.Add(new Frame { node = this, start = start, end = start + length, depth = depth });
        StartMember(s, stack, 0);
        int level = 0;
        bool inQuote = false;
        for (int p = start + 1; p < start + length; p++)
        {
            char c = s[p];
            if (c == '\\')
            {
                p++;
                continue;
            }
            if (c == '"')
                inQuote = !inQuote;
            if (c == '[' || c == '{')
                level++;
            if (!inQuote && level >= 0 && level < stack.Count && (c == ':' || c == ',' || c == ']' || c == '}'))
            {
                Frame frame = stack[level];
                int i = p - frame.start;
                if (c == ':')
                {
                    if (!frame.afterColon)
                    {
                        frame.afterColon = true;
                        EndMember(stack, level, false);
                        int keyLength = i - frame.t - 3;
                        if (keyLength < 0 || frame.t + 2 > frame.end - frame.start)
                            Debug.Log("JSON key not found at " + i + " | " + (frame.end - frame.start) + " | " + Excerpt(s, frame.start, frame.end - frame.start));
                        else
                            frame.node.keys.Add(s.Substring(frame.start + frame.t + 2, keyLength));
                        frame.t = i;
                        StartMember(s, stack, level);
                    }
                }
                else if (c == ',')
                {
                    frame.afterColon = false;
                    EndMember(stack, level, true, s, p);
                    frame.t = i;
                    StartMember(s, stack, level);
                }
                else
                    EndMember(stack, level, true, s, p);
            }
            if (c == ']' || c == '}')
                level--;
        }
    }

    // The text after a separator (or after the opening bracket) opens a frame of its own when it
    // is a structure to be split, and so on into that structure's first member.
    static void StartMember(string s, List<Frame> stack, int level)
    {
        for (Frame frame = stack[level]; ;)
        {
            int at = frame.start + frame.t + 1;
            if (at >= frame.end || (s[at] != '[' && s[at] != '{') || frame.depth + 1 > MaxDepth)
                return;
            JsonNode node = new JsonNode();
            node.kind = s[at] == '[' ? Kind.Array : Kind.Object;
            Frame child = new Frame { node = node, start = at, end = frame.end, depth = frame.depth + 1 };
            frame.child = child;
            stack.Add(child);
            frame = child;
        }
    }

    // The member text from after t up to the separator at p ends: its frame (split already) or a
    // node read from the text is appended when asked; deeper frames left open are dropped.
    static void EndMember(List<Frame> stack, int level, bool append, string s = null, int p = 0)
    {
        Frame frame = stack[level];
        if (stack.Count > level + 1)
            stack.RemoveRange(level + 1, stack.Count - level - 1);
        Frame child = frame.child;
        frame.child = null;
        if (!append)
            return;
        if (child != null)
            frame.node.values.Add(child.node);
        else
        {
            int from = frame.start + frame.t + 1;
            frame.node.values.Add(new JsonNode(s, from, p - from, frame.depth + 1));
        }
    }

    public void Append(bool value)
    {
        Append(new JsonNode(value));
    }

    public void Append(float value)
    {
        Append(new JsonNode(value));
    }

    public void Append(int value)
    {
        Append(new JsonNode((float)value));
    }

    public void Append(JsonNode node)
    {
        if (!IsPresent(node))
            return;
        if (kind != Kind.Array)
        {
            kind = Kind.Array;
            Debug.LogWarning("JSON node turned into an array");
        }
        values.Add(node);
    }

    public void AddMember(string key, bool value)
    {
        AddMember(key, new JsonNode(value));
    }

    public void AddMember(string key, float value)
    {
        AddMember(key, new JsonNode(value));
    }

    public void AddMember(string key, int value)
    {
        AddMember(key, new JsonNode((float)value));
    }

    public void AddMember(string key, string value)
    {
        JsonNode node = new JsonNode(Kind.String);
        node.text = value;
        AddMember(key, node);
    }

    public void AddMember(string key, JsonNode node)
    {
        if (!IsPresent(node))
            return;
        if (kind != Kind.Object)
        {
            kind = Kind.Object;
            Debug.LogWarning("JSON node turned into an object");
        }
        keys.Add(key);
        values.Add(node);
    }

    public void ReplaceMember(string key, JsonNode node)
    {
        if (HasMember(key))
        {
            values.Remove(GetField(key));
            keys.Remove(key);
        }
        AddMember(key, node);
    }

    public void Reset()
    {
        kind = Kind.Null;
        values.Clear();
        keys.Clear();
        text = "";
        number = 0;
        flag = false;
    }

    public JsonNode GetField(string key)
    {
        if (kind != Kind.Object)
            return null;
        int index = IndexOfKey(key);
        return index < 0 ? null : values[index];
    }

    public JsonNode this[string key]
    {
        get { return GetField(key); }
    }

    public bool HasMember(string key)
    {
        return kind == Kind.Object && IndexOfKey(key) >= 0;
    }

    int IndexOfKey(string key)
    {
        List<string> list = keys;
        for (int i = 0; i < list.Count; i++)
            if (string.Equals(list[i], key, StringComparison.Ordinal))
                return i;
        return -1;
    }

    public JsonNode GetAt(int index)
    {
        return values[index];
    }

    public string ToJson()
    {
        return ToJsonAtDepth(0);
    }

    public override string ToString()
    {
        return ToJson();
    }

    public string ToJsonAtDepth(int depth)
    {
        StringBuilder builder = new StringBuilder();
        Write(builder, depth);
        return builder.ToString();
    }

    void Write(StringBuilder builder, int depth)
    {
        if (depth > MaxDepth)
        {
            Debug.Log("JSON node deeper than " + MaxDepth + " levels not written");
            return;
        }
        switch (kind)
        {
            case Kind.String:
                builder.Append('"').Append(text).Append('"');
                break;
            case Kind.Number:
                builder.Append(number.ToString(CultureInfo.InvariantCulture));
                break;
            case Kind.Boolean:
                builder.Append(flag ? "true" : "false");
                break;
            case Kind.Null:
                builder.Append("null");
                break;
            case Kind.Object:
                if (values.Count == 0)
                {
                    builder.Append("null");
                    break;
                }
                builder.Append('{');
                int opened = builder.Length;
                // A value without a key (the empty object text gives one) is not written.
                for (int i = 0; i < values.Count && i < keys.Count; i++)
                {
                    string key = keys[i];
                    JsonNode value = values[i];
                    if (!IsPresent(value))
                        continue;
                    builder.Append('"').Append(key).Append("\":");
                    value.Write(builder, depth + 1);
                    builder.Append(',');
                }
                if (builder.Length > opened)
                    builder.Length--;
                builder.Append('}');
                break;
            case Kind.Array:
                if (values.Count == 0)
                    break;
                builder.Append('[');
                foreach (JsonNode value in values)
                {
                    if (!IsPresent(value))
                        continue;
                    value.Write(builder, depth + 1);
                    builder.Append(',');
                }
                builder.Length--;
                builder.Append(']');
                break;
        }
    }

    public JsonNode Clone()
    {
        return new JsonNode(ToJson());
    }

    public Dictionary<string, string> ToStringMap()
    {
        if (kind != Kind.Object)
        {
            Debug.LogWarning("Only a JSON object converts to a dictionary");
            return null;
        }
        Dictionary<string, string> map = new Dictionary<string, string>();
        for (int i = 0; i < values.Count; i++)
        {
            JsonNode value = values[i];
            switch (value.kind)
            {
                case Kind.String:
                    map.Add(keys[i], value.text);
                    break;
                case Kind.Number:
                    map.Add(keys[i], value.number.ToString(CultureInfo.InvariantCulture));
                    break;
                case Kind.Boolean:
                    map.Add(keys[i], value.flag.ToString());
                    break;
                default:
                    Debug.LogWarning("JSON member \"" + keys[i] + "\" is not a scalar and was left out");
                    break;
            }
        }
        return map;
    }

    public void MergeFrom(JsonNode other)
    {
        MergeInto(this, other);
    }

    public static void MergeInto(JsonNode left, JsonNode right)
    {
        MergeInto(left, right, 0);
    }

    static void MergeInto(JsonNode left, JsonNode right, int depth)
    {
        if (right.kind != Kind.Object)
            return;
        if (depth > MaxDepth)
            throw new InvalidOperationException("JSON merge deeper than " + MaxDepth + " levels");
        for (int i = 0; i < right.values.Count; i++)
        {
            string key = right.keys[i];
            if (!IsPresent(key))
                continue;
            JsonNode v = right.values[i];
            if (v.kind == Kind.Object || v.kind == Kind.Array)
            {
                if (left.HasMember(key))
                    MergeInto(left.GetField(key), v, depth + 1);
                else
                    left.AddMember(key, v);
            }
            else if (left.HasMember(key))
                left.ReplaceMember(key, v);
            else
                left.AddMember(key, v);
        }
    }
}
