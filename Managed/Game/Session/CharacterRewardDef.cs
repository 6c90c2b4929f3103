// A reward that grants a ready-made character, optionally with a weapon.
public class CharacterRewardDef : EffectBase
{
    public DataTable record;
    public EffectBase weaponReward;
    public int level;
    public int rank;

    public override ItemCharSupporterInfo CreateInfo()
    {
        CharAttrib c = CharAttrib.CreateSnapshot(record, rank);
        c.level = level;
        if (weaponReward != null)
        {
            ItemCharSupporterInfo weapon = weaponReward.CreateInfo();
            if (weapon != null)
                c.equipment[0] = weapon.item;
        }
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        info.InitWithCharacter(c);
        return info;
    }

    public override int GetRewardKind()
    {
        return (int)RewardKind.Character;
    }
}
