using System.Collections.Generic;

// Claimable quests first, claimed ones last; among the rest those begun first; then category and id.
public class QuestRowComparer : IComparer<QuestRow>
{
    public int Compare(QuestRow x, QuestRow y)
    {
        AchievementQuestInfo a = x.quest, b = y.quest;
        if (a.IsClaimable() != b.IsClaimable())
            return a.IsClaimable() ? -1 : 1;
        if (a.IsClaimed() != b.IsClaimed())
            return a.IsClaimed() ? 1 : -1;
        if ((a.progress > 0) != (b.progress > 0))
            return a.progress > 0 ? -1 : 1;
        if (a.category != b.category)
            return a.category - b.category;
        return a.id - b.id;
    }
}
