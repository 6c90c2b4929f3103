// A definition with one attack set per weapon kind, from which a weapon chooses its set.
public interface IUnitAttackSets
{
    UnitAttackSet[] AttackSets { get; }
}
