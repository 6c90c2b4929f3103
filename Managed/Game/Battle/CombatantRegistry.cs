using System.Collections.Generic;
using VornaEngine;

// Every registered attackable object and the layers of their colliders.
public static class CombatantRegistry
{
    public static readonly List<IAttacked> Combatants = new List<IAttacked>();
    public static int CombatLayers;

    public static IAttacked FromCollider(Collider collider)
    {
        if (collider == null || ((1 << collider.gameObject.layer) & CombatLayers) == 0)
            return null;
        GameObject go = collider.gameObject;
        Unit unit = go.GetComponent<Unit>();
        if (unit != null)
            return unit;
        IAttacked other = OtherAttackable(go);
        if (other != null)
            return other;
        Rigidbody body = collider.attachedRigidbody;
        if (body != null)
        {
            unit = body.gameObject.GetComponent<Unit>();
            if (unit != null)
                return unit;
        }
        Transform parent = go.transform.parent;
        return parent != null ? OtherAttackable(parent.gameObject) : null;
    }

    static IAttacked OtherAttackable(GameObject go)
    {
        foreach (Component c in go.GetComponents(typeof(MonoBehaviour)))
        {
            IAttacked attacked = c as IAttacked;
            if (attacked != null)
                return attacked;
        }
        return null;
    }
}
