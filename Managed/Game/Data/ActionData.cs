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
    // Whom the action's hits may strike (flags of the relation kind); hostile units by default.
    public int TargetRelation = (int)global::TargetRelation.HostileSide;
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

    public static float Evaluate(AnimationCurve curve, float t)
    {
        return curve != null ? curve.Evaluate(t) : 0f;
    }

    static float Delta(AnimationCurve curve, float from, float to)
    {
        return curve != null ? curve.Evaluate(to) - curve.Evaluate(from) : 0f;
    }
}
