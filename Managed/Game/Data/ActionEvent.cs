using VornaEngine;

// One timed event of an action: when it happens, what it does and with what.
[System.Serializable]
public class ActionEvent
{
    public Transform Effect;
    public StatusEffectDef StatusEffect;
    public ThresholdTable Reactions;
    public AudioClip Clip;
    public float Time;
    public int Type;
    public int ParamA;
    public int ParamB;
    public int ParamC;
    // Spawning events: Euler angles; area events: elevation limit, half opening angle, range.
    public Vector3 Angles;
    // Spawning events: local offset; area events: half width, half height, length ahead.
    public Vector3 Offset;
    public Vector3 Push;
    public int DamageKind;

    public bool IsHit
    {
        get { return Type == (int)ActionEventType.HitNearest || Type == (int)ActionEventType.HitAll || Type == (int)ActionEventType.LaunchProjectile; }
    }
}
