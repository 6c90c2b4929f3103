using VornaEngine;

// The authored definition of a timed unit modifier.
public class TimedModifierDef : MonoBehaviour
{
    public int kind;
    public int amount;
    public float duration;
    public int target;

    // Same kind and target, and amounts on the same side of zero (zero counts as positive).
    public bool Matches(TimedModifierDef other)
    {
        return other != null && kind == other.kind && target == other.target && (amount >= 0) == (other.amount >= 0);
    }
}
