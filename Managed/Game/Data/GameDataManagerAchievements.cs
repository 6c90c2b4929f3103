using Object = VornaEngine.Object;

// The achievement counting: what is reported to the game service, and the ownership and quest
// records.
public partial class GameDataManager
{
    static IProgressReporter LiveReporter()
    {
        IProgressReporter r = Reporter != null ? Reporter() : null;
        Object engineObject = r as Object;
        if (r is Object && !engineObject)
            return null;
        return r;
    }

    public static void StartTask(string word, int value, int increment)
    {
        IProgressReporter r = LiveReporter();
        if (r != null)
            r.StartTask(word, value, increment);
    }

    static void CountOwnership(string word, int templateId, int amount)
    {
        IProgressReporter r = LiveReporter();
        if (r != null)
            r.CountOwnership(word, templateId, amount);
    }

    static void ReportCharacter(DataTable template, int grade, int characterLevel)
    {
        StartTask(GameDataTexts.CharacterGradeWord, grade, 1);
        StartTask(GameDataTexts.CharacterLevelWord, characterLevel, 0);
        CountOwnership(GameDataTexts.CharacterOwnershipWord, DataTableBase.IsPresent(template) ? template.GetId() : 0, 1);
    }

    public AchievementOwnCharSupporter GetOwnershipRecord(int kind, int templateId)
    {
        int key = AchievementOwnCharSupporter.MakeKey(kind, templateId);
        int i = ownershipRecords.BinarySearch(new AchievementOwnCharSupporter { key = key });
        if (i >= 0)
            return ownershipRecords[i];
        AchievementOwnCharSupporter record = new AchievementOwnCharSupporter { key = key, kind = kind, templateId = templateId };
        ownershipRecords.Insert(~i, record);
        return record;
    }

    public AchievementQuest GetQuestRecord(int questId)
    {
        int i = questRecords.BinarySearch(new AchievementQuest { questId = questId });
        if (i >= 0)
            return questRecords[i];
        AchievementQuest record = new AchievementQuest { questId = questId };
        questRecords.Insert(~i, record);
        return record;
    }
}
