using System;
using System.Collections.Generic;
using VornaTest;

[TestFixture]
public class ProgressRecordTests
{
    static string Saved(ISaveRecord r)
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteRecord(r);
        return w.ToString();
    }

    [Test]
    public void StageProgressSurvivesTheSaveTextWithItsResetTime()
    {
        StageProgress p = new StageProgress();
        p.stageId = 405;
        p.flag = true;
        p.finishedRuns = 7;
        p.wonRuns = 5;
        p.lowestWon = -3;
        p.highest1 = int.MaxValue;
        p.highest2 = 12;
        p.weeklyCount = 2;
        p.SetTimeFromNow(3600);
        StageProgress back = new SaveDeserializer(Saved(p)).ReadRecord<StageProgress>(StageProgress.ReadNew);
        Assert.AreEqual(Saved(p), Saved(back));
        Assert.IsTrue(back.flag);
        Assert.AreEqual(int.MaxValue, back.highest1);
        Assert.AreEqual(-3, back.lowestWon);
        Assert.IsTrue(Math.Abs((back.resetTime - DateTime.Now).TotalSeconds - 3600) < 5, back.resetTime.ToString());
    }

    [Test]
    public void AchievementsSurviveTheSaveTextAndSortByTheirFirstNumber()
    {
        AchievementOwnCharSupporter a = new AchievementOwnCharSupporter();
        a.kind = 2;
        a.templateId = 3007;
        a.key = AchievementOwnCharSupporter.MakeKey(a.kind, a.templateId);
        a.value = 1;
        Assert.AreEqual(2 * 65536 + 3007, a.key);
        AchievementOwnCharSupporter ab = new SaveDeserializer(Saved(a)).ReadRecord<AchievementOwnCharSupporter>(AchievementOwnCharSupporter.ReadNew);
        Assert.AreEqual(a.key, ab.key);
        Assert.AreEqual(3007, ab.templateId);
        Assert.AreEqual(1, ab.value);
        AchievementQuest q = new AchievementQuest();
        q.questId = 12;
        q.value1 = -1;
        q.value2 = 99;
        AchievementQuest qb = new SaveDeserializer(Saved(q)).ReadRecord<AchievementQuest>(AchievementQuest.ReadNew);
        Assert.AreEqual(12, qb.questId);
        Assert.AreEqual(-1, qb.value1);
        Assert.AreEqual(99, qb.value2);

        List<StageProgress> stages = new List<StageProgress>();
        foreach (int id in new[] { 409, 401, 405 })
            stages.Add(new StageProgress { stageId = id });
        stages.Sort(StageProgress.Compare);
        Assert.AreEqual("401,405,409", string.Join(",", stages.ConvertAll(s => s.stageId.ToString()).ToArray()));
        List<AchievementQuest> quests = new List<AchievementQuest> { new AchievementQuest { questId = 3 }, new AchievementQuest { questId = 1 } };
        quests.Sort();
        Assert.AreEqual(1, quests[0].questId);
    }

    [Test]
    public void ATruncatedRecordFailsToRead()
    {
        StageProgress p = new StageProgress { stageId = 401 };
        string text = Saved(p);
        bool failed = false;
        try { new SaveDeserializer(text.Substring(0, text.Length / 2)).ReadRecord<StageProgress>(StageProgress.ReadNew); }
        catch (SaveFormatError) { failed = true; }
        Assert.IsTrue(failed);
    }

    [Test]
    public void RewardSlotClonesAreIndependent()
    {
        RewardSlot[] list = { new RewardSlot { kind = 1, value = 5, baseValue = 5 }, null };
        RewardSlot[] copy = RewardSlot.CloneArray(list);
        copy[0].value = 9;
        Assert.AreEqual(5, list[0].value);
        Assert.IsTrue(copy[1] == null && copy.Length == 2);
        Assert.IsTrue(RewardSlot.CloneArray(null) == null);
    }
}
