using System.Collections.Generic;
using VornaEngine;

// The targetable layers and the registered targets; targets add and remove themselves.
public static class TargetRegistry
{
    public static int targetableMask;
    public static readonly List<Component> targets = new List<Component>();

    // The battle component behind a hit collider: a unit or a target on its object, a unit on its
    // rigid body's object, or a target on its parent; none outside the targetable layers.
    public static Component FindTarget<TUnit, TTarget>(Collider c) where TUnit : Component where TTarget : Component
    {
        if (c == null)
            return null;
        GameObject go = c.gameObject;
        if ((targetableMask & (1 << (go.layer & 31))) == 0)
            return null;
        Component found = go.GetComponent<TUnit>();
        if (found != null)
            return found;
        found = go.GetComponent<TTarget>();
        if (found != null)
            return found;
        Rigidbody body = c.attachedRigidbody;
        if (body != null)
        {
            found = body.gameObject.GetComponent<TUnit>();
            if (found != null)
                return found;
        }
        Transform parent = go.transform.parent;
        if (parent != null)
        {
            found = parent.gameObject.GetComponent<TTarget>();
            if (found != null)
                return found;
        }
        return null;
    }
}
