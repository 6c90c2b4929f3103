using System;
using System.Collections.Generic;
using VornaEngine;

// A combatant on the battle field: it plays one action state at a time with its timed events,
// deals hits and receives them, and tells listeners about kills, damage, attacks and activation.
public partial class Unit : MonoBehaviour, IAttacker, IAttacked, IUnitDressing, IEquipmentEffectHost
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
        // A definition with a set per weapon kind leaves the set to the weapon the character wore.
        if (definition != null && AttackSets() == null)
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
