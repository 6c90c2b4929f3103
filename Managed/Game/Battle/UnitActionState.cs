using VornaEngine;

// An action played from its data: steering, root motion, the timed events and the follow-up.
public abstract class UnitActionState : UnitState
{
    public const float NoEvent = 3.4028235e38f;
    const float FallSpeed = -2.5f;

    public ActionData data;
    public ActionEvent nextHitEvent;
    public float heading;
    public float lastEventTime;
    public float eventCursor;
    public bool interruptible;
    public bool followUpPhase;

    protected UnitActionState(Unit owner, ActionEnum action, ActionData data, float heading) : base(owner, action)
    {
        Aim(data, heading);
    }

    public void Aim(ActionData data, float heading)
    {
        this.data = data;
        this.heading = heading;
        eventCursor = 0;
        interruptible = ActionEnumInfo.Of(action).interruptible;
        followUpPhase = false;
        nextHitEvent = null;
        lastEventTime = LastEventTime();
    }

    public virtual float LastEventTime()
    {
        float last = 0;
        if (data == null || data.Events == null)
            return last;
        foreach (ActionEvent e in data.Events)
            if (e != null && e.Time > last)
                last = e.Time;
        return last;
    }

    public virtual ActionEvent NextHitEvent(float t)
    {
        if (data == null || data.Events == null)
            return null;
        ActionEvent best = null;
        foreach (ActionEvent e in data.Events)
            if (e != null && e.IsHit && e.Time >= t && (best == null || e.Time < best.Time))
                best = e;
        return best;
    }

    public override void OnEnter()
    {
        eventCursor = -1;
        interruptible = false;
        followUpPhase = false;
        nextHitEvent = NextHitEvent(0);
        owner.comboWindow = data != null && data.OpensCombo ? 1 : 0;
        Transform t = owner.transform;
        if (Mathf.Abs(Mathf.DeltaAngle(t.eulerAngles.y, heading)) > 0.5f)
            t.rotation = MathUtil.QuaternionFromAngle(heading);
        if (data != null && data.NotifyWeapon && owner.weaponEffect != null)
            owner.weaponEffect.Play(owner.animation, owner.currentAnimation);
    }

    public override string GetAnimationName()
    {
        if (data == null)
            return base.GetAnimationName();
        if (IsSteering())
            return data.MovingAnimation;
        return followUpPhase ? data.FollowUpAnimation : data.Animation;
    }

    bool IsSteering()
    {
        return data.Steerable && owner.moveInput.sqrMagnitude > 0;
    }

    public override bool IsInterruptible()
    {
        return interruptible;
    }

    public override void SetInterruptible(bool value)
    {
        interruptible = value;
    }

    public override void Tick()
    {
        if (data == null)
            return;
        if (IsSteering())
        {
            string name = GetAnimationName();
            Animation animation = owner.animation;
            if (animation != null && !string.IsNullOrEmpty(name) && !animation.IsPlaying(name))
            {
                owner.currentAnimation = name;
                animation.CrossFade(name, 0.3f);
            }
            if (owner.controller != null && owner.controller.enabled)
                owner.controller.SimpleMove(owner.moveInput);
        }
        if (data.RootMotion && owner.frameDelta > 0)
        {
            float e = owner.stateElapsed;
            float d = owner.frameDelta;
            Vector3 delta = data.MotionBetween(e - d, e);
            if (ActionData.Evaluate(data.MotionY, e) <= 0 && !owner.IsGrounded())
                delta.y += FallSpeed * d;
            if (owner.controller != null && owner.controller.enabled)
                owner.controller.Move(owner.transform.TransformDirection(delta) + owner.pushVelocity);
            owner.holdPosition = true;
        }
        if (owner.stateElapsed >= eventCursor)
        {
            eventCursor = owner.ProcessActionEvents(data, eventCursor, owner.stateElapsed);
            // The events may have ended this action already.
            if (data == null)
                return;
        }
        if (nextHitEvent != null && owner.stateElapsed >= nextHitEvent.Time)
            nextHitEvent = NextHitEvent(eventCursor);
        if (!followUpPhase && base.IsFinished())
        {
            followUpPhase = true;
            if (!string.IsNullOrEmpty(data.FollowUpAnimation))
                owner.PlayPhaseAnimation(data.FollowUpAnimation);
        }
    }

    public override bool IsFinished()
    {
        if (data == null)
            return base.IsFinished();
        if (data.WaitForEvents && owner.stateElapsed < lastEventTime)
            return false;
        return followUpPhase && base.IsFinished();
    }

    public override void OnFinished()
    {
        if (data == null)
            return;
        if (owner.stateElapsed >= eventCursor)
            eventCursor = owner.ProcessActionEvents(data, eventCursor, owner.stateElapsed);
        StopWeapon();
        owner.ClearAttachedEffects();
    }

    public override void OnInterrupted()
    {
        if (data == null)
            return;
        StopWeapon();
        owner.ClearAttachedEffects();
    }

    void StopWeapon()
    {
        if (data != null && data.NotifyWeapon && owner.weaponEffect != null)
            owner.weaponEffect.Stop();
    }

    public override bool IsSettled()
    {
        return followUpPhase;
    }

    public override void OnRelease()
    {
        data = null;
        nextHitEvent = null;
    }
}
