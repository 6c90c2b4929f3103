using System;
using System.Collections.Generic;
using VornaEngine;

// A combatant on the battle field: it plays one action state at a time with its timed events,
// deals hits and receives them, and tells listeners about kills, damage, attacks and activation.
public partial class Unit : MonoBehaviour, IAttacker, IAttacked, IUnitDressing, IEquipmentEffectHost
{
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

    // The unit's jobs, each made on first use: a copy of the unit gets its own.
    [NonSerialized] UnitActionQueue actions;
    [NonSerialized] UnitMovement movement;
    [NonSerialized] UnitCombat combat;
    [NonSerialized] UnitActionEvents actionEvents;
    [NonSerialized] UnitLooks looks;

    public UnitActionQueue Actions { get { return actions ?? (actions = new UnitActionQueue(this)); } }
    public UnitMovement Movement { get { return movement ?? (movement = new UnitMovement(this)); } }
    public UnitCombat Combat { get { return combat ?? (combat = new UnitCombat(this)); } }
    public UnitActionEvents ActionEvents { get { return actionEvents ?? (actionEvents = new UnitActionEvents(this)); } }
    public UnitLooks Looks { get { return looks ?? (looks = new UnitLooks(this)); } }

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
        if (definition != null && Looks.AttackSets() == null)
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

    internal static void SetLayerRecursive(Transform t, int layer)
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
        Actions.Tick();
        Movement.ApplyPush();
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

    public bool NotifyAttacked(IAttacker attacker)
    {
        if (Attacked == null)
            return false;
        Raise(Attacked, attacker);
        return true;
    }

    internal void RaiseDamaged(IAttacker attacker)
    {
        Raise(Damaged, attacker);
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

    // Mode HostileSide alone compares the sides; other modes match the relation of the asker to this unit.
    public bool IsHostileTo(IAttacker attacker, int side, int mode)
    {
        TargetRelation wanted = (TargetRelation)mode;
        if (wanted == TargetRelation.HostileSide)
            return IsHostile(Side, side);
        if (wanted == TargetRelation.None)
            return false;
        if (wanted == TargetRelation.Any)
            return true;
        Unit asker = attacker as Unit;
        TargetRelation relation;
        if (asker != null && ReferenceEquals(asker, this))
            relation = TargetRelation.Self;
        else if (asker != null && group != null && ReferenceEquals(asker.group, group))
            relation = TargetRelation.SameGroup;
        else if (side == Side)
            relation = TargetRelation.SameSide;
        else if (!IsHostile(side, Side))
            relation = TargetRelation.AlliedSide;
        else
            relation = TargetRelation.HostileSide;
        return (wanted & relation) != 0;
    }

    // ---- the action states

    public void SetAction(ActionEnum a) { Actions.SetAction(a); }
    public void SetAction(ActionEnum a, IAttacker attacker, HitReaction reaction) { Actions.SetAction(a, attacker, reaction); }
    public void SetAction(ActionEnum a, Vector3 velocity) { Actions.SetAction(a, velocity); }
    public void SetAction(ActionEnum a, ActionData data, float heading, int index) { Actions.SetAction(a, data, heading, index); }
    public void QueueAction(ActionEnum a, ActionData data, float heading, int index) { Actions.QueueAction(a, data, heading, index); }
    public bool CanPerform(ActionEnum a, ActionData data, int index) { return Actions.CanPerform(a, data, index); }
    public void ApplyQueuedState() { Actions.ApplyQueuedState(); }
    public void DiscardQueuedState() { Actions.DiscardQueuedState(); }
    public void PlayPhaseAnimation(string name) { Actions.PlayPhaseAnimation(name); }

    // ---- movement

    public bool IsGrounded() { return Movement.IsGrounded(); }
    public void SetMoveEffect(bool on) { Movement.SetMoveEffect(on); }
    public Vector3 PushVector(Vector3 push, Vector3 direction) { return Movement.PushVector(push, direction); }
    public void Push(Vector3 v) { Movement.Push(v); }
    public float MoveSpeed() { return Movement.MoveSpeed(); }
    public Vector3 MoveVelocity() { return Movement.MoveVelocity(); }
    public PathwayPoint NearestPathwayPoint() { return Movement.NearestPathwayPoint(); }
    public Vector3 RootMotionBetween(float t) { return Movement.RootMotionBetween(t); }
    public Vector3 PredictActionEnd(out float remaining) { return Movement.PredictActionEnd(out remaining); }

    // ---- hits dealt and received

    public void DealHit(IAttacked target, HitStats hitStats, ActionData data, ActionEvent e) { Combat.DealHit(target, hitStats, data, e); }
    public static bool IsBlocked(int result) { return UnitCombat.IsBlocked(result); }
    public void ReceiveHit(IAttacker attacker, int result, HitReaction reaction) { Combat.ReceiveHit(attacker, result, reaction); }
    public void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e) { Combat.ReceiveEffect(attacker, data, e); }
    public bool CanBeHitBy(IAttacker attacker, int side) { return Combat.CanBeHitBy(attacker, side); }
    public void SetInvulnerable(float seconds) { Combat.SetInvulnerable(seconds); }
    public IEnumerable<IAttacked> FindTargetsInArea(Vector3 box, Vector3 sector, bool targetsDead, int relation) { return Combat.FindTargetsInArea(box, sector, targetsDead, relation); }
    public IAttacked FindNearestTargetInArea(Vector3 box, Vector3 sector, bool targetsDead, int relation) { return Combat.FindNearestTargetInArea(box, sector, targetsDead, relation); }
    public bool IsInArea(Transform attacker, Vector3 p, float aSize, float aHeight, Vector3 b, Vector3 s) { return Combat.IsInArea(attacker, p, aSize, aHeight, b, s); }
    public static bool AreaTest(Vector3 p, float aSize, float aHeight, float tSize, float tHeight, Vector3 b, Vector3 s) { return UnitCombat.AreaTest(p, aSize, aHeight, tSize, tHeight, b, s); }
    public Vector3 ClosestPointTo(Vector3 q) { return Combat.ClosestPointTo(q); }

    // ---- the action events

    public float ProcessActionEvents(ActionData data, float from, float to) { return ActionEvents.ProcessActionEvents(data, from, to); }

    // ---- looks, weapon and equipment

    public void SetStance(bool v) { Looks.SetStance(v); }
    public void SetRenderersHidden(bool hide) { Looks.SetRenderersHidden(hide); }
    public void ClearAttachedEffects() { Looks.ClearAttachedEffects(); }
    public void SetWeaponVisible(bool shown) { Looks.SetWeaponVisible(shown); }
    public void EquipWeapon(EffectBehaviour prefab, Transform firstExtra, int paletteIndex, Transform secondExtra, EffectParams options) { Looks.EquipWeapon(prefab, firstExtra, paletteIndex, secondExtra, options); }
    public static UnitAttackSet FindAttackSet(UnitAttackSet[] sets, int kind) { return UnitLooks.FindAttackSet(sets, kind); }
    public void AttachEquipment(int slot, Transform prefab, string boneName) { Looks.AttachEquipment(slot, prefab, boneName); }
    public Transform FindAttachPoint() { return Looks.FindAttachPoint(); }
    public Transform FindDescendant(Transform root, string name) { return Looks.FindDescendant(root, name); }
    public bool HasEquipmentPart(int place) { return Looks.HasEquipmentPart(place); }
    public Transform[] GetLevelObjects(int place) { return Looks.GetLevelObjects(place); }
    public Transform[] GetSlotObjects(int place) { return Looks.GetSlotObjects(place); }
    public Transform BoneOf(int index) { return Looks.BoneOf(index); }
    public Transform[] FindBones(Transform[] templates, Transform root) { return Looks.FindBones(templates, root); }
    public void SpawnFallEffects(bool withDeathEffect) { Looks.SpawnFallEffects(withDeathEffect); }
    void IUnitDressing.AttachWeapon(EffectBehaviour weapon, Transform rightHand, int variant, Transform leftHand, WeaponAttachment anchor) { Looks.AttachWeapon(weapon, rightHand, variant, leftHand, anchor); }
    void IUnitDressing.AttachSkinnedPart(SkinnedMeshRenderer part, int attachPoint) { Looks.AttachSkinnedPart(part, attachPoint); }
    void IUnitDressing.AttachToSlot(Transform part, int slot, string boneName) { Looks.AttachToSlot(part, slot, boneName); }
    bool IUnitDressing.HasSlotEffect(int slot) { return Looks.HasSlotEffect(slot); }
    void IUnitDressing.CreateSlotEffect(int slot, GameObject prefab) { Looks.CreateSlotEffect(slot, prefab); }
    void IUnitDressing.StartSlotEffect(int slot, InvItemData item) { Looks.StartSlotEffect(slot, item); }
    void IUnitDressing.StopSlotEffect(int slot) { Looks.StopSlotEffect(slot); }
}
