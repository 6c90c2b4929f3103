// The unit's own lead-in skill, which queues the requested skill to follow through the combo window.
public class UnitSkillCState : UnitActionState
{
    public ActionData followData;
    public int followIndex;

    public UnitSkillCState(Unit owner, ActionEnum action, ActionData data, ActionData followData, float heading, int followIndex)
        : base(owner, action, data, heading)
    {
        this.followData = followData;
        this.followIndex = followIndex;
    }

    public void Aim(ActionData data, ActionData followData, float heading, int followIndex)
    {
        Aim(data, heading);
        this.followData = followData;
        this.followIndex = followIndex;
    }

    public override void OnEnter()
    {
        base.OnEnter();
        owner.QueueAction(ActionEnum.SkillA, followData, heading, followIndex);
    }

    public override void OnInterrupted()
    {
        UnitSkillAState next = owner.nextState as UnitSkillAState;
        if (next != null)
            next.heading = owner.transform.eulerAngles.y;
    }

    public override void OnRelease()
    {
        followData = null;
        data = null;
        nextHitEvent = null;
    }
}
