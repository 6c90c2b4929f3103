// One day's reward of a weekly bonus track: an item, character or supporter, or amounts of a kind.
public class BonusReward
{
    public ItemCharSupporterInfo info;
    public int index;
    public int amountKindA;
    public int amountExperience;
    public int amountCurrency2;
    public int amountCurrency1;
    public int amount;
}
