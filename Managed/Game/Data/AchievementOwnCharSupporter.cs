using System;

// That the player has owned a character (kind 1) or supporter (kind 2) of a template; sorts by key.
public class AchievementOwnCharSupporter : ISaveRecord, IComparable<AchievementOwnCharSupporter>
{
    public int key;
    public int kind;
    public int templateId;
    public int value;

    public static int MakeKey(int kind, int templateId)
    {
        return kind * 65536 + templateId;
    }

    public void Write(SaveSerializer writer)
    {
        writer.WriteInt(key);
        writer.WriteInt(kind);
        writer.WriteInt(templateId);
        writer.WriteInt(value);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Write(writer);
    }

    public static AchievementOwnCharSupporter ReadNew(SaveDeserializer reader)
    {
        AchievementOwnCharSupporter a = new AchievementOwnCharSupporter();
        a.Read(reader);
        return a;
    }

    public void Read(SaveDeserializer reader)
    {
        key = reader.ReadInt();
        kind = reader.ReadInt();
        templateId = reader.ReadInt();
        value = reader.ReadInt();
    }

    public int CompareTo(AchievementOwnCharSupporter other)
    {
        return key.CompareTo(other.key);
    }

    public static int Compare(AchievementOwnCharSupporter x, AchievementOwnCharSupporter y)
    {
        return x.CompareTo(y);
    }
}
