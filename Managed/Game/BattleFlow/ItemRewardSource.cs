using VornaEngine;

// Grants a ready-made item: a definition with its level, grade, count and slot definitions.
public class ItemRewardSource : EffectBase
{
    public Object reference;
    public ItemDataTable item;
    public ItemDataTable[] slots;
    public int level;
    public int grade;
    public int count;

    public override int GetRewardKind()
    {
        return (int)RewardKind.Item;
    }

    public override ItemCharSupporterInfo CreateInfo()
    {
        InvItemData made = InvItemData.CreateCopy(item, count, grade);
        made.level = level;
        made.slots = slots != null ? (ItemDataTable[])slots.Clone() : null;
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithItem(made);
        return info;
    }
}
