using System.Collections.Generic;
using VornaEngine;

// The computer player of one unit: it searches a target, decides between attacking, approaching
// (straight, around allies or along the pathway network), escorting its leader and standing, and
// sidesteps attacks announced to it. Distances are horizontal except in the target searches.
public class UnitAI : TargetTracker
{
    public enum AttackPhase
    {
        None = 0,
        Waiting = 1,
        HeldOff = 2,
    }

    public enum ApproachMode
    {
        Direct = 0,
        ToDetour = 1,
        PastDetour = 2,
    }

    // One nearby unit seen from the AI's position, in the frame of the approach.
    public struct UnitDisperseData
    {
        public Unit unit;
        public float radius;
        public float clearance;
        public Vector3 offset;
        public float distance;
        public Vector3 local;
    }

    const float Unlimited = float.MaxValue;

    // The layers that block a ranged unit's line of fire (the battle scene's obstacles).
    public static int ObstacleLayers = ~0;

    public UnitAIParams aiParams = UnitAIParams.Default;
    public ICharacterDefinition unitData;
    public float[] skillReach;
    public IAttacked target;
    public Unit targetUnit;
    public Unit leader;
    public float bodyRadius;
    public float attackReach;
    public float attackWindup;
    public bool attackNeedsLine;
    public float maxSkillReach;
    public float targetRadius;
    public float targetWindup;
    public float targetReach;
    public int failedSearches;
    public float nextSearchTime;
    public AttackPhase attackPhase;
    public float attackPhaseUntil;
    public int chosenSkill = -1;
    public float nextSkillCheck;
    public float nextAttackTime;
    public bool snapFacing;
    public float lastReadyTime = -1000f;
    public int provokerId;
    public float leaderRadius;

    public List<Vector3> pathPoints;
    public PathwayPoint pathGoalPoint;
    public bool onPath;
    public bool pathComplete;
    public Vector3 pathStart;
    public int pathIndex;
    public int pathMinIndex;
    public Vector3 pathCheckPos;

    public bool lastMoveValid;
    public Vector3 lastMoveFrom;
    public Vector3 lastMoveDelta;
    public bool moveValid;
    public Vector3 moveFrom;
    public Vector3 moveDelta;

    public bool lineCacheValid;
    public bool lineCacheClear;
    public Vector3 lineFrom;
    public Vector3 lineTo;
    public Vector3 lineHit;

    public bool detouring;
    public Vector3 detourStart;
    public Vector3 detourTargetPos;
    public Vector3 detourPoint;
    public float detourComputedAt = -1000f;
    public float detourUntil;
    public bool evadeAfterDetour;

    static readonly List<UnitDisperseData> scratchNearby = new List<UnitDisperseData>(16);
    static readonly List<UnitDisperseData> scratchPending = new List<UnitDisperseData>(16);

    bool subscribed;

    public override void Initialize()
    {
        base.Initialize();
        aiParams = UnitAIParams.Default;
    }

    protected void OnDisable()
    {
        Deactivate();
    }

    protected void OnDestroy()
    {
        Teardown();
    }

    // ---- start

    public override void OnStart()
    {
        float now = Time.time;
        unitData = OwnUnit != null && OwnUnit.character != null ? OwnUnit.character.GetDefinition() : null;
        aiParams = ChooseParams();
        bodyRadius = BodyRadiusOf(OwnUnit);
        bool ranged;
        float windup;
        attackReach = bodyRadius + FirstAttackReach(OwnUnit, out ranged, out windup);
        attackNeedsLine = ranged;
        attackWindup = windup;
        maxSkillReach = 0;
        ActionData[] skills = unitData != null ? unitData.Skills : null;
        if (skills == null || skills.Length == 0)
        {
            skillReach = null;
            chosenSkill = -1;
            maxSkillReach = -1;
        }
        else
        {
            skillReach = new float[skills.Length];
            for (int i = 0; i < skills.Length; i++)
            {
                bool r;
                float t;
                skillReach[i] = bodyRadius + (skills[i] != null ? skills[i].ComputeReach(out r, out t) : 0f);
                maxSkillReach = Mathf.Max(maxSkillReach, skillReach[i]);
            }
        }
        nextSearchTime = now + 1.0f;
        nextAttackTime = now - aiParams.attackInterval;
        if (OwnUnit != null && !subscribed)
        {
            OwnUnit.Attacked += OnAttacked;
            OwnUnit.Activated += OnActivated;
            subscribed = true;
        }
    }

    // The definition's named holder for an extended unit entry, else a holder on this object.
    UnitAIParams ChooseParams()
    {
        UnitAIParamsHolder holder;
        ExtendedUnitTable extended = unitData as ExtendedUnitTable;
        if (extended != null)
            holder = extended.aiParamsHolder as UnitAIParamsHolder;
        else
            holder = GetComponent<UnitAIParamsHolder>();
        if (holder != null && holder.aiParams != null)
            return holder.aiParams;
        return UnitAIParams.Default;
    }

    public void Teardown()
    {
        if (!subscribed || OwnUnit == null)
            return;
        OwnUnit.Attacked -= OnAttacked;
        OwnUnit.Activated -= OnActivated;
        subscribed = false;
    }

    public void OnActivated()
    {
        nextSearchTime = Time.time + 0.5f;
    }

    public void Deactivate()
    {
        ReleaseTarget(false);
    }

    public static float BodyRadiusOf(Unit u)
    {
        if (u == null || u.character == null)
            return 0;
        ICharacterDefinition d = u.character.GetDefinition();
        IUnitBattleData data = d as IUnitBattleData;
        if (data != null)
            return data.BodyRadius;
        IUnitDefinition body = d as IUnitDefinition;
        return body != null ? body.Size : 0f;
    }

    static float FirstAttackReach(Unit u, out bool ranged, out float windup)
    {
        ranged = false;
        windup = 0;
        return u != null ? u.WeaponReach(out ranged, out windup) : 0f;
    }

    static Vector3 Flat(Vector3 v)
    {
        return new Vector3(v.x, 0, v.z);
    }

    float Yaw()
    {
        return transform.eulerAngles.y;
    }

    void SetYaw(float yaw)
    {
        Vector3 e = transform.eulerAngles;
        transform.eulerAngles = new Vector3(e.x, yaw, e.z);
    }

    float MoveSpeed()
    {
        return OwnUnit != null ? OwnUnit.MoveSpeed() : 0f;
    }

    bool CanAct()
    {
        return OwnUnit.IsCurrentInterruptible();
    }

    // ---- think

    public override void Think()
    {
        if (OwnUnit == null)
            return;
        CommitMoveRecord();
        float now = Time.time;
        if (now >= nextSearchTime && CanAct())
        {
            if (leader == null)
                AcquireTarget();
            else
                AcquireTargetNearLeader();
        }
        if (detouring && now > detourUntil)
            detouring = false;
        if (target != null)
            Engage();
        else if (leader == null)
        {
            if (OwnUnit.CurrentAction != ActionEnum.Idle && CanAct())
                OwnUnit.SetAction(ActionEnum.Idle);
        }
        else
            FollowLeader();
    }

    // ---- searches

    internal void AcquireTarget()
    {
        float now = Time.time;
        if (target == null || !target.IsAlive())
        {
            Unit found = FindNearestUnit(SearchRadius(), IsAcceptableTarget);
            if (found == null)
            {
                if (OwnUnit.CurrentAction != ActionEnum.Idle)
                    OwnUnit.SetAction(ActionEnum.Idle);
                failedSearches++;
                nextSearchTime = now + Random.Range(0.2f, 0.3f) + Mathf.Min(failedSearches, 16) * 0.2f;
                return;
            }
            TakeUnitTarget(found);
            return;
        }
        LookForCloser(IsAcceptableTarget, 2f, 3f);
    }

    internal void AcquireTargetNearLeader()
    {
        float now = Time.time;
        if (MathUtil.HorizontalSqrDistance(transform.position, leader.transform.position) > 36f)
        {
            ReleaseTarget(true);
            return;
        }
        if (target == null || !target.IsAlive() || !IsTargetStillValidNearLeader(target))
        {
            Unit found = FindNearestUnit(SearchRadius(), IsAcceptableTargetNearLeader);
            if (found == null)
            {
                ReleaseTarget(true);
                failedSearches++;
                nextSearchTime = now + Random.Range(0.2f, 0.5f);
                return;
            }
            TakeUnitTarget(found);
            return;
        }
        LookForCloser(IsAcceptableTargetNearLeader, 1f, 2f);
    }

    // Three searches out of four look within 32, every fourth everywhere.
    float SearchRadius()
    {
        return failedSearches % 4 < 3 ? 32f : Unlimited;
    }

    // A live target out of reach: a nearer candidate replaces it; none, or the same one, counts as
    // a failed search that waits the way to the target at the search speed, clamped.
    void LookForCloser(System.Predicate<Unit> accept, float minWait, float maxWait)
    {
        float speed = Mathf.Max(MoveSpeed(), 6.0f);
        float d = MathUtil.HorizontalDistance(target.GetTransform().position, transform.position);
        if (!(d > attackReach + targetRadius + 0.25f * speed))
            return;
        Unit found = FindNearestUnit(d - 0.25f * speed, accept);
        if (found == null || IsCurrentTarget(found))
        {
            failedSearches++;
            nextSearchTime = Time.time + Mathf.Clamp(d / speed, minWait, maxWait);
            return;
        }
        TakeUnitTarget(found);
    }

    bool IsCurrentTarget(Unit u)
    {
        return ReferenceEquals(u, targetUnit) || ReferenceEquals(u, target);
    }

    bool PassesPlayerRule(bool taggedPlayer, int instanceId)
    {
        return !taggedPlayer || instanceId == provokerId;
    }

    public bool IsAcceptableTarget(Unit c)
    {
        return IsHostileUnit(c) && PassesPlayerRule(c.IsTaggedPlayer(), c.GetInstanceID());
    }

    public bool IsAcceptableTargetNearLeader(Unit c)
    {
        return IsAcceptableTarget(c) && LeaderDistance(c.transform.position) + 1.0f <= attackReach + 6.0f;
    }

    bool IsTargetStillValidNearLeader(IAttacked t)
    {
        return IsHostileCombatant(t) && PassesPlayerRule(t.IsTaggedPlayer(), t.GetInstanceID())
            && LeaderDistance(t.GetTransform().position) + 1.0f <= attackReach + 6.0f;
    }

    float LeaderDistance(Vector3 p)
    {
        return MathUtil.HorizontalDistance(p, leader.transform.position);
    }

    // ---- target orders

    void TakeUnitTarget(Unit u)
    {
        if (ReferenceEquals(u, targetUnit))
            return;
        ReleaseTarget(true);
        target = u;
        targetUnit = u;
        u.GetTrackers().Add(this);
        ReadUnitTarget(u);
        failedSearches = 0;
        nextSearchTime = Time.time + Random.Range(1.5f, 2.0f);
        CancelPath();
        detouring = false;
    }

    void ReadUnitTarget(Unit u)
    {
        targetRadius = BodyRadiusOf(u);
        bool ranged;
        float windup;
        targetReach = targetRadius + FirstAttackReach(u, out ranged, out windup);
        targetWindup = windup;
    }

    public override void SetTarget(IAttacked t)
    {
        Debug.LogError(UnitTexts.SetTargetNote);
        if (t == null || ReferenceEquals(t, target))
            return;
        Unit u = t as Unit;
        if (u != null)
        {
            TakeUnitTarget(u);
            return;
        }
        ReleaseTarget(true);
        target = t;
        targetUnit = null;
        t.GetTrackers().Add(this);
        Collider c = t.GetGameObject().GetComponent<Collider>();
        if (c != null)
        {
            Vector3 size = c.bounds.size;
            targetRadius = (size.x + size.z) * 0.5f;
        }
        else
        {
            targetRadius = 0;
        }
        targetReach = 0;
        failedSearches = 0;
        nextSearchTime = Time.time + Random.Range(1.5f, 2.0f);
        CancelPath();
        detouring = false;
    }

    public override void SwitchTarget(IAttacked t)
    {
        if (target == null || t == null || ReferenceEquals(t, target))
            return;
        target.GetTrackers().Remove(this);
        target = t;
        t.GetTrackers().Add(this);
        targetUnit = t as Unit;
        if (targetUnit != null)
        {
            ReadUnitTarget(targetUnit);
        }
        else
        {
            targetRadius = 0;
            targetReach = 0;
        }
    }

    public void ReleaseTarget(bool keepSchedule)
    {
        if (target != null)
        {
            target.GetTrackers().Remove(this);
            OnTargetCleared();
        }
        if (!keepSchedule)
            nextSearchTime = Unlimited;
    }

    public override void OnTargetCleared()
    {
        float now = Time.time;
        target = null;
        targetUnit = null;
        failedSearches = 0;
        nextSearchTime = now + Random.Range(0.1f, 0.2f);
        chosenSkill = -1;
        nextSkillCheck = now;
        CancelPath();
    }

    public override void SetLeader(Unit u)
    {
        leader = u;
        leaderRadius = BodyRadiusOf(u);
        if (target != null)
            detouring = false;
    }

    // ---- engage

    float Turn(float yaw, float bearing, float rate)
    {
        return Mathf.MoveTowardsAngle(yaw, bearing, rate * Time.deltaTime);
    }

    void Face(float bearing)
    {
        if (snapFacing)
        {
            SetYaw(bearing);
            snapFacing = false;
        }
        else
        {
            SetYaw(Turn(Yaw(), bearing, 360f));
        }
    }

    internal void Engage()
    {
        Unit unit = OwnUnit;
        float now = Time.time;
        Vector3 toT = target.GetTransform().position - transform.position;
        float dist = MathUtil.HorizontalMagnitude(toT);
        float bearing = MathUtil.Yaw(toT);
        ActionEnum current = unit.CurrentAction;
        UnitAttackSet set = unit.attackSet;
        ActionData[] attacks = set != null ? set.Attacks : null;

        if (!CanAct())
        {
            if (unit.comboWindow == 0)
            {
                if (current == ActionEnum.SkillC)
                    SetYaw(Turn(Yaw(), bearing, 360f));
                else if (current == ActionEnum.Hit)
                    NoteHit(now);
            }
            else if (unit.QueuedAction == ActionEnum.None && set != null && (attackPhase != AttackPhase.HeldOff || now >= attackPhaseUntil))
            {
                int step = unit.CurrentIndex() + 1;
                float[] chances = aiParams.comboChances;
                float chance = chances != null && step >= 0 && step < chances.Length ? chances[step] : 0f;
                ActionData next = null;
                if (attacks != null && attacks.Length > 0)
                    next = step < attacks.Length ? attacks[step] : attacks[step % attacks.Length];
                if (bodyRadius <= dist && dist <= attackReach + targetRadius && Random.value < chance && next != null)
                {
                    unit.QueueAction(ActionEnum.Attack, next, Mathf.MoveTowardsAngle(Yaw(), bearing, 45f), step);
                }
                else
                {
                    attackPhase = AttackPhase.HeldOff;
                    attackPhaseUntil = now + 0.6f;
                }
            }
            FinalTurn(bearing);
            return;
        }

        // Threat reading.
        bool threatened = false;
        float timeToHit = targetWindup;
        float margin = dist - targetReach;
        Vector3 escape = Vector3.zero;
        float facingBonus = 0;
        if (aiParams.alert && targetUnit != null)
        {
            if (!targetUnit.IsCurrentInterruptible())
            {
                ActionEnum targetAction = targetUnit.CurrentAction;
                if (targetAction == ActionEnum.Attack)
                {
                    ActionData data = targetUnit.runningState is UnitAttackState ? targetUnit.CurrentActionData() : null;
                    if (data != null)
                    {
                        bool r;
                        float hitTime;
                        data.ComputeReach(out r, out hitTime);
                        threatened = true;
                        timeToHit = targetUnit.StateRemaining(hitTime);
                        margin = MeasureAttackDanger(targetUnit, data, out escape);
                    }
                }
                else if (targetAction == ActionEnum.SkillB)
                {
                    float remaining;
                    Vector3 end = targetUnit.PredictActionEnd(out remaining);
                    timeToHit += remaining;
                    margin = MathUtil.HorizontalDistance(end, transform.position) - targetReach;
                }
                else
                {
                    timeToHit = 1.0f;
                    margin = 1.0f;
                }
            }
            else if (dist > targetRadius)
            {
                facingBonus = 0.5f * Mathf.Max(0, -MathUtil.HorizontalDot(targetUnit.transform.forward, toT)) / dist;
            }
        }

        // Attack options.
        bool canBasic = attacks != null && attacks.Length > 0 && dist <= attackReach + targetRadius + facingBonus;
        if (canBasic && attackNeedsLine && !HasClearLine())
            canBasic = false;
        bool canSkill = false;
        if (skillReach != null)
        {
            if (now >= nextSkillCheck)
                PickSkill(now, dist);
            canSkill = chosenSkill >= 0 && dist <= skillReach[chosenSkill] + targetRadius;
        }
        bool behind = dist > bodyRadius && MathUtil.HorizontalDot(toT, transform.forward) < 0;
        bool blocked = attackNeedsLine ? !HasClearLine() : (targetUnit != null && targetUnit.CurrentAction == ActionEnum.Hit);
        if (behind || blocked)
        {
            canBasic = false;
            canSkill = false;
        }
        if (threatened && timeToHit < attackWindup && margin - 3.0f * timeToHit < 0.2f)
            canBasic = false;

        // Hesitation.
        if (!aiParams.attackAtOnce && (canBasic || canSkill))
        {
            if (attackPhase != AttackPhase.Waiting)
            {
                attackPhase = AttackPhase.Waiting;
                float h = 1.01f - aiParams.aggression;
                attackPhaseUntil = aiParams.alert ? now + Random.Range(0.1f * h, 0.1f * h + 0.1f) : now + Random.Range(0.2f * h, 0.3f * h + 0.2f);
                if (canBasic && canSkill && !(Random.value < aiParams.skillChance))
                {
                    canSkill = false;
                    chosenSkill = -1;
                    nextSkillCheck = attackPhaseUntil + 0.1f;
                }
            }
            bool ready = now >= attackPhaseUntil && now >= nextAttackTime;
            canBasic &= ready;
            canSkill &= ready;
        }
        else
        {
            attackPhase = AttackPhase.None;
        }

        bool acted = false;
        if (canBasic || canSkill)
            acted = Attack(now, bearing, canSkill, attacks);
        if (!acted)
            Approach(now, dist, bearing, threatened, margin);
        FinalTurn(bearing);
    }

    void NoteHit(float now)
    {
        snapFacing = true;
        if (OwnUnit.IsHitRecovering())
            lastReadyTime = now;
    }

    void PickSkill(float now, float dist)
    {
        chosenSkill = -1;
        nextSkillCheck = now + 1.0f;
        if (!(dist <= maxSkillReach + targetRadius + 1.5f) || !(Random.value < aiParams.skillChance))
            return;
        ActionData[] skills = unitData != null ? unitData.Skills : null;
        for (int i = 0; i < skillReach.Length; i++)
        {
            if (!(skillReach[i] + targetRadius >= dist))
                continue;
            if (chosenSkill >= 0 && !(skillReach[i] < skillReach[chosenSkill]))
                continue;
            ActionData skill = skills != null && i < skills.Length ? skills[i] : null;
            if (!OwnUnit.CanPerform(ActionEnum.SkillC, skill, i))
                continue;
            chosenSkill = i;
            nextSkillCheck = now + 2.0f;
        }
    }

    bool Attack(float now, float bearing, bool canSkill, ActionData[] attacks)
    {
        int crowd = 0;
        if (target != null)
        {
            foreach (TargetTracker other in target.GetTrackers())
            {
                if (other == null || ReferenceEquals(other, this) || other.OwnUnit == null)
                    continue;
                ActionEnum a = other.OwnUnit.CurrentAction;
                if (a == ActionEnum.Attack || a == ActionEnum.SkillC)
                    crowd++;
            }
        }
        if (!aiParams.attackAtOnce && crowd > 0 && Random.value * crowd >= aiParams.aggression)
        {
            attackPhase = AttackPhase.Waiting;
            attackPhaseUntil = now + Random.Range(0.5f, 1.0f);
            return false;
        }
        float heading;
        if (snapFacing)
        {
            heading = bearing;
            snapFacing = false;
        }
        else
        {
            heading = Mathf.MoveTowardsAngle(Yaw(), bearing, 360f * Time.deltaTime);
        }
        if (canSkill)
        {
            ActionData[] skills = unitData != null ? unitData.Skills : null;
            ActionData skill = skills != null && chosenSkill < skills.Length ? skills[chosenSkill] : null;
            IUnitBattleData data = unitData as IUnitBattleData;
            ActionEnum a = data != null && data.IsSkillC(chosenSkill) ? ActionEnum.SkillC : ActionEnum.SkillA;
            OwnUnit.SetAction(a, skill, heading, chosenSkill);
            chosenSkill = -1;
            nextSkillCheck = now + 10f / (aiParams.skillChance + 1f);
        }
        else
        {
            OwnUnit.SetAction(ActionEnum.Attack, attacks[0], heading, 0);
        }
        attackPhase = AttackPhase.None;
        nextAttackTime = now + aiParams.attackInterval;
        return true;
    }

    void Approach(float now, float dist, float bearing, bool threatened, float margin)
    {
        Unit unit = OwnUnit;
        if (detouring && evadeAfterDetour && now <= detourUntil && AttackData != null)
        {
            unit.SetAction(ActionEnum.SkillB, AttackData, MathUtil.Yaw(detourPoint - detourStart), 0);
            detouring = false;
            return;
        }
        float speed = MoveSpeed();
        if (speed > 0)
        {
            float limit = unit.CurrentAction == ActionEnum.MoveTo ? attackReach : attackReach + targetRadius;
            bool wantsLine = attackNeedsLine && !HasClearLine();
            if ((dist > limit || wantsLine) && (!threatened || margin > 0.5f))
            {
                Vector3 point;
                if (ApproachStep(target, targetUnit, out point))
                    return;
                MoveToward(point, speed);
                return;
            }
        }
        Face(bearing);
        if (unit.CurrentAction != ActionEnum.Idle)
            unit.SetAction(ActionEnum.Idle);
    }

    void MoveToward(Vector3 point, float speed)
    {
        Vector3 velocity = MathUtil.FlatNormalized(Flat(point - transform.position)) * speed;
        velocity.y = 0;
        OwnUnit.SetAction(ActionEnum.MoveTo, velocity);
        RecordMove(transform.position, velocity * Time.deltaTime);
    }

    void FinalTurn(float bearing)
    {
        ActionEnum a = OwnUnit.CurrentAction;
        if (aiParams.attackTurnSpeed > 0 && (a == ActionEnum.Attack || a == ActionEnum.SkillA))
            SetYaw(Turn(Yaw(), bearing, aiParams.attackTurnSpeed));
    }

    // ---- leader

    void FollowLeader()
    {
        Unit unit = OwnUnit;
        Vector3 toL = leader.transform.position - transform.position;
        float dist = MathUtil.HorizontalMagnitude(toL);
        if (!CanAct())
        {
            if (unit.CurrentAction == ActionEnum.Hit)
                NoteHit(Time.time);
            return;
        }
        float speed = MoveSpeed();
        if (speed > 0)
        {
            float s = unit.CurrentAction == ActionEnum.MoveTo ? 0f : 1.5f;
            if (dist > s + bodyRadius + leaderRadius)
            {
                Vector3 point;
                if (ApproachStep(leader, leader, out point))
                    return;
                float gap = MathUtil.HorizontalDistance(point, transform.position) - bodyRadius - leaderRadius;
                float slow = 0.25f * speed;
                float half = leader.MoveSpeed() * 0.5f;
                if (half > 0 && half < slow)
                    slow = half;
                MoveToward(point, Mathf.Lerp(slow, speed, Mathf.Clamp01((gap - 0.75f) / 0.75f)));
                return;
            }
        }
        Face(MathUtil.Yaw(toL));
        if (unit.CurrentAction != ActionEnum.Idle)
            unit.SetAction(ActionEnum.Idle);
    }

    // ---- attacks on this unit

    public void OnAttacked(IAttacker attacker)
    {
        float now = Time.time;
        Unit unit = OwnUnit;
        if (aiParams.counterChance > 0 && Random.value < aiParams.counterChance && now < lastReadyTime + attackWindup + 0.1f
            && (CanAct() || unit.CurrentAction == ActionEnum.Attack) && unit.CurrentAction != ActionEnum.SkillB && AttackData != null)
        {
            Vector3 d;
            bool known = true;
            if (target != null)
                d = target.GetTransform().position - transform.position;
            else if (attacker != null && attacker.GetTransform() != null)
                d = attacker.GetTransform().position - transform.position;
            else
            {
                d = Vector3.zero;
                known = false;
            }
            if (known)
            {
                float reach = attackReach + 5f;
                if (MathUtil.HorizontalSqrMagnitude(d) <= reach * reach)
                {
                    Vector2 r = Random.insideUnitCircle * (targetRadius + bodyRadius);
                    d.x += r.x;
                    d.z += r.y;
                }
                unit.SetAction(ActionEnum.SkillB, AttackData, MathUtil.Yaw(d), 0);
                unit.SetInvulnerable(0.6f);
            }
        }
        if (attacker != null && attacker.IsTaggedPlayer() && provokerId == 0)
            provokerId = attacker.GetInstanceID();
    }

    public override void OnIncomingAttack(Unit attacker, Vector3 origin, Vector3 direction, float reach, bool flag)
    {
        Unit unit = OwnUnit;
        if (attacker == null || unit == null || !Unit.IsHostile(attacker.Side, unit.Side) || !aiParams.alert)
            return;
        float now = Time.time;
        Vector3 own = transform.position;
        Vector3 rel = own - origin;
        float along = Vector3.Dot(rel, direction);
        float side = rel.z * direction.x - rel.x * direction.z;
        Vector3 perp;
        if (side < 0)
        {
            side = -side;
            perp = new Vector3(direction.z, 0, -direction.x);
        }
        else
        {
            perp = new Vector3(-direction.z, 0, direction.x);
        }
        float t = along / 15.0f + 0.35f;
        float speed = MoveSpeed();
        float margin = speed * t + side - bodyRadius - 0.25f;
        if (!(margin >= 0))
            return;
        float clearance = bodyRadius + 0.25f;
        float chance = Mathf.Lerp(0.4f, 0.8f, Mathf.LerpFraction(2f * clearance, 5f * clearance, margin));
        if (!(Random.value < chance))
            return;
        detouring = true;
        evadeAfterDetour = false;
        if (unit.CurrentAction == ActionEnum.Attack)
        {
            margin = 0;
            if (aiParams.breakOffChance > 0 && Random.value < aiParams.breakOffChance)
            {
                if (unit.QueuedAction != ActionEnum.None)
                    unit.DiscardQueuedState();
                attackPhase = AttackPhase.HeldOff;
                attackPhaseUntil = now + 0.6f;
                evadeAfterDetour = true;
            }
        }
        detourPoint = own + perp * (clearance - 0.5f * side);
        if (target != null)
        {
            Vector3 toT = target.GetTransform().position - own;
            detourPoint += Mathf.Sign(Vector3.Dot(toT, direction)) * (margin * speed / 15f) * direction
                + Mathf.Max(MathUtil.HorizontalDot(toT, perp), 0) * perp;
        }
        detourStart = own;
        detourTargetPos = attacker.transform.position;
        detourComputedAt = now;
        detourUntil = now + t;
    }

    // How far this unit stands outside the attacker's hit area at the hit (negative inside), and
    // the world direction out of it.
    public float MeasureAttackDanger(Unit attacker, ActionData attack, out Vector3 escape)
    {
        Transform at = attacker.transform;
        escape = at.forward;
        ActionEvent area = null;
        if (attack != null && attack.Events != null)
        {
            foreach (ActionEvent e in attack.Events)
            {
                if (e != null && (e.Type == (int)ActionEventType.HitNearest || e.Type == (int)ActionEventType.HitAll))
                {
                    area = e;
                    break;
                }
            }
        }
        if (area == null)
            return float.MaxValue;
        bool ranged;
        float hitTime;
        attack.ComputeReach(out ranged, out hitTime);
        Vector3 q = at.InverseTransformPoint(transform.position) - attacker.RootMotionBetween(hitTime);
        q.y += (HeightOf(OwnUnit) - HeightOf(attacker)) * 0.5f;
        float R = BodyRadiusOf(attacker) + bodyRadius;

        Vector3 h = new Vector3(area.Offset.x, area.Offset.y, area.Offset.z * 0.5f);
        Vector3 c = new Vector3(0, 0, area.Offset.z * 0.5f);
        float wx = Mathf.Max(Mathf.Abs(q.x - c.x) - h.x, 0);
        float wz = Mathf.Max(Mathf.Abs(q.z - c.z) - h.z, 0);
        float box = wz - R;
        Vector3 boxEscape = new Vector3(0, 0, q.z - c.z);
        if (wx - R > box)
        {
            box = wx - R;
            boxEscape = new Vector3(q.x - c.x, 0, 0);
        }
        if (wx > 0 && wz > 0)
        {
            float corner = Mathf.Sqrt(wx * wx + wz * wz) - R;
            if (corner > box)
            {
                box = corner;
                boxEscape = new Vector3(Mathf.MoveTowards(q.x - c.x, 0, h.x), 0, Mathf.MoveTowards(q.z - c.z, 0, h.z));
            }
        }

        float alpha = area.Angles.y;
        float r = area.Angles.z;
        float sector = Mathf.Sqrt(q.x * q.x + q.z * q.z) - r - R;
        Vector3 sectorEscape = new Vector3(q.x, 0, q.z);
        float ca = Mathf.Cos(alpha * 0.01745329f);
        float sa = Mathf.Sin(alpha * 0.01745329f);
        if (alpha >= 90 && alpha < 180)
        {
            float v = -q.z - ca * r - bodyRadius;
            if (v > sector)
            {
                sector = v;
                sectorEscape = new Vector3(0, 0, -1);
            }
        }
        else if (alpha < 90)
        {
            float v1 = q.x * ca - q.z * sa - bodyRadius;
            if (v1 > sector)
            {
                sector = v1;
                sectorEscape = new Vector3(ca, 0, -sa);
            }
            float v2 = -q.x * ca - q.z * sa - bodyRadius;
            if (v2 > sector)
            {
                sector = v2;
                sectorEscape = new Vector3(-ca, 0, -sa);
            }
        }
        float result;
        Vector3 local;
        if (sector <= box)
        {
            result = sector;
            local = sectorEscape;
        }
        else
        {
            result = box;
            local = boxEscape;
        }
        escape = at.TransformDirection(local.normalized);
        return result;
    }

    static float HeightOf(Unit u)
    {
        IUnitDefinition d = u != null ? u.GetUnitDefinition() : null;
        return d != null ? d.Height : 0f;
    }

    // ---- steering

    // Either route following moved the unit (true), or the point to walk toward is given.
    internal bool ApproachStep(IAttacked goal, Unit goalUnit, out Vector3 point)
    {
        bool routeActive = false;
        Vector3 gp = goal.GetTransform().position;
        point = gp;
        PathwayPoint goalPoint = !onPath && WasObstructed() && goalUnit != null ? goalUnit.NearestPathwayPoint() : null;
        if (goalPoint != null && PathwayNetwork.Instance != null)
        {
            StartPath(gp, goalPoint);
            detouring = false;
            routeActive = true;
        }
        else
        {
            ApproachMode mode;
            point = ComputeApproachPoint(goal, out mode);
            if (mode == ApproachMode.Direct && onPath)
            {
                UpdatePath(gp, goalUnit != null ? goalUnit.NearestPathwayPoint() : null);
                routeActive = true;
            }
        }
        if (onPath && !routeActive)
            CancelPath();
        return onPath && FollowPath();
    }

    internal Vector3 ComputeApproachPoint(IAttacked goal, out ApproachMode mode)
    {
        float now = Time.time;
        Vector3 gp = goal.GetTransform().position;
        Vector3 op = transform.position;
        Vector3 toG = gp - op;
        float dist = MathUtil.HorizontalMagnitude(toG);
        bool keep = detouring && MathUtil.HorizontalSqrDistance(gp, detourTargetPos) <= 0.0625f * dist * dist + 4f && now <= detourUntil;
        if (!aiParams.directApproach && now - detourComputedAt > 1.0f && dist > bodyRadius + targetRadius && !keep)
            ComputeDetour(goal, op, gp, toG, dist, now);
        if (!detouring)
        {
            mode = ApproachMode.Direct;
            return gp;
        }
        Vector3 seg = Flat(detourPoint - detourStart);
        float segSq = seg.sqrMagnitude;
        if (MathUtil.HorizontalDot(op - detourStart, seg) < segSq)
        {
            mode = ApproachMode.ToDetour;
            return detourPoint;
        }
        mode = ApproachMode.PastDetour;
        Vector3 p = gp + seg;
        float t = MathUtil.HorizontalDot(p - op, seg);
        if (t < 0 && segSq > 0)
            p -= seg * (t / segSq);
        return p;
    }

    void ComputeDetour(IAttacked goal, Vector3 op, Vector3 gp, Vector3 toG, float dist, float now)
    {
        Vector3 fwd = Flat(toG);
        float fl = fwd.magnitude;
        if (fl > 1e-12f)
            fwd /= fl;
        Vector3 right = new Vector3(fwd.z, 0, -fwd.x);
        Vector3 T = new Vector3(0, 0, dist);
        scratchNearby.Clear();
        scratchPending.Clear();
        try
        {
            foreach (Collider c in Physics.OverlapSphere(op, bodyRadius + 4.0f, Unit.UnitLayers))
            {
                Unit u = Unit.FromCollider(c);
                if (u == null || ReferenceEquals(u, OwnUnit) || ReferenceEquals(u, goal) || (u.character != null && u.character.NotBlocking))
                    continue;
                UnitDisperseData e = new UnitDisperseData();
                e.unit = u;
                e.radius = BodyRadiusOf(u);
                e.clearance = bodyRadius + e.radius - 0.1f;
                e.offset = u.transform.position - op;
                e.distance = MathUtil.HorizontalMagnitude(e.offset);
                e.local = new Vector3(MathUtil.HorizontalDot(e.offset, right), 0, MathUtil.HorizontalDot(e.offset, fwd));
                scratchNearby.Add(e);
            }
            Vector3 rightEnd = T, leftEnd = T;
            float rightLength = dist, leftLength = dist;
            Vector3 rightDir = new Vector3(0, 0, 1), leftDir = new Vector3(0, 0, 1);
            int passes = Mathf.Min(scratchNearby.Count, 4);
            List<UnitDisperseData> current = scratchNearby;
            List<UnitDisperseData> other = scratchPending;
            for (int pass = 0; pass < passes && current.Count > 0; pass++)
            {
                other.Clear();
                foreach (UnitDisperseData e in current)
                {
                    bool touchRight = Touches(e, rightEnd, rightLength, rightDir);
                    bool touchLeft = Touches(e, leftEnd, leftLength, leftDir);
                    if (!touchRight && !touchLeft)
                    {
                        other.Add(e);
                        continue;
                    }
                    float push = e.radius + bodyRadius + 0.1f;
                    Vector3 qr = e.local + new Vector3(push, 0, 0);
                    if (rightEnd.x * qr.z < qr.x * rightEnd.z)
                        TakeEdge(qr, ref rightEnd, ref rightLength, ref rightDir);
                    Vector3 ql = e.local - new Vector3(push, 0, 0);
                    if (ql.x * leftEnd.z < leftEnd.x * ql.z)
                        TakeEdge(ql, ref leftEnd, ref leftLength, ref leftDir);
                }
                List<UnitDisperseData> swap = current;
                current = other;
                other = swap;
                other.Clear();
            }
            float rightWay = rightLength + MathUtil.HorizontalDistance(rightEnd, T);
            float leftWay = leftLength + MathUtil.HorizontalDistance(leftEnd, T);
            Vector3 end = leftWay < rightWay ? leftEnd : rightEnd;
            float length = leftWay < rightWay ? leftLength : rightLength;
            if (end.x != 0 && length > 0)
            {
                detouring = true;
                float k = (length + Random.value) / length;
                detourPoint = op + right * (end.x * k) + fwd * (end.z * k);
                detourUntil = now + 0.5f;
                detourStart = op;
                detourTargetPos = gp;
                evadeAfterDetour = false;
            }
            detourComputedAt = now;
        }
        finally
        {
            scratchNearby.Clear();
            scratchPending.Clear();
        }
    }

    static bool Touches(UnitDisperseData e, Vector3 end, float length, Vector3 direction)
    {
        float s = MathUtil.HorizontalDot(e.local, direction);
        if (s > 0 && s < length && Mathf.Abs(MathUtil.HorizontalCross(e.local, direction)) < e.clearance)
            return true;
        return s >= length && MathUtil.HorizontalSqrDistance(e.local, end) < e.clearance * e.clearance;
    }

    static void TakeEdge(Vector3 q, ref Vector3 end, ref float length, ref Vector3 direction)
    {
        end = q;
        length = MathUtil.HorizontalMagnitude(q);
        direction = length > 0 ? new Vector3(q.x / length, 0, q.z / length) : new Vector3(0, 0, 1);
    }

    public bool HasClearLine()
    {
        if (target == null)
            return true;
        Vector3 op = transform.position;
        Vector3 tp = target.GetTransform().position;
        float touch = bodyRadius + targetRadius;
        if ((tp - op).sqrMagnitude < touch * touch)
            return true;
        if (lineCacheValid)
        {
            if (!lineCacheClear && IsOnCachedLine(op, 1) && IsOnCachedLine(tp, 2))
                return false;
            if (lineCacheClear && IsOnCachedLine(op, 0) && IsOnCachedLine(tp, 0))
                return true;
        }
        Vector3 d = tp - op;
        float distance = d.magnitude;
        RaycastHit hit;
        bool blocked = Physics.SphereCast(op, 0.75f, d / distance, out hit, distance, ObstacleLayers & ~Unit.UnitLayers);
        lineCacheClear = !blocked;
        if (blocked)
            lineHit = hit.point;
        lineFrom = op;
        lineTo = tp;
        lineCacheValid = true;
        return !blocked;
    }

    bool IsOnCachedLine(Vector3 p, int mode)
    {
        Vector3 a = p - lineFrom;
        Vector3 seg = lineTo - lineFrom;
        float t = Vector3.Dot(a, seg);
        float segSq = seg.sqrMagnitude;
        float hitT = lineCacheClear ? 0.5f : Vector3.Dot(lineHit - lineFrom, seg);
        bool inRange;
        if (mode == 0)
            inRange = 0 <= t && t <= segSq;
        else if (mode == 1)
            inRange = 0 <= t && t < hitT;
        else
            inRange = hitT < t && t < segSq;
        return inRange && Vector3.Cross(a, seg).sqrMagnitude <= 0.0625f * segSq;
    }

    internal void RecordMove(Vector3 from, Vector3 delta)
    {
        moveValid = true;
        moveFrom = from;
        moveDelta = delta;
    }

    internal void CommitMoveRecord()
    {
        lastMoveValid = moveValid;
        lastMoveFrom = moveFrom;
        lastMoveDelta = moveDelta;
        moveValid = false;
    }

    public bool WasObstructed()
    {
        if (!lastMoveValid)
            return false;
        Vector3 d = transform.position - lastMoveFrom;
        Vector3 e = lastMoveDelta;
        float eSq = MathUtil.HorizontalSqrMagnitude(e);
        return MathUtil.HorizontalDot(d, e) < 0.9f * eSq || Mathf.Abs(MathUtil.HorizontalCross(d, e)) > 0.05f * eSq;
    }

    // ---- routes

    void StartPath(Vector3 goal, PathwayPoint goalPoint)
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        if (network == null)
            return;
        pathGoalPoint = goalPoint;
        if (pathPoints == null)
            pathPoints = new List<Vector3>(16);
        else
            pathPoints.Clear();
        pathStart = transform.position;
        pathComplete = network.PlanPath(pathPoints, pathStart, goal, OwnUnit.NearestPathwayPoint(), goalPoint);
        pathMinIndex = 0;
        pathIndex = network.FurthestClearIndex(ControllerRadius(), ControllerHeight(), transform.position, pathPoints, pathMinIndex, pathComplete);
        if (pathIndex < pathMinIndex)
        {
            pathComplete = false;
            pathIndex = pathMinIndex;
        }
        pathCheckPos = transform.position;
        onPath = true;
    }

    void UpdatePath(Vector3 goal, PathwayPoint goalPoint)
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        if (pathPoints == null || pathPoints.Count == 0 || network == null)
        {
            StartPath(goal, goalPoint);
            return;
        }
        Vector3 op = transform.position;
        Vector3 last = pathPoints[pathPoints.Count - 1];
        float allowed = 16f + 0.0625f * MathUtil.HorizontalSqrDistance(goal, op);
        if (MathUtil.HorizontalSqrDistance(last, goal) <= allowed && (op - pathCheckPos).sqrMagnitude <= 64f && !WasObstructed())
            return;
        if (goalPoint == pathGoalPoint)
        {
            pathPoints[pathPoints.Count - 1] = goal;
            pathCheckPos = op;
            pathIndex = network.FurthestClearIndex(ControllerRadius(), ControllerHeight(), op, pathPoints, pathMinIndex, true);
            if (pathIndex >= pathMinIndex)
                return;
        }
        StartPath(goal, goalPoint);
    }

    bool FollowPath()
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        if (pathPoints == null || pathPoints.Count == 0 || network == null)
            return false;
        float speed = MoveSpeed();
        float dt = Time.deltaTime;
        float step = speed * dt;
        Vector3 op = transform.position;
        int last = pathPoints.Count - 1;
        pathIndex = Mathf.Clamp(pathIndex, 0, last);
        while (MathUtil.HorizontalDistance(pathPoints[pathIndex], op) < step / 8f)
        {
            if (pathIndex >= last)
            {
                onPath = false;
                return false;
            }
            pathPoints[pathIndex] = op;
            pathMinIndex = pathIndex + 1;
            pathIndex = network.FurthestClearIndex(ControllerRadius(), ControllerHeight(), op, pathPoints, pathMinIndex, false);
            pathCheckPos = op;
            if (pathIndex == last)
                break;
        }
        Vector3 offset = Flat(pathPoints[pathIndex] - op);
        Vector3 velocity;
        if (offset.magnitude < step && dt > 0)
            velocity = offset / dt;
        else
            velocity = MathUtil.FlatNormalized(offset) * speed;
        velocity.y = 0;
        OwnUnit.SetAction(ActionEnum.MoveTo, velocity);
        RecordMove(op, velocity * dt);
        return true;
    }

    void CancelPath()
    {
        onPath = false;
    }

    float ControllerRadius()
    {
        return OwnUnit.controller != null ? OwnUnit.controller.radius : bodyRadius;
    }

    float ControllerHeight()
    {
        return OwnUnit.controller != null ? OwnUnit.controller.height : 2f;
    }
}
