using System;
using System.Reflection;
using VornaEngine;

// One part of a reply read into a record: the root member, the record class (by name, so the
// catalogue can name records that the game adds later; tests name theirs with the assembly), its
// validity test and its log line.
public class ReplySection
{
    public enum Test
    {
        None,
        Object,
        Table,
        Class
    }

    public readonly string Member;
    public readonly string Key;
    public readonly string RecordClass;
    public readonly Test Validity;
    public readonly string LogLine;
    // The log line goes to the debug log only (the shared player-status and reward parts).
    public readonly bool LogLineInDebugOnly;

    public enum Source
    {
        Member,
        PlayerStatus,
        RewardList
    }

    public Source From = Source.Member;
    // An absent member skips the section instead of failing the request.
    public bool Optional;
    // Read only when the value of this name, read before the sections, is greater than 0.
    public string Switch;
    // Read only when the record under GateKey was read and its marker of GateMarker (0 items,
    // 1 characters, 2 supporters) differs from the no-change text.
    public string GateKey;
    public int GateMarker;

    public ReplySection(string member, string key, string recordClass, Test validity, string logLine, bool logLineInDebugOnly = false)
    {
        LogLineInDebugOnly = logLineInDebugOnly;
        Member = member;
        Key = key;
        RecordClass = recordClass;
        Validity = validity;
        LogLine = logLine;
    }

    // The record read from the node, or null (its log line written) when the node fails the test.
    public GameConnectionData Read(JsonNode node)
    {
        Type type = Type.GetType(RecordClass);
        if (type == null || !typeof(GameConnectionData).IsAssignableFrom(type))
        {
            Debug.LogError(string.Format(ServerTexts.NoRecordClassLine, RecordClass));
            return null;
        }
        if (!Passes(type, node))
        {
            if (LogLineInDebugOnly)
                GameConnection.DebugLog(LogLine);
            else
                Debug.Log(LogLine);
            return null;
        }
        GameConnectionData record = (GameConnectionData)Activator.CreateInstance(type);
        return record.Parse(node);
    }

    bool Passes(Type type, JsonNode node)
    {
        switch (Validity)
        {
            case Test.Object:
                return GameConnectionData.IsObjectNode(node);
            case Test.Table:
                return GameConnectionData.IsTableNode(node);
            case Test.Class:
                MethodInfo test = type.GetMethod("IsValid", BindingFlags.Public | BindingFlags.Static | BindingFlags.FlattenHierarchy, null, new[] { typeof(JsonNode) }, null);
                if (test == null)
                    throw new MissingMethodException(RecordClass, "IsValid");
                return (bool)test.Invoke(null, new object[] { node });
            default:
                return true;
        }
    }
}
