using VornaEngine;

// What a unit reads of its character's definition: body, model, attacks and sounds.
public interface IUnitDefinition : IModelSource
{
    float Height { get; }
    float Size { get; }
    UnitAttackSet AttackSet { get; }
    // One clip or null per action number.
    AudioClip[] ActionSounds { get; }
    bool StanceLocked { get; }
}
