using VornaEngine;

// The AI's target searches: a target near itself or its leader, a closer one while the target is
// out of reach, and which units it accepts.
public class UnitAITargeting
{
    readonly UnitAI ai;

    public UnitAITargeting(UnitAI ai)
    {
        this.ai = ai;
    }

    // ---- searches

    internal void AcquireTarget()
    {
        float now = Time.time;
        if (ai.target == null || !ai.target.IsAlive())
        {
            Unit found = ai.FindNearestUnit(SearchRadius(), IsAcceptableTarget);
            if (found == null)
            {
                if (ai.OwnUnit.CurrentAction != ActionEnum.Idle)
                    ai.OwnUnit.SetAction(ActionEnum.Idle);
                ai.failedSearches++;
                ai.nextSearchTime = now + Random.Range(0.2f, 0.3f) + Mathf.Min(ai.failedSearches, 16) * 0.2f;
                return;
            }
            ai.TakeUnitTarget(found);
            return;
        }
        LookForCloser(IsAcceptableTarget, 2f, 3f);
    }

    internal void AcquireTargetNearLeader()
    {
        float now = Time.time;
        if (MathUtil.HorizontalSqrDistance(ai.transform.position, ai.leader.transform.position) > 36f)
        {
            ai.ReleaseTarget(true);
            return;
        }
        if (ai.target == null || !ai.target.IsAlive() || !IsTargetStillValidNearLeader(ai.target))
        {
            Unit found = ai.FindNearestUnit(SearchRadius(), IsAcceptableTargetNearLeader);
            if (found == null)
            {
                ai.ReleaseTarget(true);
                ai.failedSearches++;
                ai.nextSearchTime = now + Random.Range(0.2f, 0.5f);
                return;
            }
            ai.TakeUnitTarget(found);
            return;
        }
        LookForCloser(IsAcceptableTargetNearLeader, 1f, 2f);
    }

    // Three searches out of four look within 32, every fourth everywhere.
    float SearchRadius()
    {
        return ai.failedSearches % 4 < 3 ? 32f : UnitAI.Unlimited;
    }

    // A live target out of reach: a nearer candidate replaces it; none, or the same one, counts as
    // a failed search that waits the way to the target at the search speed, clamped.
    void LookForCloser(System.Predicate<Unit> accept, float minWait, float maxWait)
    {
        float speed = Mathf.Max(ai.MoveSpeed(), 6.0f);
        float d = MathUtil.HorizontalDistance(ai.target.GetTransform().position, ai.transform.position);
        if (!(d > ai.attackReach + ai.targetRadius + 0.25f * speed))
            return;
        Unit found = ai.FindNearestUnit(d - 0.25f * speed, accept);
        if (found == null || IsCurrentTarget(found))
        {
            ai.failedSearches++;
            ai.nextSearchTime = Time.time + Mathf.Clamp(d / speed, minWait, maxWait);
            return;
        }
        ai.TakeUnitTarget(found);
    }

    bool IsCurrentTarget(Unit u)
    {
        return ReferenceEquals(u, ai.targetUnit) || ReferenceEquals(u, ai.target);
    }

    bool PassesPlayerRule(bool taggedPlayer, int instanceId)
    {
        return !taggedPlayer || instanceId == ai.provokerId;
    }

    public bool IsAcceptableTarget(Unit c)
    {
        return ai.IsHostileUnit(c) && PassesPlayerRule(c.IsTaggedPlayer(), c.GetInstanceID());
    }

    public bool IsAcceptableTargetNearLeader(Unit c)
    {
        return IsAcceptableTarget(c) && LeaderDistance(c.transform.position) + 1.0f <= ai.attackReach + 6.0f;
    }

    bool IsTargetStillValidNearLeader(IAttacked t)
    {
        return ai.IsHostileCombatant(t) && PassesPlayerRule(t.IsTaggedPlayer(), t.GetInstanceID())
            && LeaderDistance(t.GetTransform().position) + 1.0f <= ai.attackReach + 6.0f;
    }

    float LeaderDistance(Vector3 p)
    {
        return MathUtil.HorizontalDistance(p, ai.leader.transform.position);
    }
}
