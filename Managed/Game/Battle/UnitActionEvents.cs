using VornaEngine;

// The timed events of the running action: hits, support, projectiles, attached effects,
// stances and the warnings hostile units hear.
public class UnitActionEvents
{
    readonly Unit unit;

    public UnitActionEvents(Unit unit)
    {
        this.unit = unit;
    }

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
                IAttacked t = unit.FindNearestTargetInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation);
                if (t != null)
                    unit.DealHit(t, null, data, e);
                break;
            }
            case ActionEventType.HitAll:
            {
                HitStats stats = null;
                foreach (IAttacked t in unit.FindTargetsInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation))
                {
                    if (stats == null && unit.character != null)
                        stats = unit.character.ComputeHitStats(e.DamageKind);
                    unit.DealHit(t, stats, data, e);
                }
                break;
            }
            case ActionEventType.WeaponHighlightOn:
                if (unit.weaponEffect != null)
                    unit.weaponEffect.HighlightOn(e.ParamA);
                break;
            case ActionEventType.WeaponHighlightOff:
                if (unit.weaponEffect != null)
                    unit.weaponEffect.HighlightOff(e.ParamA);
                break;
            case ActionEventType.LaunchProjectile:
                LaunchProjectile(data, e);
                break;
            case ActionEventType.SpawnEffect:
                SpawnAtPose(e, unit.transform);
                break;
            case ActionEventType.AllowInterrupt:
                if (unit.runningState != null)
                    unit.runningState.SetInterruptible(true);
                break;
            case ActionEventType.ForbidInterrupt:
                if (unit.runningState != null)
                    unit.runningState.SetInterruptible(false);
                break;
            case ActionEventType.OpenCombo:
                unit.comboWindow = 1;
                break;
            case ActionEventType.CloseCombo:
                unit.comboWindow = 0;
                break;
            case ActionEventType.ComboCutIn:
            case ActionEventType.ComboEnd:
                if ((unit.nextState == null || unit.nextState.IsInterruptible()) && (unit.comboWindow == 0 || unit.comboWindow == 1) && unit.queuedState != null)
                    unit.ApplyQueuedState();
                unit.comboWindow = e.Type == (int)ActionEventType.ComboCutIn ? 2 : 0;
                break;
            case ActionEventType.HealNearest:
            case ActionEventType.AddStatusNearest:
            case ActionEventType.DispelNearest:
            {
                IAttacked t = unit.FindNearestTargetInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation);
                if (t != null)
                    ApplySupport(t, data, e);
                break;
            }
            case ActionEventType.HealAll:
            case ActionEventType.AddStatusAll:
            case ActionEventType.DispelAll:
                foreach (IAttacked t in unit.FindTargetsInArea(e.Offset, e.Angles, data.TargetsDead, data.TargetRelation))
                    ApplySupport(t, data, e);
                break;
            case ActionEventType.Invulnerable:
                unit.SetInvulnerable(e.ParamC * 0.001f);
                break;
            case ActionEventType.PlayerInvulnerable:
                if (unit.IsTaggedPlayer())
                    unit.SetInvulnerable(e.ParamC * 0.001f);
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
                AudioSource source = unit.GetComponent<AudioSource>();
                if (GameAssets.SoundEnabled && e.Clip != null && source != null)
                    source.PlayOneShot(e.Clip, (100 + e.ParamA) * 0.01f);
                break;
            }
            case ActionEventType.StartLoopSound:
            {
                AudioSource source = unit.GetComponent<AudioSource>();
                if (source == null)
                    break;
                source.Stop();
                source.clip = e.Clip;
                source.volume = (100 + e.ParamA) * 0.01f;
                if (GameAssets.SoundEnabled)
                    source.Play();
                unit.loopSoundMode = 2;
                break;
            }
            case ActionEventType.StopLoopSound:
            {
                AudioSource source = unit.GetComponent<AudioSource>();
                if (source == null)
                    break;
                source.Stop();
                unit.loopSoundMode = 0;
                break;
            }
            case ActionEventType.WarnLine:
                WarnLine(e);
                break;
            case ActionEventType.PlayerCueA:
                if (unit.IsTaggedPlayer() && unit.tracker != null)
                    unit.tracker.OnActionCueA();
                break;
            case ActionEventType.PlayerCueB:
                if (unit.IsTaggedPlayer() && unit.tracker != null)
                    unit.tracker.OnActionCueB();
                break;
            case ActionEventType.PlayerCueC:
                if (unit.IsTaggedPlayer() && unit.tracker != null)
                    unit.tracker.OnActionCueC();
                break;
            case ActionEventType.EnterStance:
                if (unit.IsTaggedPlayer())
                    EnterStance(e);
                break;
            case ActionEventType.ShowWeapon:
                unit.SetWeaponVisible(e.ParamA > 0);
                break;
            case ActionEventType.SelfDestruct:
                if (!unit.IsTaggedPlayer() && unit.character != null)
                    unit.character.Die(null);
                break;
            case ActionEventType.SpawnDelayedHit:
            {
                Transform fx = SpawnAtPose(e, unit.transform);
                DelayedAreaHit delayed = fx != null ? fx.GetComponent<DelayedAreaHit>() : null;
                if (delayed != null)
                    delayed.Bind(unit, data);
                break;
            }
            case ActionEventType.HideModel:
                unit.SetRenderersHidden(true);
                break;
            case ActionEventType.ShowModel:
                unit.SetRenderersHidden(false);
                break;
        }
    }

    void ApplySupport(IAttacked t, ActionData data, ActionEvent e)
    {
        int type = e.Type;
        if (type == (int)ActionEventType.HealNearest || type == (int)ActionEventType.HealAll)
        {
            t.ReceiveEffect(unit, data, e);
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
        return Object.Instantiate(e.Effect, PosePosition(e, frame), rotation) as Transform;
    }

    int ProjectileLayer()
    {
        return LayerMask.NameToLayer(unit.IsTaggedPlayer() ? UnitTexts.PlayerProjectileLayer : UnitTexts.EnemyProjectileLayer);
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
        HitStats stats = unit.character != null ? unit.character.ComputeHitStats(hit.DamageKind) : null;
        p.Launch(unit, data, hit, stats, push);
        return p;
    }

    void LaunchProjectile(ActionData data, ActionEvent e)
    {
        int layer = ProjectileLayer();
        UnitWeaponEffect weapon = unit.weaponEffect as UnitWeaponEffect;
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
            Transform plain = SpawnAtPose(e, unit.transform);
            if (plain != null)
                SetLayer(plain.gameObject, layer);
            return;
        }
        ActionEvent hit = ProjectileHit(data, e, e.ParamA);
        if (hit == null)
            return;
        SpawnAndLaunch(prefab, PosePosition(e, unit.transform), ProjectileRotation(e, unit.transform), layer, data, hit, e.Push);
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
        Transform old = unit.attachedEffects[e.ParamA];
        if (old != null)
            Object.Destroy(old.gameObject, Mathf.Max(0, StopEmitters(old)) + 0.1f);
        Transform bone = unit.BoneOf(e.ParamB);
        Transform fx = SpawnAtPose(e, bone);
        unit.attachedEffects[e.ParamA] = fx;
        if (fx != null && e.ParamC != 0)
            fx.parent = bone;
    }

    void ReleaseSlot(ActionEvent e)
    {
        if (BadSlot(e))
            return;
        Transform fx = unit.attachedEffects[e.ParamA];
        if (fx == null)
            return;
        float wait = StopEmitters(fx);
        if (e.ParamC != 0)
            fx.parent = null;
        Object.Destroy(fx.gameObject, wait);
        unit.attachedEffects[e.ParamA] = null;
    }

    void AttachProjectile(ActionData data, ActionEvent e)
    {
        if (BadSlot(e) || BadBone(e))
            return;
        Transform old = unit.attachedEffects[e.ParamA];
        unit.attachedEffects[e.ParamA] = null;
        if (old != null)
        {
            ParticleEmitter emitter = old.GetComponent<ParticleEmitter>();
            if (emitter != null)
                emitter.emit = false;
            else
                Object.Destroy(old.gameObject);
        }
        Transform bone = unit.BoneOf(e.ParamB);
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
        unit.attachedEffects[e.ParamA] = held;
        Rigidbody body = held.GetComponent<Rigidbody>();
        if (body != null)
            body.isKinematic = true;
        held.parent = bone;
    }

    void EnterStance(ActionEvent e)
    {
        if (BadBone(e))
            return;
        unit.SetStance(true);
        IUnitDefinition definition = unit.GetUnitDefinition();
        unit.stanceLocked = definition != null && definition.StanceLocked;
        if (unit.stanceEffect != null)
            Object.Destroy(unit.stanceEffect.gameObject, 0.1f);
        Transform bone = unit.BoneOf(e.ParamB);
        unit.stanceEffect = SpawnAtPose(e, bone);
        if (unit.stanceEffect != null && e.ParamC != 0)
            unit.stanceEffect.parent = bone;
    }

    // Every hostile unit on the line hears it once; the nearest hears it last, with the flag set.
    void WarnLine(ActionEvent e)
    {
        Vector3 origin = unit.transform.TransformPoint(e.Offset);
        Vector3 v = (unit.transform.rotation * Quaternion.Euler(e.Angles)) * e.Push;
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
            Unit u = Unit.FromCollider(c);
            if (u == null || !Unit.IsHostile(u.Side, unit.Side))
                continue;
            if (hit.distance < bestDistance)
            {
                if (best != null)
                    best.ActionEvents.Warn(unit, origin, dir, len, false);
                best = u;
                bestDistance = hit.distance;
            }
            else
            {
                u.ActionEvents.Warn(unit, origin, dir, len, false);
            }
        }
        if (best != null)
            best.ActionEvents.Warn(unit, origin, dir, len, true);
    }

    internal void Warn(Unit attacker, Vector3 origin, Vector3 dir, float len, bool nearest)
    {
        if (unit.tracker != null)
            unit.tracker.OnIncomingAttack(attacker, origin, dir, len, nearest);
    }
}
