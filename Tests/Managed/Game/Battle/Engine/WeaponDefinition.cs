// A unit definition with one attack set per weapon kind.
public class WeaponDefinition : TestUnitDefinition, IUnitAttackSets
{
    public UnitAttackSet[] Sets = new UnitAttackSet[0];

    public UnitAttackSet[] AttackSets { get { return Sets; } }
}
