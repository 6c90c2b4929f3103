// How a unit reacts to a hit: its animations, priority and protection times.
public class HitReaction
{
    public string FirstAnimation;
    public string SecondAnimation;
    public float MinTime;
    public int Priority;
    public float ReplaceTime;
    public float SameAttackerTime;
    public float OtherAttackerTime;
    public bool Invulnerable;
    public bool KnockDown;
}
