using VornaEngine;

// A character definition with a body, an attack set and sounds for the unit tests.
public class TestUnitDefinition : TestDefinition, IUnitDefinition
{
    public float HeightValue = 2;
    public float SizeValue = 0.5f;
    public UnitAttackSet Set;
    public bool Locked;

    public float Height { get { return HeightValue; } }
    public float Size { get { return SizeValue; } }
    public Transform ModelPrefab { get { return null; } }
    public UnitAttackSet AttackSet { get { return Set; } }
    public AudioClip[] ActionSounds { get { return null; } }
    public bool StanceLocked { get { return Locked; } }
}
