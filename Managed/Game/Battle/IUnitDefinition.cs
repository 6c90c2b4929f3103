using VornaEngine;

// What a unit reads of its character's definition: body, model, attacks and sounds.
public interface IUnitDefinition
{
    float Height { get; }
    float Size { get; }
    Transform ModelPrefab { get; }
    UnitAttackSet AttackSet { get; }
    // One clip or null per action number.
    AudioClip[] ActionSounds { get; }
    bool StanceLocked { get; }
}
