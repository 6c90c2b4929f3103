using VornaEngine;

// Walking with a velocity; a new request only replaces the velocity.
public class UnitMoveState : UnitState
{
    const float SnapDot = 0.9999619f;

    public Vector3 velocity;

    public UnitMoveState(Unit owner, ActionEnum action, Vector3 velocity) : base(owner, action)
    {
        this.velocity = velocity;
    }

    public override void Tick()
    {
        Quaternion rotation = MathUtil.QuaternionFromAngle(MathUtil.Yaw(velocity));
        Quaternion current = owner.transform.rotation;
        float dot = rotation.x * current.x + rotation.y * current.y + rotation.z * current.z + rotation.w * current.w;
        if (dot < SnapDot)
            owner.transform.rotation = rotation;
        if (owner.controller != null && owner.controller.enabled)
            owner.controller.SimpleMove(velocity);
        owner.holdPosition = true;
    }

    public override bool IsFinished()
    {
        return false;
    }

    public override void OnEnter()
    {
        owner.SetMoveEffect(true);
    }

    public override void OnInterrupted()
    {
        owner.SetMoveEffect(false);
    }

    public override string GetAnimationName()
    {
        if (owner.stance && !owner.stanceLocked)
            return UnitTexts.StanceAnimation;
        return base.GetAnimationName();
    }
}
