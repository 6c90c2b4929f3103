using Object = VornaEngine.Object;

// The achievement counting: what is reported to the game service, and the ownership and quest
// records.
public class PlayerAchievements
{
    readonly GameDataManager player;

    public PlayerAchievements(GameDataManager player)
    {
        this.player = player;
    }

    static IProgressReporter LiveReporter()
    {
        IProgressReporter r = GameDataManager.Reporter != null ? GameDataManager.Reporter() : null;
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

    internal static void CountOwnership(string word, int templateId, int amount)
    {
        IProgressReporter r = LiveReporter();
        if (r != null)
            r.CountOwnership(word, templateId, amount);
    }

    internal static void ReportCharacter(DataTable template, int grade, int characterLevel)
    {
        StartTask(GameDataTexts.CharacterGradeWord, grade, 1);
        StartTask(GameDataTexts.CharacterLevelWord, characterLevel, 0);
        CountOwnership(GameDataTexts.CharacterOwnershipWord, DataTableBase.IsPresent(template) ? template.GetId() : 0, 1);
    }

    public AchievementOwnCharSupporter GetOwnershipRecord(int kind, int templateId)
    {
        int key = AchievementOwnCharSupporter.MakeKey(kind, templateId);
        int i = player.ownershipRecords.BinarySearch(new AchievementOwnCharSupporter { key = key });
        if (i >= 0)
            return player.ownershipRecords[i];
        AchievementOwnCharSupporter record = new AchievementOwnCharSupporter { key = key, kind = kind, templateId = templateId };
        player.ownershipRecords.Insert(~i, record);
        return record;
    }

    public AchievementQuest GetQuestRecord(int questId)
    {
        int i = player.questRecords.BinarySearch(new AchievementQuest { questId = questId });
        if (i >= 0)
            return player.questRecords[i];
        AchievementQuest record = new AchievementQuest { questId = questId };
        player.questRecords.Insert(~i, record);
        return record;
    }
}
