using System;
using VornaEngine;

// Base of the behaviours that steer a unit: the nearest-target searches, the hostility tests and
// the hooks through which the unit and the battle drive a controller.
public abstract class TargetTracker : MonoBehaviour
{
    // From this many registered objects on, the searches ask physics, within at most this radius.
    const int PhysicsThreshold = 32;

    public ActionData AttackData;
    public Unit OwnUnit;

    protected void Awake()
    {
        Initialize();
    }

    public virtual void Initialize()
    {
        OwnUnit = GetComponent<Unit>();
    }

    public abstract void OnStart();

    public abstract void Think();

    public virtual void SetTarget(IAttacked target)
    {
    }

    public virtual void SwitchTarget(IAttacked target)
    {
    }

    public virtual void OnTargetCleared()
    {
    }

    public virtual void SetLeader(Unit leader)
    {
    }

    public virtual void OnIncomingAttack(Unit attacker, Vector3 origin, Vector3 direction, float reach, bool flag)
    {
    }

    public virtual void OnActionCueA()
    {
    }

    public virtual void OnActionCueB()
    {
    }

    public virtual void OnActionCueC()
    {
    }

    // The nearest hostile combatant at any distance; null when there is none.
    public virtual IAttacked FindTarget()
    {
        return FindNearestCombatant(float.MaxValue, IsHostileCombatant);
    }

    // A unit displaces a non-unit whatever the distance (in the list path even beyond the radius);
    // otherwise only a strictly nearer candidate of the same sort wins.
    public IAttacked FindNearestCombatant(float radius, Predicate<IAttacked> accept)
    {
        float bestSq = radius * radius;
        IAttacked best = null;
        bool bestIsUnit = false;
        Vector3 here = transform.position;
        bool manyRegistered = CombatantRegistry.Combatants.Count >= PhysicsThreshold;
        if (manyRegistered)
        {
            Collider[] colliders = Physics.OverlapSphere(here, Mathf.Min(radius, PhysicsThreshold), CombatantRegistry.CombatLayers);
            foreach (Collider collider in colliders)
            {
                if (!collider.enabled)
                    continue;
                IAttacked t = CombatantRegistry.FromCollider(collider);
                if (t == null || !Accepts(t, accept))
                    continue;
                bool isUnit = Unit.FromCollider(collider) != null;
                Choose(t, isUnit, (t.GetTransform().position - here).sqrMagnitude, ref best, ref bestIsUnit, ref bestSq);
            }
            if (best != null || !(radius > PhysicsThreshold))
                return best;
        }
        foreach (IAttacked t in CombatantRegistry.Combatants)
        {
            if (!Accepts(t, accept))
                continue;
            bool isUnit = t.GetGameObject().GetComponent<Unit>() != null;
            Choose(t, isUnit, (t.GetTransform().position - here).sqrMagnitude, ref best, ref bestIsUnit, ref bestSq);
        }
        return best;
    }

    bool Accepts(IAttacked t, Predicate<IAttacked> accept)
    {
        if (OwnUnit != null && OwnUnit.IsSameObject(t))
            return false;
        return t.IsAlive() && accept(t);
    }

    static void Choose(IAttacked t, bool isUnit, float d2, ref IAttacked best, ref bool bestIsUnit, ref float bestSq)
    {
        if ((isUnit && !bestIsUnit) || (isUnit == bestIsUnit && d2 < bestSq))
        {
            best = t;
            bestIsUnit = isUnit;
            bestSq = d2;
        }
    }

    public Unit FindNearestUnit(float radius, Predicate<Unit> accept)
    {
        float bestSq = radius * radius;
        Unit best = null;
        Vector3 here = transform.position;
        if (Unit.AllUnits.Count >= PhysicsThreshold)
        {
            Collider[] colliders = Physics.OverlapSphere(here, Mathf.Min(radius, PhysicsThreshold), Unit.UnitLayers);
            foreach (Collider collider in colliders)
            {
                if (!collider.enabled)
                    continue;
                Unit u = Unit.FromCollider(collider);
                if (u == null)
                    continue;
                TakeIfNearer(u, here, accept, ref best, ref bestSq);
            }
            if (best != null || !(radius > PhysicsThreshold))
                return best;
        }
        foreach (Unit u in Unit.AllUnits)
            TakeIfNearer(u, here, accept, ref best, ref bestSq);
        return best;
    }

    void TakeIfNearer(Unit u, Vector3 here, Predicate<Unit> accept, ref Unit best, ref float bestSq)
    {
        if (ReferenceEquals(u, OwnUnit) || !u.IsAlive || !accept(u))
            return;
        float d2 = (u.transform.position - here).sqrMagnitude;
        if (d2 < bestSq)
        {
            best = u;
            bestSq = d2;
        }
    }

    public bool IsHostileCombatant(IAttacked target)
    {
        return target.IsHostileTo(OwnUnit, OwnUnit.Side, 32);
    }

    public bool IsHostileUnit(Unit target)
    {
        return target.IsHostileTo(OwnUnit, OwnUnit.Side, 32);
    }
}
