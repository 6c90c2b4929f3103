using System.Collections.Generic;
using VornaEngine;

// The hit sequence and the area search that projectiles and delayed area hits share.
public static class AttackHits
{
    public const int DefeatedBit = 0x8000000;

    // The combatants around the deliverer that lie in the hit's area (offset: box, angles: sector);
    // nothing is searched until the result is walked, and every walk searches afresh.
    public static IEnumerable<IAttacked> InArea(Transform own, IAttacker attacker, int side, ActionData info, ActionEvent hit,
                                                System.Predicate<IAttacked> skip, System.Action<IAttacked> refused)
    {
        Vector3 centre = own.position;
        Vector3 box = hit.Offset;
        Vector3 sector = hit.Angles;
        float radius = Mathf.Max(sector.z, box.magnitude);
        Quaternion inverse = Quaternion.Inverse(MathUtil.QuaternionFromAngle(own.eulerAngles.y));
        int relation = Relation(info);
        foreach (Collider c in Physics.OverlapSphere(centre, radius, CombatantRegistry.CombatLayers))
        {
            if (c == null || !c.enabled)
                continue;
            IAttacked t = CombatantRegistry.FromCollider(c);
            if (t == null || IsDead(t))
                continue;
            if (skip != null && skip(t))
                continue;
            if (!t.IsHostileTo(attacker, side, relation))
            {
                if (refused != null)
                    refused(t);
                continue;
            }
            if (t.IsInArea(own, inverse * (t.GetTransform().position - centre), 0, 0, box, sector))
                yield return t;
        }
    }

    public static int Relation(ActionData info)
    {
        return info != null ? info.TargetRelation : (int)TargetRelation.HostileSide;
    }

    public static bool TargetsDead(ActionData info)
    {
        return info != null && info.TargetsDead;
    }

    public static bool IsDead(IAttacked t)
    {
        ICharacter c = t.GetCharacter();
        return c != null && c.IsDead();
    }

    // One hit of the event on t; stats are the attacker's numbers the target resolves it with.
    public static void Apply(Transform own, IAttacked t, IAttacker attacker, int side, ActionEvent hit, HitStats stats)
    {
        if (!t.CanBeHitBy(attacker, side))
            return;
        if (t.NotifyAttacked(attacker) && !t.CanBeHitBy(attacker, side))
            return;
        ICharacter unit = t.GetCharacter();
        if (hit.StatusEffect != null && unit != null)
            unit.AddEffect(hit.StatusEffect, true);
        int r = unit != null ? unit.TakeHit(attacker, hit.DamageKind, stats, hit.ParamA, hit.ParamB, hit.ParamC) : 0;
        int amount = r & 0xFFFFFF;
        bool defeated = (r & DefeatedBit) != 0;
        if (amount != 0)
        {
            HitReaction reaction = null;
            if (!defeated && hit.Reactions != null)
                reaction = hit.Reactions.Select(unit != null ? unit.GetStaggerResist() : 0);
            t.ReceiveHit(attacker, r, reaction);
            float ownYaw = own.eulerAngles.y;
            if (hit.Push != Vector3.zero)
                t.Push(Quaternion.Euler(0, ownYaw, 0) * hit.Push);
            if (hit.Effect != null)
            {
                Vector3 p = t.ClosestPointTo(own.position);
                Transform tt = t.GetTransform();
                Vector3 d = (tt != null ? tt.position : own.position) - own.position;
                float yaw = d.sqrMagnitude < 0.00001f * 0.00001f ? ownYaw : MathUtil.Yaw(d);
                Object.Instantiate(hit.Effect, p, MathUtil.QuaternionFromAngle(yaw));
            }
            if (attacker != null)
                attacker.RaiseDamageDealt(amount);
        }
        if (defeated && attacker != null)
            attacker.RaiseTargetKilled(t);
    }

    // The event's effect other than damage: healing, a status effect or a dispel.
    public static void ApplySupport(IAttacked t, IAttacker attacker, ActionData info, ActionEvent hit)
    {
        switch ((ActionEventType)hit.Type)
        {
            case ActionEventType.HealNearest:
            case ActionEventType.HealAll:
                t.ReceiveEffect(attacker, info, hit);
                break;
            case ActionEventType.AddStatusNearest:
            case ActionEventType.AddStatusAll:
            {
                ICharacter c = t.GetCharacter();
                if (c != null && hit.StatusEffect != null)
                    c.AddEffect(hit.StatusEffect, true);
                break;
            }
            case ActionEventType.DispelNearest:
            case ActionEventType.DispelAll:
            {
                ICharacter c = t.GetCharacter();
                if (c != null)
                    c.RemoveEffects(hit.ParamA, hit.ParamB, true);
                break;
            }
        }
    }
}
