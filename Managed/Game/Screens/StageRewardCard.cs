// The reward a stage result shows: the drawn entry, what it holds, and its amount.
public class StageRewardCard
{
    public StageRewardEntry entry;
    public ItemCharSupporterInfo info;
    public int gold;
    public int amount;
}
