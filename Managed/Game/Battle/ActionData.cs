using VornaEngine;

// An attack or skill a unit performs: its animations, flags and timed events, and what it costs
// from the three pools (the first in whole points).
public class ActionData : MonoBehaviour
{
    public string Animation;
    public string FollowUpAnimation;
    public string MovingAnimation;
    public ActionEvent[] Events;
    public AnimationCurve MotionX;
    public AnimationCurve MotionY;
    public AnimationCurve MotionZ;
    public ActionEvent[] ProjectileHits;
    public bool NotifyWeapon;
    public float Cooldown;
    // The skill's button picture; null uses the HUD's default.
    public Texture icon;
    public int CostA;
    public int CostB;
    public int CostC;
    public bool TargetsDead;
    public int TargetRelation = 0x20;
    public bool OpensCombo;
    public bool IsSkillC;
    public bool Steerable;
    public bool WaitForEvents;
    public bool RootMotion;

    // The displacement of the three motion curves between two action times.
    public Vector3 MotionBetween(float from, float to)
    {
        return new Vector3(Delta(MotionX, from, to), Delta(MotionY, from, to), Delta(MotionZ, from, to));
    }

    // How far the action hits and when: decided by its first hit, projectile or sweeping-hit event.
    public float ComputeReach(out bool ranged, out float hitTime)
    {
        ranged = false;
        hitTime = 0;
        if (Events == null)
            return 0;
        foreach (ActionEvent e in Events)
        {
            if (e == null)
                continue;
            switch ((ActionEventType)e.Type)
            {
                case ActionEventType.HitNearest:
                case ActionEventType.HitAll:
                    hitTime = e.Time;
                    return Mathf.Max(e.Offset.z, e.Angles.z) + (RootMotion ? Evaluate(MotionZ, e.Time) : 0f);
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
                    if (RootMotion)
                        reach += Evaluate(MotionZ, SweepEnd(e, p.Lifetime));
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

    float SweepEnd(ActionEvent start, float fallback)
    {
        foreach (ActionEvent e in Events)
            if (e != null && e.Type == (int)ActionEventType.ReleaseProjectile && e.ParamA == start.ParamA)
                return e.Time;
        return fallback;
    }

    public static float Evaluate(AnimationCurve curve, float t)
    {
        return curve != null ? curve.Evaluate(t) : 0f;
    }

    static float Delta(AnimationCurve curve, float from, float to)
    {
        return curve != null ? curve.Evaluate(to) - curve.Evaluate(from) : 0f;
    }
}
