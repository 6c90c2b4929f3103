// A skill without a cooldown slot.
public class UnitSkillBState : UnitActionState
{
    public UnitSkillBState(Unit owner, ActionEnum action, ActionData data, float heading) : base(owner, action, data, heading)
    {
    }

    public override bool CanStart()
    {
        return owner.character != null && owner.character.IsSkillReady(-1);
    }

    public override void OnRequested()
    {
        if (owner.character != null)
            owner.character.StartCooldown(-1, data);
    }
}
