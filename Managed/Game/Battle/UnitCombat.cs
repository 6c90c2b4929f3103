using System.Collections.Generic;
using VornaEngine;

// Hits the unit deals and receives, with their damage numbers and protection windows, and the
// areas an attack reaches.
public class UnitCombat
{
    readonly Unit unit;

    public UnitCombat(Unit unit)
    {
        this.unit = unit;
    }

    public void DealHit(IAttacked target, HitStats hitStats, ActionData data, ActionEvent e)
    {
        if (!target.CanBeHitBy(unit, unit.Side))
            return;
        if (target.NotifyAttacked(unit) && !target.CanBeHitBy(unit, unit.Side))
            return;
        if (hitStats == null && unit.character != null)
            hitStats = unit.character.ComputeHitStats(e.DamageKind);
        ICharacter targetCharacter = target.GetCharacter();
        if (e.StatusEffect != null && targetCharacter != null)
            targetCharacter.AddEffect(e.StatusEffect, true);
        int result = 0;
        if (e.DamageKind != 0 && targetCharacter != null)
            result = targetCharacter.TakeHit(unit, e.DamageKind, hitStats, e.ParamA, e.ParamB, e.ParamC);
        int amount = result & 0xFFFFFF;
        bool killed = (result & CharacterBase.LifeChangedBit) != 0;
        if (!IsBlocked(result))
        {
            HitReaction reaction = null;
            if (!killed && e.Reactions != null)
                reaction = e.Reactions.Select(targetCharacter != null ? targetCharacter.GetStaggerResist() : 0);
            target.ReceiveHit(unit, result, reaction);
            Transform tt = target.GetTransform();
            Vector3 direction = tt.position - unit.transform.position;
            if (e.Push != Vector3.zero)
                target.Push(unit.PushVector(e.Push, direction));
            if (e.Effect != null)
                SpawnHitEffect(target, tt, direction, e.Effect);
        }
        if (amount != 0)
            unit.RaiseDamageDealt(amount);
        if (killed)
            unit.RaiseTargetKilled(target);
    }

    public static bool IsBlocked(int result)
    {
        return result != 0 && (result & 0xFFFFFF) == 0;
    }

    void SpawnHitEffect(IAttacked target, Transform tt, Vector3 direction, Transform prefab)
    {
        IUnitDefinition definition = unit.GetUnitDefinition();
        float height = definition != null ? definition.Height : 0f;
        Vector3 from = unit.transform.TransformPoint(new Vector3(0, height * 0.5f, 0));
        Vector3 p = target.ClosestPointTo(from);
        Vector3 centre = tt.position;
        float d = MathUtil.HorizontalDistance(p, centre);
        if (d > 0)
        {
            float step = Mathf.Min(d, 0.5f);
            p.x += (centre.x - p.x) / d * step;
            p.z += (centre.z - p.z) / d * step;
        }
        float yaw = MathUtil.YawOrDefault(direction, unit.transform.eulerAngles.y, 0.00001f);
        Object.Instantiate(prefab, p, MathUtil.QuaternionFromAngle(yaw));
    }

    public void ReceiveHit(IAttacker attacker, int result, HitReaction reaction)
    {
        int amount = result & 0xFFFFFF;
        if (amount > 0 && unit.damageNumberPrefab != null)
            ShowDamageNumber(amount, (result & CharacterBase.CriticalBit) != 0);
        if (reaction != null)
        {
            UnitHitState hit = unit.runningState as UnitHitState;
            bool keep = hit != null && hit.reaction != null
                && (hit.reaction.Priority > reaction.Priority
                    || (hit.reaction.Priority == reaction.Priority && unit.stateElapsed < hit.reaction.ReplaceTime));
            if (!keep)
                unit.SetAction(ActionEnum.Hit, attacker, reaction);
            RememberAttacker(attacker, reaction);
        }
        unit.RaiseDamaged(attacker);
    }

    void ShowDamageNumber(int amount, bool critical)
    {
        if (unit.lastDamageNumber != null)
            Object.Destroy(unit.lastDamageNumber.gameObject, 0.03f);
        Transform prefab = critical && unit.criticalNumberPrefab != null ? unit.criticalNumberPrefab : unit.damageNumberPrefab;
        Transform number = (Transform)Object.Instantiate(prefab, unit.transform.position + prefab.localPosition, unit.transform.rotation);
        number.parent = unit.transform;
        TextMesh text = number.GetComponent<TextMesh>();
        if (text != null)
            text.text = amount.ToString(System.Globalization.CultureInfo.InvariantCulture);
        Animation numberAnimation = number.GetComponent<Animation>();
        if (numberAnimation != null)
        {
            AnimationState criticalState = numberAnimation[UnitTexts.CriticalClip];
            if (critical && prefab == unit.damageNumberPrefab && criticalState != null)
            {
                numberAnimation.Play(UnitTexts.CriticalClip);
                Object.Destroy(number.gameObject, criticalState.length);
            }
            if (numberAnimation.clip != null)
                Object.Destroy(number.gameObject, numberAnimation.clip.length);
        }
        unit.lastDamageNumber = number;
    }

    public void ReceiveEffect(IAttacker attacker, ActionData data, ActionEvent e)
    {
        if (unit.character == null)
            return;
        int result = unit.character.Heal(attacker, e.ParamA, e.ParamB, e.ParamC != 0, true);
        if ((result & CharacterBase.LifeChangedBit) != 0)
            unit.Activate();
        if ((result & 0xFFFFFF) != 0 && e.Effect != null)
        {
            Transform fx = (Transform)Object.Instantiate(e.Effect, unit.transform.position, unit.transform.rotation);
            fx.parent = unit.transform;
        }
    }

    public bool CanBeHitBy(IAttacker attacker, int side)
    {
        if (unit.protectionActive)
        {
            float now = Time.time;
            bool same = attacker != null && attacker.GetInstanceID() == unit.protectedFromId;
            if (now < (same ? unit.sameAttackerUntil : unit.otherAttackerUntil))
                return false;
        }
        return unit.runningState == null || unit.runningState.CanBeHit();
    }

    void RememberAttacker(IAttacker attacker, HitReaction reaction)
    {
        if (!unit.IsTaggedPlayer() || attacker == null || !(reaction.SameAttackerTime > 0 || reaction.OtherAttackerTime > 0))
            return;
        float now = Time.time;
        if (!unit.protectionActive || unit.sameAttackerUntil < now + reaction.SameAttackerTime)
        {
            unit.protectedFromId = attacker.GetInstanceID();
            unit.sameAttackerUntil = now + reaction.SameAttackerTime;
        }
        if (!unit.protectionActive || unit.otherAttackerUntil < now + reaction.OtherAttackerTime)
            unit.otherAttackerUntil = now + reaction.OtherAttackerTime;
        unit.protectionActive = true;
    }

    public void SetInvulnerable(float seconds)
    {
        float now = Time.time;
        if (!unit.protectionActive || unit.sameAttackerUntil < now + seconds)
        {
            unit.protectedFromId = 0;
            unit.sameAttackerUntil = now + seconds;
        }
        if (!unit.protectionActive || unit.otherAttackerUntil < now + seconds)
            unit.otherAttackerUntil = now + seconds;
        unit.protectionActive = true;
    }

    public IEnumerable<IAttacked> FindTargetsInArea(Vector3 box, Vector3 sector, bool targetsDead, int relation)
    {
        return new UnitTargetQuery(unit, box, sector, targetsDead, relation);
    }

    public IAttacked FindNearestTargetInArea(Vector3 box, Vector3 sector, bool targetsDead, int relation)
    {
        if (relation == (int)TargetRelation.Self)
            return unit;
        IAttacked best = null;
        float bestSq = 0;
        Vector3 here = unit.transform.position;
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
        IUnitDefinition definition = unit.GetUnitDefinition();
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
        IUnitDefinition definition = unit.GetUnitDefinition();
        float tSize = definition != null ? definition.Size : 0f;
        float tHeight = definition != null ? definition.Height : 0f;
        Vector3 here = unit.transform.position;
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
}
