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

    internal const float Unlimited = float.MaxValue;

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
    bool subscribed;

    // The AI's jobs, each made on first use: a copy of the AI gets its own.
    [System.NonSerialized] UnitAITargeting targeting;
    [System.NonSerialized] UnitAIEvasion evasion;
    [System.NonSerialized] UnitAISteering steering;

    public UnitAITargeting Targeting { get { return targeting ?? (targeting = new UnitAITargeting(this)); } }
    public UnitAIEvasion Evasion { get { return evasion ?? (evasion = new UnitAIEvasion(this)); } }
    public UnitAISteering Steering { get { return steering ?? (steering = new UnitAISteering(this)); } }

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

    internal static Vector3 Flat(Vector3 v)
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

    internal float MoveSpeed()
    {
        return OwnUnit != null ? OwnUnit.MoveSpeed() : 0f;
    }

    internal bool CanAct()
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

    // ---- target orders

    internal void TakeUnitTarget(Unit u)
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
        Steering.CancelPath();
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
        Steering.CancelPath();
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
        Steering.CancelPath();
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

    // ---- searches

    internal void AcquireTarget() { Targeting.AcquireTarget(); }
    internal void AcquireTargetNearLeader() { Targeting.AcquireTargetNearLeader(); }
    public bool IsAcceptableTarget(Unit c) { return Targeting.IsAcceptableTarget(c); }
    public bool IsAcceptableTargetNearLeader(Unit c) { return Targeting.IsAcceptableTargetNearLeader(c); }

    // ---- attacks on this unit

    public void OnAttacked(IAttacker attacker) { Evasion.OnAttacked(attacker); }
    public override void OnIncomingAttack(Unit attacker, Vector3 origin, Vector3 direction, float reach, bool flag) { Evasion.OnIncomingAttack(attacker, origin, direction, reach, flag); }
    public float MeasureAttackDanger(Unit attacker, ActionData attack, out Vector3 escape) { return Evasion.MeasureAttackDanger(attacker, attack, out escape); }

    // ---- steering and routes

    internal bool ApproachStep(IAttacked goal, Unit goalUnit, out Vector3 point) { return Steering.ApproachStep(goal, goalUnit, out point); }
    internal Vector3 ComputeApproachPoint(IAttacked goal, out ApproachMode mode) { return Steering.ComputeApproachPoint(goal, out mode); }
    public bool HasClearLine() { return Steering.HasClearLine(); }
    internal void RecordMove(Vector3 from, Vector3 delta) { Steering.RecordMove(from, delta); }
    internal void CommitMoveRecord() { Steering.CommitMoveRecord(); }
    public bool WasObstructed() { return Steering.WasObstructed(); }
}
