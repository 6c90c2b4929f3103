using VornaEngine;

// The reach of an action, which its projectiles decide.
public static class ActionReach
{
    // How far the action hits and when: decided by its first hit, projectile or sweeping-hit event.
    public static float ComputeReach(this ActionData action, out bool ranged, out float hitTime)
    {
        ranged = false;
        hitTime = 0;
        if (action.Events == null)
            return 0;
        foreach (ActionEvent e in action.Events)
        {
            if (e == null)
                continue;
            switch ((ActionEventType)e.Type)
            {
                case ActionEventType.HitNearest:
                case ActionEventType.HitAll:
                    hitTime = e.Time;
                    return Mathf.Max(e.Offset.z, e.Angles.z) + (action.RootMotion ? ActionData.Evaluate(action.MotionZ, e.Time) : 0f);
                case ActionEventType.LaunchProjectile:
                {
                    ranged = true;
                    hitTime = e.Time;
                    Projectile p = ProjectileOf(e);
                    float speed = e.Push.z != 0 ? e.Push.z : (p != null ? p.LaunchVelocity.z : 0f);
                    return p != null ? speed * p.Lifetime : 0f;
                }
                case ActionEventType.AttachProjectile:
                {
                    hitTime = e.Time;
                    Projectile p = ProjectileOf(e);
                    if (p == null)
                        return 0;
                    Collider c = p.GetComponent<Collider>();
                    float reach = c != null ? c.bounds.max.z : 0f;
                    if (action.RootMotion)
                        reach += ActionData.Evaluate(action.MotionZ, SweepEnd(action, e, p.Lifetime));
                    return reach;
                }
            }
        }
        return 0;
    }

    static Projectile ProjectileOf(ActionEvent e)
    {
        return e.Effect != null ? e.Effect.GetComponent<Projectile>() : null;
    }

    static float SweepEnd(ActionData action, ActionEvent start, float fallback)
    {
        foreach (ActionEvent e in action.Events)
            if (e != null && e.Type == (int)ActionEventType.ReleaseProjectile && e.ParamA == start.ParamA)
                return e.Time;
        return fallback;
    }
}
