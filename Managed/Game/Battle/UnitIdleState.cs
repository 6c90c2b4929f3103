// Standing; lasts until another action replaces it.
public class UnitIdleState : UnitState
{
    public UnitIdleState(Unit owner) : base(owner, ActionEnum.Idle)
    {
    }

    public override string GetAnimationName()
    {
        if (owner.stance && !owner.stanceLocked)
            return UnitTexts.StanceAnimation;
        UnitAttackSet set = owner.attackSet;
        if (set != null && !string.IsNullOrEmpty(set.IdleAnimation))
            return set.IdleAnimation;
        return base.GetAnimationName();
    }

    public override bool IsFinished()
    {
        return false;
    }
}
