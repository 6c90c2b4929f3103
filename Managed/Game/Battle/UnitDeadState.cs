using VornaEngine;

// Lying dead: the fall effects once the body is on the ground, settled after three seconds there.
public class UnitDeadState : UnitState
{
    public float groundTime;
    public bool effectsSpawned;

    public UnitDeadState(Unit owner) : base(owner, ActionEnum.Dead)
    {
        effectsSpawned = false;
    }

    public void Reset()
    {
        groundTime = 0;
        effectsSpawned = false;
    }

    public override void Tick()
    {
        bool grounded = owner.IsGrounded();
        if (!grounded)
            groundTime = 0;
        groundTime += Time.deltaTime;
        if (effectsSpawned || owner.stateElapsed < 0.3f || !grounded)
            return;
        if (owner.character != null && owner.character.IsDead)
        {
            if (owner.controller != null)
                owner.controller.enabled = false;
            Rigidbody body = owner.GetComponent<Rigidbody>();
            if (body != null)
                body.Sleep();
        }
        effectsSpawned = true;
        owner.SpawnFallEffects(true);
    }

    public override bool IsSettled()
    {
        return groundTime >= 3.0f;
    }

    public override bool IsFinished()
    {
        return false;
    }

    public override void OnRelease()
    {
        Reset();
    }
}
