using VornaEngine;

// How the AI answers attacks on its unit: a counter-attack when attacked, a sidestep from an
// announced attack line, and how far it stands outside an attack's hit area.
public class UnitAIEvasion
{
    readonly UnitAI ai;

    public UnitAIEvasion(UnitAI ai)
    {
        this.ai = ai;
    }

    // ---- attacks on this unit

    public void OnAttacked(IAttacker attacker)
    {
        float now = Time.time;
        Unit unit = ai.OwnUnit;
        if (ai.aiParams.counterChance > 0 && Random.value < ai.aiParams.counterChance && now < ai.lastReadyTime + ai.attackWindup + 0.1f
            && (ai.CanAct() || unit.CurrentAction == ActionEnum.Attack) && unit.CurrentAction != ActionEnum.SkillB && ai.AttackData != null)
        {
            Vector3 d;
            bool known = true;
            if (ai.target != null)
                d = ai.target.GetTransform().position - ai.transform.position;
            else if (attacker != null && attacker.GetTransform() != null)
                d = attacker.GetTransform().position - ai.transform.position;
            else
            {
                d = Vector3.zero;
                known = false;
            }
            if (known)
            {
                float reach = ai.attackReach + 5f;
                if (MathUtil.HorizontalSqrMagnitude(d) <= reach * reach)
                {
                    Vector2 r = Random.insideUnitCircle * (ai.targetRadius + ai.bodyRadius);
                    d.x += r.x;
                    d.z += r.y;
                }
                unit.SetAction(ActionEnum.SkillB, ai.AttackData, MathUtil.Yaw(d), 0);
                unit.SetInvulnerable(0.6f);
            }
        }
        if (attacker != null && attacker.IsTaggedPlayer() && ai.provokerId == 0)
            ai.provokerId = attacker.GetInstanceID();
    }

    public void OnIncomingAttack(Unit attacker, Vector3 origin, Vector3 direction, float reach, bool flag)
    {
        Unit unit = ai.OwnUnit;
        if (attacker == null || unit == null || !Unit.IsHostile(attacker.Side, unit.Side) || !ai.aiParams.alert)
            return;
        float now = Time.time;
        Vector3 own = ai.transform.position;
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
        float speed = ai.MoveSpeed();
        float margin = speed * t + side - ai.bodyRadius - 0.25f;
        if (!(margin >= 0))
            return;
        float clearance = ai.bodyRadius + 0.25f;
        float chance = Mathf.Lerp(0.4f, 0.8f, Mathf.LerpFraction(2f * clearance, 5f * clearance, margin));
        if (!(Random.value < chance))
            return;
        ai.detouring = true;
        ai.evadeAfterDetour = false;
        if (unit.CurrentAction == ActionEnum.Attack)
        {
            margin = 0;
            if (ai.aiParams.breakOffChance > 0 && Random.value < ai.aiParams.breakOffChance)
            {
                if (unit.QueuedAction != ActionEnum.None)
                    unit.DiscardQueuedState();
                ai.attackPhase = UnitAI.AttackPhase.HeldOff;
                ai.attackPhaseUntil = now + 0.6f;
                ai.evadeAfterDetour = true;
            }
        }
        ai.detourPoint = own + perp * (clearance - 0.5f * side);
        if (ai.target != null)
        {
            Vector3 toT = ai.target.GetTransform().position - own;
            ai.detourPoint += Mathf.Sign(Vector3.Dot(toT, direction)) * (margin * speed / 15f) * direction
                + Mathf.Max(MathUtil.HorizontalDot(toT, perp), 0) * perp;
        }
        ai.detourStart = own;
        ai.detourTargetPos = attacker.transform.position;
        ai.detourComputedAt = now;
        ai.detourUntil = now + t;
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
        Vector3 q = at.InverseTransformPoint(ai.transform.position) - attacker.RootMotionBetween(hitTime);
        q.y += (HeightOf(ai.OwnUnit) - HeightOf(attacker)) * 0.5f;
        float R = UnitAI.BodyRadiusOf(attacker) + ai.bodyRadius;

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
            float v = -q.z - ca * r - ai.bodyRadius;
            if (v > sector)
            {
                sector = v;
                sectorEscape = new Vector3(0, 0, -1);
            }
        }
        else if (alpha < 90)
        {
            float v1 = q.x * ca - q.z * sa - ai.bodyRadius;
            if (v1 > sector)
            {
                sector = v1;
                sectorEscape = new Vector3(ca, 0, -sa);
            }
            float v2 = -q.x * ca - q.z * sa - ai.bodyRadius;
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
}
