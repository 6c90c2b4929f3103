// One slot of the battle team level-up screen: a character or its first equipped item, whether
// it can rise a level, whether the player can pay that, and the two prices.
public class LevelUpSlot
{
    public ItemCharSupporterInfo info;
    public bool canLevelUp;
    public bool affordable;
    public int cost1;
    public int cost2;
}
