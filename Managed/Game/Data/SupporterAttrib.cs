// A supporter the player owns: its record, its bonus on a character's primary attributes and its
// statistics bonuses.
public class SupporterAttrib
{
    public DataTableBase record;
    public CharPrimaryAttrib primaryBonus;
    public AttribBonusData[] bonuses;

    public CharPrimaryAttrib GetPrimaryBonus()
    {
        return primaryBonus;
    }

    public int GetKind()
    {
        return DataTableBase.IsPresent(record) ? record.kind : 0;
    }

    public void AddBonuses(int[] bonus)
    {
        AttribBonusData.AddAll(bonuses, bonus, this);
    }
}
