using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The combatants in a unit's area, found as the caller walks them; each walk queries afresh.
public class UnitTargetQuery : IEnumerable<IAttacked>
{
    readonly Unit unit;
    readonly Vector3 box;
    readonly Vector3 sector;
    readonly bool targetsDead;
    readonly int relation;

    public UnitTargetQuery(Unit unit, Vector3 box, Vector3 sector, bool targetsDead, int relation)
    {
        this.unit = unit;
        this.box = box;
        this.sector = sector;
        this.targetsDead = targetsDead;
        this.relation = relation;
    }

    public IEnumerator<IAttacked> GetEnumerator()
    {
        // A unit without a definition has no area.
        // A definition without a body shape hits from a point, as its targets are tested.
        IUnitDefinition def = unit.GetUnitDefinition();
        float size = def != null ? def.Size : 0f;
        float height = def != null ? def.Height : 0f;
        Vector3 centre = unit.transform.position + new Vector3(0, height * 0.5f, 0);
        float radius = Mathf.Sqrt(size * size + height * height) + Mathf.Max(sector.z, box.magnitude);
        Quaternion inverse = Quaternion.Inverse(MathUtil.QuaternionFromAngle(unit.transform.eulerAngles.y));
        Collider[] colliders = Physics.OverlapSphere(centre, radius, CombatantRegistry.CombatLayers);
        foreach (Collider collider in colliders)
        {
            if (collider == null || !collider.enabled)
                continue;
            IAttacked t = CombatantRegistry.FromCollider(collider);
            if (t == null)
                continue;
            ICharacter c = t.GetCharacter();
            bool dead = c != null && c.IsDead();
            if (dead != targetsDead)
                continue;
            if (!t.IsHostileTo(unit, unit.Side, relation))
                continue;
            if (unit.IsSameObject(t))
            {
                yield return t;
                continue;
            }
            Vector3 local = inverse * (t.GetTransform().position - centre);
            if (t.IsInArea(unit.transform, local, size, height, box, sector))
                yield return t;
        }
    }

    IEnumerator IEnumerable.GetEnumerator()
    {
        return GetEnumerator();
    }
}
