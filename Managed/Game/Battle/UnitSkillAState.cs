// A skill with a cooldown slot: spent when the skill is requested.
public class UnitSkillAState : UnitActionState
{
    public int index;

    public UnitSkillAState(Unit owner, ActionEnum action, ActionData data, float heading, int index) : base(owner, action, data, heading)
    {
        this.index = index;
    }

    public override bool CanStart()
    {
        return owner.character != null && owner.character.IsSkillReady(index);
    }

    public override void OnRequested()
    {
        if (owner.character != null)
            owner.character.StartCooldown(index, data);
    }
}
