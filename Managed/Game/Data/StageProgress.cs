using System;

// The player's progress on one stage; progress records sort by stage id.
public class StageProgress : ISaveRecord, IComparable<StageProgress>
{
    public int stageId;
    public bool flag;
    public int finishedRuns;
    public int wonRuns;
    public int lowestWon;
    public int highest1;
    public int highest2;
    public int weeklyCount;
    public DateTime resetTime;

    public void SetTimeFromNow(long seconds)
    {
        resetTime = DateTime.Now.AddSeconds(seconds);
    }

    public void Write(SaveSerializer writer)
    {
        writer.WriteInt(stageId);
        writer.WriteFlag(flag);
        writer.WriteInt(finishedRuns);
        writer.WriteInt(wonRuns);
        writer.WriteInt(lowestWon);
        writer.WriteInt(highest1);
        writer.WriteInt(highest2);
        writer.WriteInt(weeklyCount);
        writer.WriteDateTime(resetTime);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Write(writer);
    }

    public static StageProgress ReadNew(SaveDeserializer reader)
    {
        StageProgress p = new StageProgress();
        p.Read(reader);
        return p;
    }

    public void Read(SaveDeserializer reader)
    {
        stageId = reader.ReadInt();
        flag = reader.ReadFlag();
        finishedRuns = reader.ReadInt(0, int.MaxValue);
        wonRuns = reader.ReadInt(0, int.MaxValue);
        lowestWon = reader.ReadInt();
        highest1 = reader.ReadInt();
        highest2 = reader.ReadInt();
        weeklyCount = reader.ReadInt(0, int.MaxValue);
        resetTime = reader.ReadDateTime();
    }

    public int CompareTo(StageProgress other)
    {
        return stageId.CompareTo(other.stageId);
    }

    public static int Compare(StageProgress x, StageProgress y)
    {
        return x.CompareTo(y);
    }
}
