using System;
using System.Collections.Generic;
using VornaEngine;

// The fighting state of one combatant: attributes, modifiers, timed effects, vitals and cooldowns,
// and the arithmetic of hits, heals and the one-second regeneration.
public abstract class CharacterBase : MonoBehaviour, ICharacter
{
    public const int FullBit = 0x1000000;
    public const int CriticalBit = 0x2000000;
    public const int LifeChangedBit = 0x8000000;

    public Unit Unit;
    public UnitAttrib BaseAttrib;
    public List<ActiveEffect> Effects;
    public float[] Cooldowns;
    public int[] Modifiers;
    public UnitAttrib Attrib;
    public bool BaseLoaded;
    public float NextEffectExpiry = float.MaxValue;
    public bool ModifiersValid;
    public bool AttribValid;
    public bool VitalsReady;
    public bool IsDead;
    public int Hp;
    public int Sp;
    public int Charge;
    public float NextTick;

    // Weapon kind to the attack kind of the displayed attributes.
    public static Func<int, int> WeaponKindToIndex = DataTable.KindToIndex;

    // Units steering around allies pass through a character that does not block.
    public virtual bool NotBlocking { get { return false; } }

    public int HitPoints { get { return Hp / 100; } }
    public int CurrentHitPoints { get { return Hp / 100; } }

    protected void Awake()
    {
        BaseAttrib = new UnitAttrib();
        Attrib = new UnitAttrib();
        Effects = new List<ActiveEffect>();
        Modifiers = new int[BattleConstants.ModifierSlots];
        // A copy of a started character brings its flags along, but not the numbers they vouch for.
        BaseLoaded = ModifiersValid = AttribValid = VitalsReady = false;
        IsDead = false;
        Hp = 100;
        Sp = 300;
        Charge = 0;
        Unit = GetComponent<Unit>();
    }

    public virtual void Start()
    {
        if (!AttribValid)
            RecomputeAttrib();
        if (!VitalsReady)
        {
            Hp = Attrib.MaxHp * 100;
            Sp = 300;
            Charge = 20;
            VitalsReady = true;
        }
        NextTick = Time.time + VornaEngine.Random.Range(0.1f, 0.9f);
        ICharacterDefinition definition = GetDefinition();
        if (Unit != null && definition != null)
            Unit.SetupModel(definition);
    }

    // After a long pause the ticks catch up one per frame.
    public virtual void Update()
    {
        float now = Time.time;
        if (now >= NextEffectExpiry)
            ExpireEffects();
        if (now >= NextTick)
        {
            NextTick += 1.0f;
            Tick();
        }
    }

    public virtual ICharacterDefinition GetDefinition()
    {
        return null;
    }

    public abstract void LoadBaseAttributes();

    public virtual bool IsSkillReady(int slot)
    {
        if (GetDefinition() == null)
            return false;
        // A copied character may hold an empty list: no cooldown started yet.
        if (slot < 0 || Cooldowns == null || slot >= Cooldowns.Length)
            return true;
        return Time.time >= Cooldowns[slot];
    }

    public virtual void StartCooldown(int slot, ActionData skill)
    {
        if (slot < 0)
            return;
        float now = Time.time;
        if (Cooldowns == null || Cooldowns.Length <= slot)
        {
            int kept = Cooldowns != null ? Cooldowns.Length : 0;
            float[] grown = new float[Math.Max(SkillCount() + 1, slot + 1)];
            for (int i = 0; i < grown.Length; i++)
                grown[i] = i < kept ? Cooldowns[i] : now;
            Cooldowns = grown;
        }
        Cooldowns[slot] = now + (skill != null ? skill.Cooldown : 0f);
    }

    public float GetCooldownRemaining(int slot)
    {
        if (slot < 0 || Cooldowns == null || slot >= Cooldowns.Length)
            return 0f;
        return Cooldowns[slot] - Time.time;
    }

    int SkillCount()
    {
        ICharacterDefinition definition = GetDefinition();
        ActionData[] skills = definition != null ? definition.Skills : null;
        return skills != null ? skills.Length : 0;
    }

    public virtual void CollectModifiers()
    {
        foreach (ActiveEffect effect in Effects)
            Modifiers[effect.Def.Slot] += effect.Def.Amount;
        ModifiersValid = true;
    }

    bool ICharacter.IsDead()
    {
        return IsDead;
    }

    public UnitAttrib GetBaseAttrib()
    {
        if (!BaseLoaded)
            LoadBaseAttributes();
        return BaseAttrib;
    }

    public UnitAttrib GetAttrib()
    {
        if (!AttribValid)
            RecomputeAttrib();
        return Attrib;
    }

    public int GetMoveSpeed()
    {
        return GetAttrib().MoveSpeed;
    }

    public int GetModifier(int slot)
    {
        if (!ModifiersValid)
            RebuildModifiers();
        return Modifiers[slot];
    }

    void RebuildModifiers()
    {
        Array.Clear(Modifiers, 0, Modifiers.Length);
        CollectModifiers();
    }

    public int GetStaggerResist()
    {
        ICharacterDefinition definition = GetDefinition();
        return (definition != null ? definition.Stagger : 0) + GetModifier(39);
    }

    public HitStats ComputeHitStats(int kind)
    {
        if (!AttribValid)
            RecomputeAttrib();
        HitStats stats = new HitStats();
        HitStats.Compute(stats, BaseAttrib, Modifiers, kind, kind);
        return stats;
    }

    public int GetWeaponKind()
    {
        if (Unit == null || Unit.weaponEffect == null)
            return 0;
        return Unit.weaponEffect.WeaponKind;
    }

    public void RecomputeAttrib()
    {
        if (!BaseLoaded)
            LoadBaseAttributes();
        if (!ModifiersValid)
            RebuildModifiers();
        UnitAttrib.ApplyModifiers(Attrib, BaseAttrib, Modifiers, WeaponKindToIndex(GetWeaponKind()), 0);
        AttribValid = true;
        if (VitalsReady)
        {
            Hp = Math.Min(Hp, Attrib.MaxHp * 100);
            Sp = Math.Min(Sp, Attrib.MaxSp);
        }
    }

    public void InvalidateBase()
    {
        BaseLoaded = false;
        AttribValid = false;
    }

    public void InvalidateModifiers()
    {
        ModifiersValid = false;
        AttribValid = false;
    }

    public void InvalidateAttrib(object unusedA, object unusedB)
    {
        AttribValid = false;
    }

    public void SetVitals(int hitPoints, int skillPoints)
    {
        Hp = hitPoints * 100;
        Sp = skillPoints;
        Charge = 20;
        VitalsReady = true;
    }

    // A new effect is taken only when every running effect of its kind compares greater (stronger, or
    // as strong and expiring later); those are then replaced.
    public bool AddEffect(StatusEffectDef def, bool apply)
    {
        if (def == null)
            return false;
        float now = Time.time;
        float earliest = float.MaxValue;
        for (int i = Effects.Count - 1; i >= 0; i--)
        {
            if (now < Effects[i].ExpiresAt)
                earliest = Math.Min(earliest, Effects[i].ExpiresAt);
            else
                RemoveEffectAt(i);
        }
        NextEffectExpiry = earliest;
        float newExpiry = now + def.Duration;
        for (int i = Effects.Count - 1; i >= 0; i--)
        {
            ActiveEffect effect = Effects[i];
            if (effect.Def.IsSameKind(def) && effect.Compare(def, newExpiry) <= 0)
                return false;
        }
        if (!apply)
            return true;
        earliest = float.MaxValue;
        for (int i = Effects.Count - 1; i >= 0; i--)
        {
            ActiveEffect effect = Effects[i];
            if (effect.Def.IsSameKind(def) && effect.Compare(def, newExpiry) > 0)
                RemoveEffectAt(i);
            else
                earliest = Math.Min(earliest, effect.ExpiresAt);
        }
        ActiveEffect added = new ActiveEffect(def, newExpiry);
        if (def.VisualPrefab != null)
            added.Visual = PlaceVisual(def);
        Effects.Add(added);
        NextEffectExpiry = Math.Min(earliest, newExpiry);
        ModifiersValid = false;
        AttribValid = false;
        return true;
    }

    // On the named bone of the model (the character itself when the bone is missing), or unparented
    // at the character when there is no model.
    Transform PlaceVisual(StatusEffectDef def)
    {
        Transform prefab = def.VisualPrefab;
        Transform model = Unit.FindChild(transform, BattleConstants.ModelChildName);
        if (model == null)
            return VornaEngine.Object.Instantiate(prefab, transform.position, Quaternion.identity) as Transform;
        Transform instance = VornaEngine.Object.Instantiate(prefab) as Transform;
        if (instance == null)
            return null;
        Transform bone = Unit.FindChildRecursive(model, def.BoneName);
        instance.parent = bone != null ? bone : transform;
        instance.localPosition = prefab.localPosition;
        instance.localRotation = prefab.localRotation;
        instance.localScale = prefab.localScale;
        return instance;
    }

    public void RemoveEffectAt(int index)
    {
        if (index < 0 || index >= Effects.Count)
            return;
        DestroyVisual(Effects[index]);
        Effects.RemoveAt(index);
        ModifiersValid = false;
        AttribValid = false;
    }

    static void DestroyVisual(ActiveEffect effect)
    {
        if (effect.Visual != null)
            VornaEngine.Object.Destroy(effect.Visual.gameObject);
    }

    static bool IsDispellable(ActiveEffect effect, int low, int high)
    {
        return !effect.Def.Permanent && low <= effect.Def.DispelLevel && effect.Def.DispelLevel <= high;
    }

    public bool RemoveEffects(int low, int high, bool apply)
    {
        bool any = false;
        foreach (ActiveEffect effect in Effects)
            any |= IsDispellable(effect, low, high);
        if (apply && any)
        {
            RemoveEffectsWhere(effect => IsDispellable(effect, low, high));
            ModifiersValid = false;
            AttribValid = false;
        }
        return any;
    }

    public void ClearEffects(bool keepPermanent)
    {
        RemoveEffectsWhere(effect => !(keepPermanent && effect.Def.Permanent));
        ModifiersValid = false;
        AttribValid = false;
    }

    void RemoveEffectsWhere(Predicate<ActiveEffect> remove)
    {
        List<ActiveEffect> kept = new List<ActiveEffect>(Effects.Count);
        foreach (ActiveEffect effect in Effects)
        {
            if (remove(effect))
                DestroyVisual(effect);
            else
                kept.Add(effect);
        }
        Effects.Clear();
        Effects.AddRange(kept);
    }

    public void ExpireEffects()
    {
        float now = Time.time;
        float earliest = float.MaxValue;
        for (int i = Effects.Count - 1; i >= 0; i--)
        {
            if (now >= Effects[i].ExpiresAt)
                RemoveEffectAt(i);
            else
                earliest = Math.Min(earliest, Effects[i].ExpiresAt);
        }
        NextEffectExpiry = earliest;
    }

    public int TakeHit(IAttacker attacker, int kind, HitStats attackerStats, int percentBonus, int flatBonus, int amplifyBonus)
    {
        if (IsDead || kind == 0)
            return 0;
        if (!AttribValid)
            RecomputeAttrib();
        HitStats own = ComputeHitStats(kind);
        int low = 0, high = 0, defence = 0, crit = 0, amplify = 0, resist = 0;
        if (kind == 1 || kind == 2)
        {
            if (attackerStats != null)
            {
                low = attackerStats.AttackLow;
                high = attackerStats.AttackHigh;
                crit = attackerStats.Critical;
            }
            defence = own.Defence;
            ICharacter attackerCharacter = attacker != null ? attacker.GetCharacter() : null;
            if (attackerCharacter != null)
                amplify = attackerCharacter.GetModifier(30) + attackerCharacter.GetModifier(kind == 1 ? 31 : 32);
            resist = GetModifier(33) + GetModifier(kind == 1 ? 34 : 35);
        }
        if (high < low)
            high = low;
        float roll = VornaEngine.Random.Range((float)low, (float)high);
        float baseDamage = Mathf.Max(roll * (percentBonus + 100) * 0.01f + flatBonus, 0f);
        float multiplier = (float)Math.Max(amplify + 100, 0) * Math.Max(amplifyBonus + 100, 0) * Math.Max(100 - resist, 0) * 0.000001f;
        int bits = 0;
        int chance = Mathf.Clamp(crit, 1, 80);
        if (VornaEngine.Random.Range(0, 100) < chance)
        {
            multiplier *= 2;
            bits |= CriticalBit;
        }
        int damage = Mathf.RoundToInt(Mathf.Clamp((baseDamage - defence) * multiplier, 1f, 999999f));
        ApplyDamage(attacker, damage);
        if (IsDead)
            bits |= LifeChangedBit;
        return bits | damage;
    }

    public void ApplyDamage(IAttacker attacker, int damage)
    {
        if (IsDead)
            return;
        Hp -= damage * 100;
        if (Hp / 100 < 1)
            Die(attacker);
    }

    public virtual void Die(IAttacker killer)
    {
        if (IsDead)
            return;
        IsDead = true;
        Hp = 0;
        gameObject.SendMessage(BattleConstants.DeathMessage, killer, MessageOptions.DontRequireReceiver);
        ClearEffects(true);
        ICharacter killerCharacter = killer != null ? killer.GetCharacter() : null;
        if (killerCharacter != null)
            killerCharacter.NotifyKill();
    }

    // Revival heals only the dead, a normal heal only the living; amounts are in whole points.
    public int Heal(IAttacker healer, int amount, int percentOfMax, bool revive, bool apply)
    {
        if (IsDead != revive)
            return 0;
        if (!AttribValid)
            RecomputeAttrib();
        int bits = 0;
        if (revive)
        {
            bits |= LifeChangedBit;
            if (apply)
            {
                IsDead = false;
                Hp = 100;
            }
        }
        else if (Hp / 100 >= Attrib.MaxHp)
        {
            return FullBit;
        }
        ICharacter healerCharacter = healer != null ? healer.GetCharacter() : null;
        int given = healerCharacter != null ? healerCharacter.GetModifier(36) : 0;
        float raw = (float)amount * Math.Max(given + 100 + GetModifier(37), 0) + (float)Attrib.MaxHp * percentOfMax;
        int points = (int)Mathf.Clamp(raw, 100f, 99999904.0f);
        if (apply)
            Hp = Math.Min(Hp + points, Attrib.MaxHp * 100);
        return bits | points / 100;
    }

    public bool Revive(bool apply)
    {
        int r = Heal(null, 0, 0, true, apply);
        if (apply && (r & LifeChangedBit) != 0 && Unit != null)
            Unit.Activate();
        return r != 0 && r != FullBit;
    }

    // With apply false nothing changes: the answer says whether the item would do anything.
    public bool UseItem(IUsableItem item, bool skipSkillPoints, bool apply)
    {
        if (item == null)
            return false;
        bool any = false;
        if (item.Effects != null)
        {
            foreach (StatusEffectDef def in item.Effects)
            {
                any |= AddEffect(def, apply);
                if (!apply && any)
                    return true;
            }
        }
        if (item.Recoveries == null)
            return any;
        foreach (RecoveryEntry entry in item.Recoveries)
        {
            if (entry == null)
                continue;
            int r = 0;
            if (entry.HealFlat > 0 || entry.HealPercent > 0 || entry.Revive)
            {
                r = Heal(null, Math.Max(entry.HealFlat, 0), Math.Max(entry.HealPercent, 0), entry.Revive, apply);
                any |= r != 0 && r != FullBit;
            }
            if (!skipSkillPoints && (entry.SpFlat > 0 || entry.SpPercent > 0) && Sp < Attrib.MaxSp)
            {
                if (apply)
                    Sp = Mathf.Clamp(Sp + entry.SpFlat + entry.SpPercent * Attrib.MaxSp / 100, 0, Attrib.MaxSp);
                any = true;
            }
            int c = entry.DispelCode;
            if (c != 0)
                any |= RemoveEffects(c > 0 ? 1 : c, c >= 0 ? c : -1, apply);
            if (apply && (r & LifeChangedBit) != 0 && Unit != null)
                Unit.Activate();
            if (!apply && any)
                return true;
        }
        return any;
    }

    // Once a second: regeneration (more while the object is inactive), skill points +3 before
    // modifiers, and the charge counter up to 20.
    public virtual void Tick()
    {
        if (!AttribValid)
            RecomputeAttrib();
        if (IsDead)
            return;
        int flat = GetModifier(26);
        float percent = GetModifier(27);
        if (!gameObject.active)
        {
            flat += 2;
            percent += 0.5f;
        }
        Hp = Mathf.Clamp(Hp + (int)((flat + percent * Attrib.MaxHp / 100) * 100), 0, Attrib.MaxHp * 100);
        Sp = Mathf.Clamp(Sp + GetModifier(28) + 3 + Attrib.MaxSp * GetModifier(29) / 100, 0, Attrib.MaxSp);
        Charge = Math.Min(Charge + 1, 20);
        if (!IsDead && Hp <= 0)
            Die(null);
    }

    public virtual void ReceiveKillReward(object reward, bool flag)
    {
    }

    public virtual void NotifyKill()
    {
    }
}
