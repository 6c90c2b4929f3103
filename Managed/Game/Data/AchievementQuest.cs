using System;

// A quest's two counters; sorts by quest id.
public class AchievementQuest : ISaveRecord, IComparable<AchievementQuest>
{
    public int questId;
    public int value1;
    public int value2;

    public void Write(SaveSerializer writer)
    {
        writer.WriteInt(questId);
        writer.WriteInt(value1);
        writer.WriteInt(value2);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Write(writer);
    }

    public static AchievementQuest ReadNew(SaveDeserializer reader)
    {
        AchievementQuest q = new AchievementQuest();
        q.Read(reader);
        return q;
    }

    public void Read(SaveDeserializer reader)
    {
        questId = reader.ReadInt();
        value1 = reader.ReadInt();
        value2 = reader.ReadInt();
    }

    public int CompareTo(AchievementQuest other)
    {
        return questId.CompareTo(other.questId);
    }

    public static int Compare(AchievementQuest x, AchievementQuest y)
    {
        return x.CompareTo(y);
    }
}
