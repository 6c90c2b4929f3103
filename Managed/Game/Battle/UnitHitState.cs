// Reacting to a hit: the first animation, then, on the ground, the second phase.
public class UnitHitState : UnitState
{
    public IAttacker attacker;
    public HitReaction reaction;
    public bool secondPhase;
    public bool effectsSpawned;

    public UnitHitState(Unit owner, ActionEnum action, IAttacker attacker, HitReaction reaction) : base(owner, action)
    {
        Aim(attacker, reaction);
    }

    public void Aim(IAttacker attacker, HitReaction reaction)
    {
        this.attacker = attacker;
        this.reaction = reaction;
        secondPhase = false;
        effectsSpawned = false;
    }

    public override string GetAnimationName()
    {
        if (reaction == null)
            return base.GetAnimationName();
        return secondPhase ? reaction.SecondAnimation : reaction.FirstAnimation;
    }

    public override void Tick()
    {
        if (reaction == null)
            return;
        if (!secondPhase && base.IsFinished() && owner.IsGrounded() && owner.stateElapsed >= reaction.MinTime)
        {
            secondPhase = true;
            if (!string.IsNullOrEmpty(reaction.SecondAnimation))
                owner.PlayPhaseAnimation(reaction.SecondAnimation);
        }
        if (reaction.KnockDown && !effectsSpawned && owner.stateElapsed >= 0.3f && owner.IsGrounded())
        {
            effectsSpawned = true;
            owner.SpawnFallEffects(false);
        }
    }

    public override bool IsFinished()
    {
        return secondPhase && base.IsFinished();
    }

    public override bool IsSettled()
    {
        return secondPhase;
    }

    public override bool CanBeHit()
    {
        return !(reaction != null && reaction.Invulnerable && owner.IsTaggedPlayer());
    }
}
