// One achievement quest as the achievement screen lists it: texts, target, the six reward
// amounts, the reward object, the player's progress and state (0 open, 1 claimed).
public class AchievementQuestInfo
{
    public const string KindNone = "none";
    // The text sections of the quests' titles and descriptions, by quest id, each a format of the
    // target; the kind stays the word progress is counted by.
    public const int TitleSection = 19;
    public const int DescriptionSection = 20;

    public string title = "";
    public string description = "";
    public string rewardKind = KindNone;
    public int id;
    public int target;
    public int rewardPoints, rewardCounter3, rewardCounter1, rewardCounter2, rewardExperience, rewardExtra;
    public int rewardId;
    public int rewardLevel;
    public int rewardCount;
    public int category;
    public int progress;
    public int state;
    // The definition the game service claims by.
    public GameQuestDefinitionData.Data definition;

    public bool IsClaimable() { return progress >= target && state == 0; }
    public bool IsClaimed() { return progress >= target && state == 1; }

    // The reward object is the first of item, character and supporter the definition gives. A quest
    // without a title in the text table is titled by its kind.
    public static AchievementQuestInfo FromDefinition(GameQuestDefinitionData.Data d)
    {
        string title = ScreenTexts.Text(TitleSection, d.QuestId);
        AchievementQuestInfo q = new AchievementQuestInfo
        {
            definition = d, title = title != "" ? ScreenTexts.Format(title, d.Target) : d.Kind ?? "",
            description = ScreenTexts.Format(ScreenTexts.Text(DescriptionSection, d.QuestId), d.Target),
            id = d.QuestId, target = d.Target, progress = d.Progress, state = d.Claimed,
            rewardPoints = d.Points, rewardCounter2 = d.Counter2, rewardCounter1 = d.Counter1, rewardCounter3 = d.Counter3,
            rewardExperience = d.Counter6
        };
        GameRewardPart r = d.Reward;
        if (r == null)
            return q;
        q.rewardCount = 1;
        if (r.GiveItem)
        {
            q.rewardKind = LocalServiceTexts.ItemWord;
            q.rewardId = r.ItemId;
        }
        else if (r.GiveCharacter)
        {
            q.rewardKind = LocalServiceTexts.CharacterWord;
            q.rewardId = r.CharacterId;
            q.rewardLevel = r.CharacterGrade;
        }
        else if (r.GiveSupporter)
        {
            q.rewardKind = LocalServiceTexts.SupporterWord;
            q.rewardId = r.SupporterId;
            q.rewardLevel = r.SupporterGrade;
        }
        return q;
    }
}
