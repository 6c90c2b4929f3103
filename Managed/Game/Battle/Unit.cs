using System;
using System.Collections.Generic;
using VornaEngine;

// A combatant on the battle field: it plays one action state at a time with its timed events,
// deals hits and receives them, and tells listeners about kills, damage, attacks and activation.
public class Unit : MonoBehaviour, IAttacker, IAttacked, IUnitDressing, IEquipmentEffectHost
{
    const float PushRest = 0.00001f;
    const float CrossFadeTime = 0.1f;

    public Transform damageNumberPrefab;
    public Transform criticalNumberPrefab;
    public Transform fallEffectPrefab;
    public Transform deathEffectPrefab;
    public Transform[] fallEffectVariants;
    public ActionData ownSkill;

    public CharacterController controller;
    public CharacterBase character;
    public Component thirdComponent;
    public TargetTracker tracker;
    public Component moveEffect;
    public new Animation animation;
    public Transform lastDamageNumber;
    public UnitState runningState;
    public UnitState nextState;
    public UnitState queuedState;
    public UnitState[] statePool;
    public string currentAnimation;
    public Transform[] attachedEffects;
    public Transform stanceEffect;
    public EffectBehaviour weaponEffect;
    public UnitAttackSet attackSet;
    public Transform[] equipment;
    public SkinnedMeshRenderer[] skinnedParts;
    public EquipmentEffect[] slotEffects;
    public List<Unit> group;
    public PathwayPointCache pathwayCache;
    public List<TargetTracker> trackers;
    public List<Renderer> hiddenRenderers = new List<Renderer>();
    public byte modelState;
    public byte startState;
    public bool deactivateAfterStart;
    public bool holdPosition;
    public bool stance;
    public bool stanceLocked;
    public int comboWindow;
    public Vector3 moveInput;
    public float stateAnimLength;
    public float stateElapsed;
    public float frameDelta;
    public float stateStartTime;
    public bool replayAnimation;
    public int loopSoundMode;
    public Vector3 pushVelocity;
    public int Side;
    public bool retaliationOnly;
    public bool protectionActive;
    public int protectedFromId;
    public float sameAttackerUntil;
    public float otherAttackerUntil;
    public bool IsAlive;

    bool restartRunning;
    bool fallEffectWarned;

    public static readonly List<Unit> AllUnits = new List<Unit>();
    public static int UnitLayers;

    public event Action<IAttacked> TargetKilled;
    public event Action<int> DamageDealt;
    public event Action<IAttacker> Attacked;
    public event Action<IAttacker> Damaged;
    public event Action Activated;

    public List<Unit> Group
    {
        get { return group; }
        set { group = value; }
    }

    protected void Awake()
    {
        controller = GetComponent<CharacterController>();
        if (character == null)
            character = GetComponent<CharacterBase>();
        if (thirdComponent == null)
            thirdComponent = GetComponent<Rigidbody>();
        if (tracker == null)
            tracker = GetComponent<TargetTracker>();
        if (moveEffect == null)
            moveEffect = GetComponentInChildren<ParticleEmitter>();
        pathwayCache = new PathwayPointCache();
        statePool = new UnitState[18];
        attachedEffects = new Transform[3];
        equipment = new Transform[5];
        skinnedParts = new SkinnedMeshRenderer[5];
        slotEffects = new EquipmentEffect[5];
        trackers = new List<TargetTracker>();
        modelState = 1;
        // A copy of a started unit is a new unit: it starts and joins the lists itself.
        startState = 0;
    }

    public void Start()
    {
        if (startState != 0)
            return;
        startState = 1;
        if (character != null)
            character.Start();
        if (animation == null)
            animation = GetComponentInChildren<Animation>();
        if (animation != null)
            SetLayerRecursive(animation.transform, gameObject.layer);
        IUnitDefinition definition = GetUnitDefinition();
        if (definition != null && controller != null)
        {
            controller.height = definition.Height;
            controller.radius = 1.0f;
            controller.center = new Vector3(0, definition.Height * 0.5f, 0);
            Projector projector = GetComponent<Projector>();
            if (projector != null)
                projector.orthographicSize = definition.Size;
        }
        if (definition != null)
            attackSet = definition.AttackSet;
        int layer = gameObject.layer;
        UnitLayers |= 1 << layer;
        CombatantRegistry.CombatLayers |= 1 << layer;
        AddToLists();
        SetAlive(true);
        if (tracker != null)
            tracker.OnStart();
        pushVelocity = Vector3.zero;
        SetAction(ActionEnum.Idle);
        startState = 2;
        if (deactivateAfterStart)
            gameObject.SetActiveRecursively(false);
    }

    static void SetLayerRecursive(Transform t, int layer)
    {
        t.gameObject.layer = layer;
        foreach (Transform child in t)
            SetLayerRecursive(child, layer);
    }

    public virtual void SetupModel(ICharacterDefinition definition)
    {
        if (modelState >= 2)
            return;
        IUnitDefinition unitDefinition = definition as IUnitDefinition;
        IModelSource source = definition as IModelSource;
        Transform prefab = source != null ? source.ModelPrefab : null;
        if (animation == null)
            animation = GetComponentInChildren<Animation>();
        if (animation == null && prefab != null)
        {
            Transform model = (Transform)Instantiate(prefab, transform.position, transform.rotation);
            animation = model.GetComponent<Animation>();
            float size = unitDefinition != null ? unitDefinition.Size : 1f;
            if (Mathf.Abs(size - 1f) > float.Epsilon)
                model.localScale = model.localScale * size;
            model.parent = transform;
        }
        if (animation != null)
        {
            SetWrapLoop(ActionEnumInfo.Of(ActionEnum.Idle).animation);
            SetWrapLoop(ActionEnumInfo.Of(ActionEnum.MoveTo).animation);
        }
        modelState = 2;
    }

    void SetWrapLoop(string name)
    {
        AnimationState s = animation[name];
        if (s != null)
            s.wrapMode = WrapMode.Loop;
    }

    protected void OnEnable()
    {
        if (startState < 2)
            return;
        SetAlive(character == null || !character.IsDead);
        if (animation != null && !string.IsNullOrEmpty(currentAnimation))
            animation.Play(currentAnimation);
        replayAnimation = true;
    }

    protected void OnDisable()
    {
        if (startState >= 2)
            SetAlive(false);
    }

    protected void OnDestroy()
    {
        SetAlive(false);
        AllUnits.Remove(this);
        CombatantRegistry.Combatants.Remove(this);
        if (group != null)
            group.Remove(this);
        group = null;
    }

    protected void Update()
    {
        holdPosition = false;
        // The character's own per-frame message runs beside this one.
        if (tracker != null && tracker.enabled)
            tracker.Think();
        float now = Time.time;
        if (protectionActive && now > sameAttackerUntil && now > otherAttackerUntil)
        {
            protectionActive = false;
            protectedFromId = 0;
        }
        Tick();
        // A spawned unit that has lain dead for its settling time leaves its wave, so the wave can clear.
        if (IsDeathSettled())
        {
            SpawnMember member = GetComponent<SpawnMember>();
            if (member != null)
                member.Retire();
        }
    }

    public void Tick()
    {
        float now = Time.time;
        frameDelta = Time.deltaTime;
        stateElapsed += frameDelta;
        stateStartTime = now;

        if (runningState != null && runningState.IsFinished())
        {
            UnitState finished = runningState;
            finished.OnFinished();
            Release(finished);
            if (runningState == finished)
                runningState = null;
            comboWindow = 0;
            if (nextState == null)
                SetAction(ActionEnum.Idle);
        }

        if (nextState != null)
        {
            if (runningState != null && nextState.action == runningState.action && !nextState.RestartsOnRepeat() && !replayAnimation)
            {
                UnitMoveState runningMove = runningState as UnitMoveState;
                UnitMoveState nextMove = nextState as UnitMoveState;
                if (runningMove != null && nextMove != null)
                    runningMove.velocity = nextMove.velocity;
                UnitState dropped = nextState;
                nextState = null;
                Release(dropped);
            }
            else
            {
                if (runningState != null)
                {
                    UnitState old = runningState;
                    old.OnInterrupted();
                    runningState = null;
                    Release(old);
                }
                runningState = nextState;
                nextState = null;
                Enter(now);
            }
        }
        else if (restartRunning && runningState != null)
        {
            Enter(now);
        }
        restartRunning = false;

        if (runningState != null)
            runningState.Tick();

        if (holdPosition)
        {
            pushVelocity = Vector3.zero;
        }
        else if (controller != null && controller.enabled)
        {
            float dt = Time.deltaTime;
            controller.Move(pushVelocity * dt);
            if (controller.isGrounded)
            {
                pushVelocity = Vector3.MoveTowards(pushVelocity, Vector3.zero, 20f * dt);
                pushVelocity.y = Mathf.Max(pushVelocity.y, 0);
            }
            pushVelocity += Physics.gravity * dt;
        }
    }

    void Enter(float now)
    {
        UnitState state = runningState;
        if (stance && state.action != ActionEnum.Idle && state.action != ActionEnum.MoveTo)
            SetStance(false);
        currentAnimation = state.GetAnimationName();
        stateElapsed = 0;
        frameDelta = 0;
        stateStartTime = now;
        comboWindow = 0;
        stateAnimLength = 1.0f;
        if (animation != null && !string.IsNullOrEmpty(currentAnimation))
        {
            if (animation.IsPlaying(currentAnimation))
            {
                animation.Stop(currentAnimation);
                animation.Play(currentAnimation);
            }
            else if (replayAnimation)
            {
                animation.Play(currentAnimation);
            }
            animation.CrossFade(currentAnimation, CrossFadeTime);
            AnimationState s = animation[currentAnimation];
            if (s != null)
                stateAnimLength = s.length;
        }
        replayAnimation = false;
        DiscardQueuedState();
        state.OnEnter();
        PlayActionSound(state.action);
    }

    void PlayActionSound(ActionEnum action)
    {
        if (!GameAssets.SoundEnabled)
            return;
        IUnitDefinition definition = GetUnitDefinition();
        AudioClip[] sounds = definition != null ? definition.ActionSounds : null;
        int i = (int)action;
        if (sounds == null || i >= sounds.Length || sounds[i] == null)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(sounds[i]);
    }

    // The phase animations of Hit and of an action's follow-up: played from the current time on.
    public void PlayPhaseAnimation(string name)
    {
        currentAnimation = name;
        float length = 1.0f;
        if (animation != null)
        {
            animation.Play(name);
            AnimationState s = animation[name];
            if (s != null)
                length = s.length;
        }
        stateAnimLength = stateElapsed + length;
    }

    public bool IsGrounded()
    {
        return controller != null && controller.isGrounded;
    }

    public void SetMoveEffect(bool on)
    {
        Behaviour b = moveEffect as Behaviour;
        ParticleEmitter emitter = moveEffect as ParticleEmitter;
        if (b != null)
            b.enabled = on;
        else if (emitter != null)
            emitter.emit = on;
        else if (moveEffect != null)
            moveEffect.gameObject.active = on;
    }

    // The fall effect, one random variant and, for the dead, the death effect.
    public void SpawnFallEffects(bool withDeathEffect)
    {
        Vector3 p = transform.position;
        Quaternion r = transform.rotation;
        if (fallEffectPrefab != null)
        {
            Instantiate(fallEffectPrefab, p, r);
        }
        else if (!fallEffectWarned)
        {
            fallEffectWarned = true;
            Debug.LogWarning("Unit " + name + ": no fall effect prefab");
        }
        if (fallEffectVariants != null && fallEffectVariants.Length > 0)
        {
            Transform variant = fallEffectVariants[VornaEngine.Random.Range(0, fallEffectVariants.Length)];
            if (variant != null)
                Instantiate(variant, p, r);
        }
        if (withDeathEffect && deathEffectPrefab != null)
            Instantiate(deathEffectPrefab, p, r);
    }

    // ---- action requests

    public void SetAction(ActionEnum a)
    {
        if (a != ActionEnum.Idle && a != ActionEnum.Dead)
        {
            Unhandled(a);
            return;
        }
        Request(a, null, 0, 0, Vector3.zero, null, null, false);
    }

    public void SetAction(ActionEnum a, IAttacker attacker, HitReaction reaction)
    {
        if (a != ActionEnum.Hit)
        {
            Unhandled(a);
            return;
        }
        Request(a, null, 0, 0, Vector3.zero, attacker, reaction, false);
    }

    public void SetAction(ActionEnum a, Vector3 velocity)
    {
        if (a != ActionEnum.MoveTo)
        {
            Unhandled(a);
            return;
        }
        Request(a, null, 0, 0, velocity, null, null, false);
    }

    public void SetAction(ActionEnum a, ActionData data, float heading, int index)
    {
        if (!IsDataAction(a))
        {
            Unhandled(a);
            return;
        }
        Request(a, data, heading, index, Vector3.zero, null, null, false);
    }

    public void QueueAction(ActionEnum a, ActionData data, float heading, int index)
    {
        if (!IsDataAction(a))
        {
            Unhandled(a);
            return;
        }
        if (comboWindow == 2)
        {
            UnitState current = CurrentState;
            if ((current == null || current.IsInterruptible()) && CanPerform(a, data, index))
                SetAction(a, data, heading, index);
            return;
        }
        Request(a, data, heading, index, Vector3.zero, null, null, true);
    }

    static bool IsDataAction(ActionEnum a)
    {
        return a >= ActionEnum.Attack && a <= ActionEnum.SkillC;
    }

    static void Unhandled(ActionEnum a)
    {
        Debug.LogError(UnitTexts.UnhandledAction + (int)a);
    }

    void Request(ActionEnum a, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction, bool queue)
    {
        UnitState current = queue ? queuedState : CurrentState;
        if (current != null && current.action == a)
        {
            Aim(current, data, heading, index, velocity, attacker, reaction);
            if (!queue && current == runningState && nextState == null && current.RestartsOnRepeat())
                restartRunning = true;
            if (a == ActionEnum.SkillA || a == ActionEnum.SkillB)
                current.OnRequested();
            return;
        }
        UnitState state = TakeFromPool(a);
        bool fresh = state == null;
        if (fresh)
            state = Create(a, data, heading, index, velocity, attacker, reaction);
        else
            Aim(state, data, heading, index, velocity, attacker, reaction);
        if (queue)
        {
            if (queuedState != null)
                Release(queuedState);
            queuedState = state;
            return;
        }
        if (nextState != null)
            Release(nextState);
        nextState = state;
        if (a == ActionEnum.SkillA || a == ActionEnum.SkillB)
            state.OnRequested();
    }

    UnitState Create(ActionEnum a, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction)
    {
        switch (a)
        {
            case ActionEnum.Idle: return new UnitIdleState(this);
            case ActionEnum.Dead: return new UnitDeadState(this);
            case ActionEnum.Hit: return new UnitHitState(this, a, attacker, reaction);
            case ActionEnum.MoveTo: return new UnitMoveState(this, a, velocity);
            case ActionEnum.Attack: return new UnitAttackState(this, a, data, heading, index);
            case ActionEnum.SkillA: return new UnitSkillAState(this, a, data, heading, index);
            case ActionEnum.SkillB: return new UnitSkillBState(this, a, data, heading);
            default: return new UnitSkillCState(this, a, ownSkill, data, heading, index);
        }
    }

    void Aim(UnitState state, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction)
    {
        switch (state.action)
        {
            case ActionEnum.Dead:
                ((UnitDeadState)state).Reset();
                break;
            case ActionEnum.MoveTo:
                ((UnitMoveState)state).velocity = velocity;
                break;
            case ActionEnum.Hit:
                ((UnitHitState)state).Aim(attacker, reaction);
                break;
            case ActionEnum.Attack:
            case ActionEnum.SkillA:
                ((UnitActionState)state).Aim(data, heading);
                state.SetIndex(index);
                if (state is UnitSkillAState)
                    ((UnitSkillAState)state).index = index;
                break;
            case ActionEnum.SkillB:
                ((UnitActionState)state).Aim(data, heading);
                break;
            case ActionEnum.SkillC:
                ((UnitSkillCState)state).Aim(ownSkill, data, heading, index);
                break;
        }
    }

    UnitState TakeFromPool(ActionEnum a)
    {
        int slot = 2 * (int)a;
        for (int i = slot; i <= slot + 1; i++)
        {
            UnitState s = statePool[i];
            if (s != null)
            {
                statePool[i] = null;
                return s;
            }
        }
        return null;
    }

    void Release(UnitState state)
    {
        if (state == null)
            return;
        int slot = 2 * (int)state.action;
        // A state already pooled is not pooled twice, so that two requests never share it.
        if (statePool[slot] == state || statePool[slot + 1] == state)
            return;
        state.OnRelease();
        if (statePool[slot] == null)
            statePool[slot] = state;
        else if (statePool[slot + 1] == null)
            statePool[slot + 1] = state;
    }

    public bool CanPerform(ActionEnum a, ActionData data, int index)
    {
        if (a == ActionEnum.SkillA)
            return character != null && character.IsSkillReady(index);
        if (a == ActionEnum.SkillB)
            return character != null && character.IsSkillReady(-1);
        return true;
    }

    public void ApplyQueuedState()
    {
        UnitState queued = queuedState;
        queuedState = null;
        if (queued == null)
            return;
        if (!queued.CanStart())
        {
            Release(queued);
            return;
        }
        // The released running state leaves at once so that it is not interrupted and pooled again.
        UnitState running = runningState;
        runningState = null;
        Release(running);
        if (nextState != null)
            Release(nextState);
        nextState = queued;
        queued.OnRequested();
    }

    public void DiscardQueuedState()
    {
        if (queuedState == null)
            return;
        UnitState q = queuedState;
        queuedState = null;
        Release(q);
    }

    public void SetMoveInput(float x, float y, float z)
    {
        moveInput = new Vector3(x, y, z);
    }

    public void DeactivateAfterStart()
    {
        deactivateAfterStart = true;
    }

    // ---- hits

    public void DealHit(IAttacked target, HitStats hitStats, ActionData data, ActionEvent e)
    {
        if (!target.CanBeHitBy(this, Side))
            return;
        if (target.NotifyAttacked(this) && !target.CanBeHitBy(this, Side))
            return;
        if (hitStats == null && character != null)
            hitStats = character.ComputeHitStats(e.DamageKind);
        ICharacter targetCharacter = target.GetCharacter();
        if (e.StatusEffect != null && targetCharacter != null)
            targetCharacter.AddEffect(e.StatusEffect, true);
        int result = 0;
        if (e.DamageKind != 0 && targetCharacter != null)
            result = targetCharacter.TakeHit(this, e.DamageKind, hitStats, e.ParamA, e.ParamB, e.ParamC);
        int amount = result & 0xFFFFFF;
        bool killed = (result & CharacterBase.LifeChangedBit) != 0;
        if (!IsBlocked(result))
        {
            HitReaction reaction = null;
            if (!killed && e.Reactions != null)
                reaction = e.Reactions.Select(targetCharacter != null ? targetCharacter.GetStaggerResist() : 0);
            target.ReceiveHit(this, result, reaction);
            Transform tt = target.GetTransform();
            Vector3 direction = tt.position - transform.position;
            if (e.Push != Vector3.zero)
                target.Push(PushVector(e.Push, direction));
            if (e.Effect != null)
                SpawnHitEffect(target, tt, direction, e.Effect);
        }
        if (amount != 0)
            RaiseDamageDealt(amount);
        if (killed)
            RaiseTargetKilled(target);
    }

    public static bool IsBlocked(int result)
    {
        return result != 0 && (result & 0xFFFFFF) == 0;
    }

    void SpawnHitEffect(IAttacked target, Transform tt, Vector3 direction, Transform prefab)
    {
        IUnitDefinition definition = GetUnitDefinition();
        float height = definition != null ? definition.Height : 0f;
        Vector3 from = transform.TransformPoint(new Vector3(0, height * 0.5f, 0));
        Vector3 p = target.ClosestPointTo(from);
        Vector3 centre = tt.position;
        float d = MathUtil.HorizontalDistance(p, centre);
        if (d > 0)
        {
            float step = Mathf.Min(d, 0.5f);
            p.x += (centre.x - p.x) / d * step;
            p.z += (centre.z - p.z) / d * step;
        }
        float yaw = MathUtil.YawOrDefault(direction, transform.eulerAngles.y, 0.00001f);
        Instantiate(prefab, p, MathUtil.QuaternionFromAngle(yaw));
    }

    public Vector3 PushVector(Vector3 push, Vector3 direction)
    {
        direction.y = 0;
        if (direction.sqrMagnitude < 0.000001f)
            direction = MathUtil.DirectionFromYaw(transform.eulerAngles.y);
        else
            direction = direction.normalized;
        Vector3 up = new Vector3(0, 1, 0);
        Vector3 right = Vector3.Cross(up, direction);
        return right * push.x + up * push.y + direction * push.z;
    }

    public void Push(Vector3 v)
    {
        Rigidbody body = GetComponent<Rigidbody>();
        float mass = body != null ? body.mass : 1f;
        Vector3 dv = v / mass;
        float speed = pushVelocity.magnitude;
        if (speed <= PushRest)
        {
            pushVelocity = dv;
            return;
        }
        Vector3 dir = pushVelocity / speed;
        float along = Vector3.Dot(dv, dir);
        Vector3 side = dv - dir * along;
        if (along > 0)
            pushVelocity = dir * Mathf.Max(along, speed) + side;
        else
            pushVelocity += dv;
    }

    public void ReceiveHit(IAttacker attacker, int result, HitReaction reaction)
    {
        int amount = result & 0xFFFFFF;
        if (amount > 0 && damageNumberPrefab != null)
            ShowDamageNumber(amount, (result & CharacterBase.CriticalBit) != 0);
        if (reaction != null)
        {
            UnitHitState hit = runningState as UnitHitState;
            bool keep = hit != null && hit.reaction != null
                && (hit.reaction.Priority > reaction.Priority
                    || (hit.reaction.Priority == reaction.Priority && stateElapsed < hit.reaction.ReplaceTime));
            if (!keep)
                SetAction(ActionEnum.Hit, attacker, reaction);
            RememberAttacker(attacker, reaction);
        }
        Raise(Damaged, attacker);
    }

    void ShowDamageNumber(int amount, bool critical)
    {
        if (lastDamageNumber != null)
            Destroy(lastDamageNumber.gameObject, 0.03f);
        Transform prefab = critical && criticalNumberPrefab != null ? criticalNumberPrefab : damageNumberPrefab;
        Transform number = (Transform)Instantiate(prefab, transform.position + prefab.localPosition, transform.rotation);
        number.parent = transform;
        TextMesh text = number.GetComponent<TextMesh>();
        if (text != null)
            text.text = amount.ToString(System.Globalization.CultureInfo.InvariantCulture);
        Animation numberAnimation = number.GetComponent<Animation>();
        if (numberAnimation != null)
        {
            AnimationState criticalState = numberAnimation[UnitTexts.CriticalClip];
            if (critical && prefab == damageNumberPrefab && criticalState != null)
            {
                numberAnimation.Play(UnitTexts.CriticalClip);
                Destroy(number.gameObject, criticalState.length);
            }
            if (numberAnimation.clip != null)
                Destroy(number.gameObject, numberAnimation.clip.length);
        }
        lastDamageNumber = number;
    }

    public void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e)
    {
        if (character == null)
            return;
        int result = character.Heal(attacker, e.ParamA, e.ParamB, e.ParamC != 0, true);
        if ((result & CharacterBase.LifeChangedBit) != 0)
            Activate();
        if ((result & 0xFFFFFF) != 0 && e.Effect != null)
        {
            Transform fx = (Transform)Instantiate(e.Effect, transform.position, transform.rotation);
            fx.parent = transform;
        }
    }

    public bool CanBeHitBy(IAttacker attacker, int side)
    {
        if (protectionActive)
        {
            float now = Time.time;
            bool same = attacker != null && attacker.GetInstanceID() == protectedFromId;
            if (now < (same ? sameAttackerUntil : otherAttackerUntil))
                return false;
        }
        return runningState == null || runningState.CanBeHit();
    }

    public bool NotifyAttacked(IAttacker attacker)
    {
        if (Attacked == null)
            return false;
        Raise(Attacked, attacker);
        return true;
    }

    void RememberAttacker(IAttacker attacker, HitReaction reaction)
    {
        if (!IsTaggedPlayer() || attacker == null || !(reaction.SameAttackerTime > 0 || reaction.OtherAttackerTime > 0))
            return;
        float now = Time.time;
        if (!protectionActive || sameAttackerUntil < now + reaction.SameAttackerTime)
        {
            protectedFromId = attacker.GetInstanceID();
            sameAttackerUntil = now + reaction.SameAttackerTime;
        }
        if (!protectionActive || otherAttackerUntil < now + reaction.OtherAttackerTime)
            otherAttackerUntil = now + reaction.OtherAttackerTime;
        protectionActive = true;
    }

    public void SetInvulnerable(float seconds)
    {
        float now = Time.time;
        if (!protectionActive || sameAttackerUntil < now + seconds)
        {
            protectedFromId = 0;
            sameAttackerUntil = now + seconds;
        }
        if (!protectionActive || otherAttackerUntil < now + seconds)
            otherAttackerUntil = now + seconds;
        protectionActive = true;
    }

    // ---- life

    public void OnCharacterDied()
    {
        Die(null);
    }

    public void OnCharacterDied(IAttacker killer)
    {
        Die(killer);
    }

    public void Die(IAttacker killer)
    {
        SetAction(ActionEnum.Dead);
        protectionActive = false;
        protectedFromId = 0;
        SetAlive(false);
        AllUnits.Remove(this);
        CombatantRegistry.Combatants.Remove(this);
        if (tracker != null)
            tracker.enabled = false;
        Raise(Damaged, killer);
    }

    // Back into the registers at the start of a life or after a revival.
    public void Activate()
    {
        SetAction(ActionEnum.Idle);
        AddToLists();
        SetAlive(gameObject.active && enabled && !(character != null && character.IsDead));
        if (controller != null)
            controller.enabled = true;
        if (tracker != null)
            tracker.enabled = true;
        Action handlers = Activated;
        if (handlers != null)
        {
            foreach (Action h in handlers.GetInvocationList())
            {
                try
                {
                    h();
                }
                catch (Exception ex)
                {
                    Debug.LogError("Unit " + name + ": a listener failed: " + ex);
                }
            }
        }
    }

    void AddToLists()
    {
        if (!AllUnits.Contains(this))
            AllUnits.Add(this);
        if (!CombatantRegistry.Combatants.Contains(this))
            CombatantRegistry.Combatants.Add(this);
    }

    public void SetAlive(bool v)
    {
        if (!v && trackers != null && trackers.Count > 0)
        {
            TargetTracker[] told = trackers.ToArray();
            trackers.Clear();
            foreach (TargetTracker t in told)
                if (t != null)
                    t.OnTargetCleared();
        }
        IsAlive = v;
    }

    // A faulty listener is logged and does not stop the unit.
    static void Raise<T>(Action<T> handlers, T argument)
    {
        if (handlers == null)
            return;
        foreach (Action<T> h in handlers.GetInvocationList())
        {
            try
            {
                h(argument);
            }
            catch (Exception ex)
            {
                Debug.LogError("Unit: a listener failed: " + ex);
            }
        }
    }

    public void RaiseDamageDealt(int amount)
    {
        Raise(DamageDealt, amount);
    }

    public void RaiseTargetKilled(IAttacked target)
    {
        Raise(TargetKilled, target);
    }

    // ---- looks

    public void SetStance(bool v)
    {
        if (stance == v)
            return;
        stance = v;
        SetWeaponVisible(!v);
        if (!v && stanceEffect != null)
        {
            Destroy(stanceEffect.gameObject, 0.1f);
            stanceEffect = null;
        }
    }

    public void SetRenderersHidden(bool hide)
    {
        SurfaceContactEffect contact = GetComponent<SurfaceContactEffect>();
        Renderer contactRenderer = contact != null && contact.Effect != null ? contact.Effect.GetComponent<Renderer>() : null;
        if (hide)
        {
            if (animation != null)
            {
                foreach (Component c in animation.GetComponentsInChildren(typeof(Renderer)))
                {
                    Renderer r = (Renderer)c;
                    if (r.enabled)
                    {
                        r.enabled = false;
                        hiddenRenderers.Add(r);
                    }
                }
            }
            if (contact != null)
                contact.enabled = false;
            if (contactRenderer != null)
                contactRenderer.enabled = false;
            return;
        }
        foreach (Renderer r in hiddenRenderers)
            if (r != null)
                r.enabled = true;
        if (contact != null)
            contact.enabled = true;
        if (contactRenderer != null)
            contactRenderer.enabled = true;
        hiddenRenderers.Clear();
    }

    public void ClearAttachedEffects()
    {
        if (weaponEffect != null)
        {
            weaponEffect.Stop();
            weaponEffect.HighlightOff(0);
        }
        for (int i = 0; i < attachedEffects.Length; i++)
        {
            Transform fx = attachedEffects[i];
            attachedEffects[i] = null;
            if (fx == null)
                continue;
            ParticleEmitter emitter = fx.GetComponent<ParticleEmitter>();
            if (emitter != null)
                emitter.emit = false;
            else
                Destroy(fx.gameObject);
        }
        if (loopSoundMode == 2)
        {
            AudioSource source = GetComponent<AudioSource>();
            if (source != null)
            {
                source.Stop();
                loopSoundMode = 0;
            }
        }
    }

    public void SetWeaponVisible(bool shown)
    {
        if (weaponEffect == null)
            return;
        if (shown)
            weaponEffect.Show(0);
        else
            weaponEffect.Hide(0);
    }

    // Replaces the weapon effect and takes the attack set of the new weapon's kind. A two-part
    // weapon of kind 13 is worn as its second part alone unless an attack set allows both parts.
    public void EquipWeapon(EffectBehaviour prefab, Transform firstExtra, int paletteIndex, Transform secondExtra, EffectParams options)
    {
        if (weaponEffect != null)
        {
            weaponEffect.HighlightOff(0);
            Destroy(weaponEffect.gameObject);
            weaponEffect = null;
        }
        if (prefab == null)
            return;
        UnitAttackSet[] sets = AttackSets();
        UnitTwinEffect twin = prefab as UnitTwinEffect;
        if (prefab.WeaponKind == 13 && twin != null && twin.SecondPrefab != null && !AllowsBothParts(sets))
        {
            prefab = twin.SecondPrefab;
            if (secondExtra != null)
                firstExtra = secondExtra;
            secondExtra = null;
        }
        int kind = prefab.WeaponKind;
        attackSet = sets != null ? FindAttackSet(sets, kind) : DefinitionAttackSet();
        Transform model = animation != null ? animation.transform : null;
        if (kind == 0 || model == null)
            return;
        EffectBehaviour instance = Instantiate(prefab) as EffectBehaviour;
        if (instance == null)
            return;
        weaponEffect = instance;
        if (!instance.Attach(model, firstExtra, paletteIndex, secondExtra, options))
        {
            Destroy(instance.gameObject);
            weaponEffect = null;
        }
    }

    UnitAttackSet[] AttackSets()
    {
        IUnitAttackSets sets = character != null ? character.GetDefinition() as IUnitAttackSets : null;
        return sets != null ? sets.AttackSets : null;
    }

    UnitAttackSet DefinitionAttackSet()
    {
        IUnitDefinition definition = GetUnitDefinition();
        return definition != null ? definition.AttackSet : null;
    }

    static bool AllowsBothParts(UnitAttackSet[] sets)
    {
        if (sets == null)
            return false;
        foreach (UnitAttackSet set in sets)
        {
            if (set == null)
                continue;
            int k = set.Kind;
            if (k == 7 || k == 9 || k == 11 || k == 13 || k == 15)
                return true;
        }
        return false;
    }

    // The first set of the kind; for kinds 12 and 13 failing that, the first of the general class.
    public static UnitAttackSet FindAttackSet(UnitAttackSet[] sets, int kind)
    {
        foreach (UnitAttackSet set in sets)
            if (set != null && set.Kind == kind)
                return set;
        if (kind != 12 && kind != 13)
            return null;
        foreach (UnitAttackSet set in sets)
            if (set != null && DataTable.KindToIndex(set.Kind) == 1)
                return set;
        return null;
    }

    public void AttachEquipment(int slot, Transform prefab, string boneName)
    {
        if (slot < 0 || slot >= equipment.Length)
            return;
        if (equipment[slot] != null)
            Destroy(equipment[slot].gameObject);
        equipment[slot] = null;
        if (prefab == null)
            return;
        Transform bone = FindBone(boneName);
        Transform instance = (Transform)Instantiate(prefab);
        instance.parent = bone;
        instance.localPosition = prefab.localPosition;
        instance.localRotation = prefab.localRotation;
        instance.localScale = prefab.localScale;
        equipment[slot] = instance;
    }

    // ---- dressing by the character

    void IUnitDressing.AttachWeapon(EffectBehaviour weapon, Transform rightHand, int variant, Transform leftHand, WeaponAttachment anchor)
    {
        EffectParams options = null;
        if (anchor != null)
        {
            options = new EffectParams();
            options.Offset = anchor.offset;
        }
        EquipWeapon(weapon, rightHand, variant, leftHand, options);
    }

    // A skinned part joins the model and follows the model's bones of the same names.
    void IUnitDressing.AttachSkinnedPart(SkinnedMeshRenderer part, int attachPoint)
    {
        if (attachPoint < 0 || attachPoint >= skinnedParts.Length)
            return;
        if (skinnedParts[attachPoint] != null)
            Destroy(skinnedParts[attachPoint].gameObject);
        skinnedParts[attachPoint] = null;
        Transform model = animation != null ? animation.transform : null;
        if (part == null || model == null)
            return;
        SkinnedMeshRenderer instance = Instantiate(part) as SkinnedMeshRenderer;
        if (instance == null)
            return;
        instance.transform.parent = model;
        instance.transform.localPosition = part.transform.localPosition;
        instance.transform.localRotation = part.transform.localRotation;
        instance.transform.localScale = part.transform.localScale;
        Transform[] templates = part.bones;
        if (templates != null && templates.Length > 0)
            instance.bones = FindBones(templates, model);
        SetLayerRecursive(instance.transform, gameObject.layer);
        skinnedParts[attachPoint] = instance;
    }

    void IUnitDressing.AttachToSlot(Transform part, int slot, string boneName)
    {
        AttachEquipment(slot, part, boneName);
    }

    bool IUnitDressing.HasSlotEffect(int slot)
    {
        return slot >= 0 && slot < slotEffects.Length && slotEffects[slot] != null;
    }

    void IUnitDressing.CreateSlotEffect(int slot, GameObject prefab)
    {
        if (slot >= 0 && slot < slotEffects.Length && slotEffects[slot] == null)
            slotEffects[slot] = new EquipmentEffect();
    }

    // The first slot's glows take the first place, every other slot's the second.
    void IUnitDressing.StartSlotEffect(int slot, InvItemData item)
    {
        if (slot < 0 || slot >= slotEffects.Length || slotEffects[slot] == null || item == null)
            return;
        if (slot == 0)
            slotEffects[slot].Attach(item, this);
        else
            slotEffects[slot].AttachSecond(item, this);
    }

    void IUnitDressing.StopSlotEffect(int slot)
    {
        if (slot >= 0 && slot < slotEffects.Length && slotEffects[slot] != null)
            slotEffects[slot].Release();
    }

    // The first grandchild of the unit with the attach point's name.
    public Transform FindAttachPoint()
    {
        foreach (Transform child in transform)
            foreach (Transform grandchild in child)
                if (grandchild.name == UnitTexts.AttachPoint)
                    return grandchild;
        return null;
    }

    public Transform FindDescendant(Transform root, string name)
    {
        if (root == null)
            return null;
        if (root.name == name)
            return root;
        return FindChildRecursive(root, name);
    }

    // Place 0 is the weapon's first part (or the whole one-part weapon), place 1 its second part.
    EffectBehaviour EquipmentPart(int place)
    {
        UnitTwinEffect twin = weaponEffect as UnitTwinEffect;
        if (twin != null)
            return place == 0 ? (EffectBehaviour)twin.First : place == 1 ? twin.Second : null;
        return place == 0 ? weaponEffect : null;
    }

    public bool HasEquipmentPart(int place)
    {
        return EquipmentPart(place) != null;
    }

    public Transform[] GetLevelObjects(int place)
    {
        EquipmentPartObjects objects = PartObjects(place);
        return objects != null ? objects.levelObjects : null;
    }

    public Transform[] GetSlotObjects(int place)
    {
        EquipmentPartObjects objects = PartObjects(place);
        return objects != null ? objects.slotObjects : null;
    }

    EquipmentPartObjects PartObjects(int place)
    {
        EffectBehaviour part = EquipmentPart(place);
        return part != null ? part.GetComponentInChildren<EquipmentPartObjects>() : null;
    }

    Transform FindBone(string boneName)
    {
        Transform bone = FindChild(transform, boneName);
        if (bone == null)
            bone = FindChildRecursive(transform, boneName);
        return bone != null ? bone : transform;
    }

    // The bone of an event's bone index: the unit itself for 0 and below or a missing bone.
    public Transform BoneOf(int index)
    {
        if (index <= 0)
            return transform;
        return FindBone(UnitTexts.BoneNames[index]);
    }

    public Transform[] FindBones(Transform[] templates, Transform root)
    {
        Transform[] bones = new Transform[templates.Length];
        for (int i = 0; i < templates.Length; i++)
            bones[i] = templates[i] != null ? FindChildRecursive(root, templates[i].name) : null;
        return bones;
    }

    // ---- queries

    public UnitState CurrentState
    {
        get { return nextState ?? runningState; }
    }

    public ActionEnum CurrentAction
    {
        get { UnitState s = CurrentState; return s != null ? s.action : ActionEnum.None; }
    }

    public ActionEnum QueuedAction
    {
        get { return queuedState != null ? queuedState.action : ActionEnum.None; }
    }

    public bool IsCurrentInterruptible()
    {
        UnitState s = CurrentState;
        return s == null || s.IsInterruptible();
    }

    public bool IsComboWindowOpen()
    {
        return comboWindow != 0;
    }

    public int CurrentIndex()
    {
        return runningState != null ? runningState.GetIndex() : -1;
    }

    public ActionEvent UpcomingHitEvent()
    {
        UnitAttackState attack = runningState as UnitAttackState;
        return attack != null ? attack.nextHitEvent : null;
    }

    public bool IsHitRecovering()
    {
        return nextState == null && runningState != null && runningState.action == ActionEnum.Hit
            && !runningState.IsFinished() && runningState.IsSettled();
    }

    public bool IsDeathSettled()
    {
        return nextState == null && runningState != null && runningState.action == ActionEnum.Dead && runningState.IsSettled();
    }

    public float StateRemaining(float t)
    {
        return t - (stateElapsed + Time.time - stateStartTime);
    }

    public float MoveSpeed()
    {
        float speed = character != null ? character.GetMoveSpeed() * 0.25f : 0f;
        return speed + (stance ? 5f : 0f);
    }

    public Vector3 MoveVelocity()
    {
        UnitMoveState move = CurrentState as UnitMoveState;
        return move != null ? move.velocity : Vector3.zero;
    }

    public ActionData CurrentActionData()
    {
        UnitActionState s = runningState as UnitActionState;
        return s != null ? s.data : null;
    }

    public bool IsStarted()
    {
        return startState >= 2;
    }

    public float WeaponReach(out bool ranged, out float hitTime)
    {
        ranged = false;
        hitTime = 0;
        ActionData first = attackSet != null && attackSet.Attacks != null && attackSet.Attacks.Length > 0 ? attackSet.Attacks[0] : null;
        return first != null ? first.ComputeReach(out ranged, out hitTime) : 0f;
    }

    public float WeaponReach()
    {
        bool ranged;
        float hitTime;
        return WeaponReach(out ranged, out hitTime);
    }

    public PathwayPoint NearestPathwayPoint()
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        return network != null ? network.FindNearestPoint(transform.position, pathwayCache) : null;
    }

    public Vector3 RootMotionBetween(float t)
    {
        UnitAttackState attack = runningState as UnitAttackState;
        if (attack == null || attack.data == null || !attack.data.RootMotion)
            return Vector3.zero;
        return attack.data.MotionBetween(stateElapsed, t);
    }

    // Where the root motion of a running Attack leaves the unit at the end of its main and follow-up
    // animations, and how long until then; the unit's position without such an attack.
    public Vector3 PredictActionEnd(out float remaining)
    {
        remaining = 0;
        UnitAttackState attack = runningState as UnitAttackState;
        ActionData data = attack != null ? attack.data : null;
        if (data == null || !data.RootMotion)
            return transform.position;
        float end = ClipLength(data.Animation) + ClipLength(data.FollowUpAnimation);
        remaining = Mathf.Max(end - stateElapsed, 0);
        return transform.position + transform.TransformDirection(data.MotionBetween(stateElapsed, end));
    }

    float ClipLength(string name)
    {
        if (animation == null || string.IsNullOrEmpty(name))
            return 0;
        AnimationState s = animation[name];
        return s != null ? s.length : 0;
    }

    public IUnitDefinition GetUnitDefinition()
    {
        return character != null ? character.GetDefinition() as IUnitDefinition : null;
    }

    public static Unit FromCollider(Collider collider)
    {
        return collider != null ? collider.gameObject.GetComponent<Unit>() : null;
    }

    public static bool IsHostile(int a, int b)
    {
        return ((a ^ b) & ~1) != 0;
    }

    public bool IsSameObject(IAttacked other)
    {
        return ReferenceEquals(this, other);
    }

    public static Transform FindChild(Transform parent, string name)
    {
        return parent != null ? parent.Find(name) : null;
    }

    public static Transform FindChildRecursive(Transform root, string name)
    {
        if (root == null)
            return null;
        foreach (Transform child in root)
        {
            if (child.name == name)
                return child;
            Transform found = FindChildRecursive(child, name);
            if (found != null)
                return found;
        }
        return null;
    }

    // ---- action events

    // Fires the events whose time lies in [from, to], in array order; returns the next event time.
    public float ProcessActionEvents(ActionData data, float from, float to)
    {
        float next = UnitActionState.NoEvent;
        if (data == null || data.Events == null)
            return next;
        foreach (ActionEvent e in data.Events)
        {
            if (e == null || e.Time < from)
                continue;
            if (e.Time > to)
            {
                next = Mathf.Min(next, e.Time);
                continue;
            }
            RunEvent(data, e);
        }
        return next;
    }

    void RunEvent(ActionData data, ActionEvent e)
    {
        switch ((ActionEventType)e.Type)
        {
            case ActionEventType.HitNearest:
            {
                IAttacked t = FindNearestTargetInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation);
                if (t != null)
                    DealHit(t, null, data, e);
                break;
            }
            case ActionEventType.HitAll:
            {
                HitStats stats = null;
                foreach (IAttacked t in FindTargetsInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation))
                {
                    if (stats == null && character != null)
                        stats = character.ComputeHitStats(e.DamageKind);
                    DealHit(t, stats, data, e);
                }
                break;
            }
            case ActionEventType.WeaponHighlightOn:
                if (weaponEffect != null)
                    weaponEffect.HighlightOn(e.ParamA);
                break;
            case ActionEventType.WeaponHighlightOff:
                if (weaponEffect != null)
                    weaponEffect.HighlightOff(e.ParamA);
                break;
            case ActionEventType.LaunchProjectile:
                LaunchProjectile(data, e);
                break;
            case ActionEventType.SpawnEffect:
                SpawnAtPose(e, transform);
                break;
            case ActionEventType.AllowInterrupt:
                if (runningState != null)
                    runningState.SetInterruptible(true);
                break;
            case ActionEventType.ForbidInterrupt:
                if (runningState != null)
                    runningState.SetInterruptible(false);
                break;
            case ActionEventType.OpenCombo:
                comboWindow = 1;
                break;
            case ActionEventType.CloseCombo:
                comboWindow = 0;
                break;
            case ActionEventType.ComboCutIn:
            case ActionEventType.ComboEnd:
                if ((nextState == null || nextState.IsInterruptible()) && (comboWindow == 0 || comboWindow == 1) && queuedState != null)
                    ApplyQueuedState();
                comboWindow = e.Type == (int)ActionEventType.ComboCutIn ? 2 : 0;
                break;
            case ActionEventType.HealNearest:
            case ActionEventType.AddStatusNearest:
            case ActionEventType.DispelNearest:
            {
                IAttacked t = FindNearestTargetInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation);
                if (t != null)
                    ApplySupport(t, data, e);
                break;
            }
            case ActionEventType.HealAll:
            case ActionEventType.AddStatusAll:
            case ActionEventType.DispelAll:
                foreach (IAttacked t in FindTargetsInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation))
                    ApplySupport(t, data, e);
                break;
            case ActionEventType.Invulnerable:
                SetInvulnerable(e.ParamC * 0.001f);
                break;
            case ActionEventType.PlayerInvulnerable:
                if (IsTaggedPlayer())
                    SetInvulnerable(e.ParamC * 0.001f);
                break;
            case ActionEventType.AttachEffect:
                AttachEffect(e);
                break;
            case ActionEventType.ReleaseEffect:
            case ActionEventType.ReleaseProjectile:
                ReleaseSlot(e);
                break;
            case ActionEventType.AttachProjectile:
                AttachProjectile(data, e);
                break;
            case ActionEventType.PlaySound:
            {
                AudioSource source = GetComponent<AudioSource>();
                if (GameAssets.SoundEnabled && e.Clip != null && source != null)
                    source.PlayOneShot(e.Clip, (100 + e.ParamA) * 0.01f);
                break;
            }
            case ActionEventType.StartLoopSound:
            {
                AudioSource source = GetComponent<AudioSource>();
                if (source == null)
                    break;
                source.Stop();
                source.clip = e.Clip;
                source.volume = (100 + e.ParamA) * 0.01f;
                if (GameAssets.SoundEnabled)
                    source.Play();
                loopSoundMode = 2;
                break;
            }
            case ActionEventType.StopLoopSound:
            {
                AudioSource source = GetComponent<AudioSource>();
                if (source == null)
                    break;
                source.Stop();
                loopSoundMode = 0;
                break;
            }
            case ActionEventType.WarnLine:
                WarnLine(e);
                break;
            case ActionEventType.PlayerCueA:
                if (IsTaggedPlayer() && tracker != null)
                    tracker.OnActionCueA();
                break;
            case ActionEventType.PlayerCueB:
                if (IsTaggedPlayer() && tracker != null)
                    tracker.OnActionCueB();
                break;
            case ActionEventType.PlayerCueC:
                if (IsTaggedPlayer() && tracker != null)
                    tracker.OnActionCueC();
                break;
            case ActionEventType.EnterStance:
                if (IsTaggedPlayer())
                    EnterStance(e);
                break;
            case ActionEventType.ShowWeapon:
                SetWeaponVisible(e.ParamA > 0);
                break;
            case ActionEventType.SelfDestruct:
                if (!IsTaggedPlayer() && character != null)
                    character.Die(null);
                break;
            case ActionEventType.SpawnDelayedHit:
            {
                Transform fx = SpawnAtPose(e, transform);
                DelayedAreaHit delayed = fx != null ? fx.GetComponent<DelayedAreaHit>() : null;
                if (delayed != null)
                    delayed.Bind(this, data);
                break;
            }
            case ActionEventType.HideModel:
                SetRenderersHidden(true);
                break;
            case ActionEventType.ShowModel:
                SetRenderersHidden(false);
                break;
        }
    }

    void ApplySupport(IAttacked t, ActionData data, ActionEvent e)
    {
        int type = e.Type;
        if (type == (int)ActionEventType.HealNearest || type == (int)ActionEventType.HealAll)
        {
            t.ReceiveEffect(this, data, e);
            return;
        }
        ICharacter c = t.GetCharacter();
        if (c == null)
            return;
        if (type == (int)ActionEventType.AddStatusNearest || type == (int)ActionEventType.AddStatusAll)
        {
            if (e.StatusEffect != null)
                c.AddEffect(e.StatusEffect, true);
        }
        else
        {
            c.RemoveEffects(e.ParamA, e.ParamB, true);
        }
    }

    static bool BadEvent(ActionEvent e, string what)
    {
        Debug.Log("Unit: event of type " + e.Type + " at " + e.Time.ToString(System.Globalization.CultureInfo.InvariantCulture) + " skipped: " + what);
        return true;
    }

    bool BadSlot(ActionEvent e)
    {
        return (e.ParamA < 0 || e.ParamA > 2) && BadEvent(e, "slot " + e.ParamA);
    }

    static bool BadBone(ActionEvent e)
    {
        return e.ParamB > 4 && BadEvent(e, "bone " + e.ParamB);
    }

    static ActionEvent ProjectileHit(ActionData data, ActionEvent e, int index)
    {
        if (data.ProjectileHits == null || index < 0 || index >= data.ProjectileHits.Length)
        {
            BadEvent(e, "projectile hit " + index);
            return null;
        }
        return data.ProjectileHits[index];
    }

    Vector3 PosePosition(ActionEvent e, Transform frame)
    {
        Vector3 own = e.Effect != null ? e.Effect.localPosition : Vector3.zero;
        return frame.TransformPoint(e.Offset + own);
    }

    Quaternion ProjectileRotation(ActionEvent e, Transform frame)
    {
        return frame.rotation * Quaternion.Euler(e.Angles);
    }

    Transform SpawnAtPose(ActionEvent e, Transform frame)
    {
        if (e.Effect == null)
            return null;
        Quaternion rotation = ProjectileRotation(e, frame) * e.Effect.localRotation;
        return Instantiate(e.Effect, PosePosition(e, frame), rotation) as Transform;
    }

    int ProjectileLayer()
    {
        return LayerMask.NameToLayer(IsTaggedPlayer() ? UnitTexts.PlayerProjectileLayer : UnitTexts.EnemyProjectileLayer);
    }

    static void SetLayer(GameObject go, int layer)
    {
        if (layer >= 0)
            go.layer = layer;
    }

    Projectile SpawnAndLaunch(Projectile prefab, Vector3 position, Quaternion rotation, int layer, ActionData data, ActionEvent hit, Vector3 push)
    {
        Projectile p = Projectile.Spawn(prefab, position, rotation);
        SetLayer(p.gameObject, layer);
        HitStats stats = character != null ? character.ComputeHitStats(hit.DamageKind) : null;
        p.Launch(this, data, hit, stats, push);
        return p;
    }

    void LaunchProjectile(ActionData data, ActionEvent e)
    {
        int layer = ProjectileLayer();
        UnitWeaponEffect weapon = weaponEffect as UnitWeaponEffect;
        ProjectileSet set = null;
        if (weapon != null && (e.ParamB == 0 || e.ParamB == 1))
            set = e.ParamB == 0 ? weapon.SecondProjectiles : weapon.FirstProjectiles;
        Projectile prefab = null;
        if (set != null)
            prefab = GameAssets.AltProjectiles && set.AltPrefab != null ? set.AltPrefab : set.Prefab;
        if (prefab == null && e.Effect != null)
            prefab = e.Effect.GetComponent<Projectile>();
        if (prefab == null)
        {
            Transform plain = SpawnAtPose(e, transform);
            if (plain != null)
                SetLayer(plain.gameObject, layer);
            return;
        }
        ActionEvent hit = ProjectileHit(data, e, e.ParamA);
        if (hit == null)
            return;
        SpawnAndLaunch(prefab, PosePosition(e, transform), ProjectileRotation(e, transform), layer, data, hit, e.Push);
    }

    static float StopEmitters(Transform fx)
    {
        float wait = 0;
        foreach (Component c in fx.GetComponentsInChildren(typeof(ParticleEmitter)))
        {
            ParticleEmitter emitter = (ParticleEmitter)c;
            emitter.emit = false;
            wait = Mathf.Max(wait, emitter.maxEnergy);
        }
        return wait;
    }

    void AttachEffect(ActionEvent e)
    {
        if (BadSlot(e) || BadBone(e))
            return;
        Transform old = attachedEffects[e.ParamA];
        if (old != null)
            Destroy(old.gameObject, Mathf.Max(0, StopEmitters(old)) + 0.1f);
        Transform bone = BoneOf(e.ParamB);
        Transform fx = SpawnAtPose(e, bone);
        attachedEffects[e.ParamA] = fx;
        if (fx != null && e.ParamC != 0)
            fx.parent = bone;
    }

    void ReleaseSlot(ActionEvent e)
    {
        if (BadSlot(e))
            return;
        Transform fx = attachedEffects[e.ParamA];
        if (fx == null)
            return;
        float wait = StopEmitters(fx);
        if (e.ParamC != 0)
            fx.parent = null;
        Destroy(fx.gameObject, wait);
        attachedEffects[e.ParamA] = null;
    }

    void AttachProjectile(ActionData data, ActionEvent e)
    {
        if (BadSlot(e) || BadBone(e))
            return;
        Transform old = attachedEffects[e.ParamA];
        attachedEffects[e.ParamA] = null;
        if (old != null)
        {
            ParticleEmitter emitter = old.GetComponent<ParticleEmitter>();
            if (emitter != null)
                emitter.emit = false;
            else
                Destroy(old.gameObject);
        }
        Transform bone = BoneOf(e.ParamB);
        Projectile prefab = e.Effect != null ? e.Effect.GetComponent<Projectile>() : null;
        Transform held;
        if (prefab == null)
        {
            held = SpawnAtPose(e, bone);
        }
        else
        {
            ActionEvent hit = ProjectileHit(data, e, e.ParamC);
            if (hit == null)
                return;
            held = SpawnAndLaunch(prefab, PosePosition(e, bone), ProjectileRotation(e, bone), ProjectileLayer(), data, hit, e.Push).transform;
        }
        if (held == null)
            return;
        attachedEffects[e.ParamA] = held;
        Rigidbody body = held.GetComponent<Rigidbody>();
        if (body != null)
            body.isKinematic = true;
        held.parent = bone;
    }

    void EnterStance(ActionEvent e)
    {
        if (BadBone(e))
            return;
        SetStance(true);
        IUnitDefinition definition = GetUnitDefinition();
        stanceLocked = definition != null && definition.StanceLocked;
        if (stanceEffect != null)
            Destroy(stanceEffect.gameObject, 0.1f);
        Transform bone = BoneOf(e.ParamB);
        stanceEffect = SpawnAtPose(e, bone);
        if (stanceEffect != null && e.ParamC != 0)
            stanceEffect.parent = bone;
    }

    // Every hostile unit on the line hears it once; the nearest hears it last, with the flag set.
    void WarnLine(ActionEvent e)
    {
        Vector3 origin = transform.TransformPoint(e.Offset);
        Vector3 v = (transform.rotation * Quaternion.Euler(e.Angles)) * e.Push;
        float len = v.magnitude;
        if (len <= 0)
            return;
        Vector3 dir = v / len;
        RaycastHit[] hits = Physics.RaycastAll(origin, dir, len, CombatantRegistry.CombatLayers);
        Unit best = null;
        float bestDistance = UnitActionState.NoEvent;
        foreach (RaycastHit hit in hits)
        {
            Collider c = hit.collider;
            if (c == null || !c.enabled)
                continue;
            Unit u = FromCollider(c);
            if (u == null || !IsHostile(u.Side, Side))
                continue;
            if (hit.distance < bestDistance)
            {
                if (best != null)
                    best.Warn(this, origin, dir, len, false);
                best = u;
                bestDistance = hit.distance;
            }
            else
            {
                u.Warn(this, origin, dir, len, false);
            }
        }
        if (best != null)
            best.Warn(this, origin, dir, len, true);
    }

    void Warn(Unit attacker, Vector3 origin, Vector3 dir, float len, bool nearest)
    {
        if (tracker != null)
            tracker.OnIncomingAttack(attacker, origin, dir, len, nearest);
    }

    // ---- area

    public IEnumerable<IAttacked> FindTargetsInArea(Vector3 box, Vector3 sector, bool targetsDead, int relation)
    {
        return new UnitTargetQuery(this, box, sector, targetsDead, relation);
    }

    public IAttacked FindNearestTargetInArea(Vector3 box, Vector3 sector, bool targetsDead, int relation)
    {
        if (relation == 1)
            return this;
        IAttacked best = null;
        float bestSq = 0;
        Vector3 here = transform.position;
        foreach (IAttacked t in FindTargetsInArea(box, sector, targetsDead, relation))
        {
            float d2 = (t.GetTransform().position - here).sqrMagnitude;
            if (best == null || d2 < bestSq)
            {
                best = t;
                bestSq = d2;
            }
        }
        return best;
    }

    public bool IsInArea(Transform attacker, Vector3 p, float aSize, float aHeight, Vector3 b, Vector3 s)
    {
        IUnitDefinition definition = GetUnitDefinition();
        float tSize = definition != null ? definition.Size : 0f;
        float tHeight = definition != null ? definition.Height : 0f;
        return AreaTest(p, aSize, aHeight, tSize, tHeight, b, s);
    }

    public static bool AreaTest(Vector3 p, float aSize, float aHeight, float tSize, float tHeight, Vector3 b, Vector3 s)
    {
        float y = p.y + (tHeight - aHeight) * 0.5f;
        float d = Mathf.Sqrt(p.x * p.x + p.z * p.z);
        float r = aSize + tSize;
        float h = (aHeight + tHeight) * 0.5f;
        float ex = Mathf.Max(Mathf.Abs(p.x) - b.x, 0);
        float ey = Mathf.Max(Mathf.Abs(y) - b.y, 0);
        float ez = Mathf.Max(Mathf.Abs(p.z - b.z * 0.5f) - b.z * 0.5f, 0);
        if ((p.z >= 0 || d <= r) && ex * ex + ez * ez <= r * r && ey <= h)
            return true;
        float half = tSize < d ? Mathf.Asin(tSize / d) * 57.29578f : 90f;
        float dr = Mathf.Max(d - r, 0);
        float dy = Mathf.Max(Mathf.Abs(y) - h, 0);
        if (s.z * s.z < dr * dr + dy * dy)
            return false;
        if (s.y < 180 && s.y + half < Mathf.Abs(MathUtil.Yaw(new Vector3(p.x, y, p.z))))
            return false;
        if (s.z < dy)
            return false;
        if (s.x >= 89)
            return true;
        return d * Mathf.Tan(s.x * 0.01745329f) >= dy;
    }

    public Vector3 ClosestPointTo(Vector3 q)
    {
        IUnitDefinition definition = GetUnitDefinition();
        float tSize = definition != null ? definition.Size : 0f;
        float tHeight = definition != null ? definition.Height : 0f;
        Vector3 here = transform.position;
        Vector3 v = q - here;
        float l = Mathf.Sqrt(v.x * v.x + v.z * v.z);
        if (l > tSize)
        {
            float k = tSize / l;
            v.x *= k;
            v.z *= k;
        }
        v.y = Mathf.Clamp(v.y, 0, tHeight);
        return here + v;
    }

    // ---- IAttacker and IAttacked

    public GameObject GetGameObject()
    {
        return gameObject;
    }

    public Transform GetTransform()
    {
        return transform;
    }

    public ICharacter GetCharacter()
    {
        return character;
    }

    bool IAttacked.IsAlive()
    {
        return IsAlive;
    }

    public bool IsRetaliationOnly()
    {
        return retaliationOnly;
    }

    public bool IsTaggedPlayer()
    {
        return gameObject.CompareTag(UnitTexts.PlayerTag);
    }

    public List<TargetTracker> GetTrackers()
    {
        return trackers;
    }

    public int GetSide()
    {
        return Side;
    }

    // Mode 0x20 compares the sides alone; other modes match the relation of the asker to this unit.
    public bool IsHostileTo(IAttacker attacker, int side, int mode)
    {
        if (mode == 0x20)
            return IsHostile(Side, side);
        if (mode == 0)
            return false;
        if (mode == 0xFF)
            return true;
        Unit asker = attacker as Unit;
        int relation;
        if (asker != null && ReferenceEquals(asker, this))
            relation = 0x01;
        else if (asker != null && group != null && ReferenceEquals(asker.group, group))
            relation = 0x02;
        else if (side == Side)
            relation = 0x04;
        else if (!IsHostile(side, Side))
            relation = 0x08;
        else
            relation = 0x20;
        return (mode & relation) != 0;
    }
}
