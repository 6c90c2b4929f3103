// An item reward that hands out one fixed item.
public class RewardItem : EffectBase
{
    public InvItemData item;

    public override ItemCharSupporterInfo CreateInfo()
    {
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithItem(item);
        return info;
    }
}
