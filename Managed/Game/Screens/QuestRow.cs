// A row of the achievement quest list: the quest and its reward object, if it gives one.
public class QuestRow
{
    public AchievementQuestInfo quest;
    public ItemCharSupporterInfo reward;
}
