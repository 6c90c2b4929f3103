using System.Collections.Generic;

// One entry of a stage's reward list: what it gives (the slot's item, unit or currency kind), the
// range of its amount and its weight in the draw.
public class StageRewardEntry : IWeightedRange
{
    public RewardSlot slot;
    public int minimum;
    public int maximum;
    public int weight;

    public int MinimumCount { get { return minimum; } }
    public int MaximumCount { get { return maximum; } }
    public int PickWeight { get { return weight; } }

    // 0 an object (item, character or supporter), otherwise the currency kind.
    public int Kind { get { return slot != null ? slot.kind : 0; } }

    public static StageRewardEntry ForItem(ItemDataTable item, int minimum, int maximum, int weight)
    {
        RewardSlot s = new RewardSlot();
        s.item = item;
        return new StageRewardEntry { slot = s, minimum = minimum, maximum = maximum, weight = weight };
    }

    // A stage's reward slots as entries: each gives its own value and weighs 1.
    public static List<StageRewardEntry> FromSlots(RewardSlot[] slots)
    {
        List<StageRewardEntry> list = new List<StageRewardEntry>();
        if (slots == null)
            return list;
        foreach (RewardSlot s in slots)
        {
            if (s != null)
                list.Add(new StageRewardEntry { slot = s, minimum = s.value, maximum = s.value, weight = 1 });
        }
        return list;
    }

    // Null when the weights add up to less than 1.
    public static StageRewardEntry PickWeighted(IList<StageRewardEntry> list)
    {
        return RewardPicks.PickWeighted(list);
    }

    public int RollAmount()
    {
        return RewardPicks.RandomRoundedAmount(this);
    }
}
