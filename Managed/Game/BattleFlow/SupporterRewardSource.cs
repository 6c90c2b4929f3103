using VornaEngine;

// Grants a supporter, with the item of an optional definition in its slot 0.
public class SupporterRewardSource : EffectBase
{
    public SupporterDataTable supporter;
    public ItemDataTable item;

    public override int GetRewardKind()
    {
        return (int)RewardKind.Supporter;
    }

    public override ItemCharSupporterInfo CreateInfo()
    {
        SupporterAttrib s = SupporterAttrib.CreateSnapshot(supporter, supporter.GetBaseGrade());
        if (DataTableBase.IsPresent(item))
            s.items[0] = InvItemData.CreateCopy(item, 1, 0);
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithSupporter(s);
        return info;
    }
}
