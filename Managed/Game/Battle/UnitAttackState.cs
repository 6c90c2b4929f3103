// An attack, one step of a combo.
public class UnitAttackState : UnitActionState
{
    public int index;

    public UnitAttackState(Unit owner, ActionEnum action, ActionData data, float heading, int index) : base(owner, action, data, heading)
    {
        this.index = index;
    }

    public override int GetIndex() { return index; }
    public override void SetIndex(int index) { this.index = index; }
}
