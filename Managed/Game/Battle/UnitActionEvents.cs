using VornaEngine;

// The timed events of the running action: hits, support, projectiles, attached effects,
// stances and the warnings hostile units hear.
public partial class Unit
{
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
}
