// One row of a threshold table: the hit reaction chosen when the value is far enough below the
// table's maximum.
[System.Serializable]
public class ThresholdEntry : HitReaction
{
    public const string DefaultAnimation = "Damage";

    public int Threshold;

    public ThresholdEntry()
    {
        FirstAnimation = DefaultAnimation;
        Threshold = 1;
        MinTime = 0.3f;
    }

    public virtual object Clone()
    {
        return MemberwiseClone();
    }

    public ThresholdEntry Copy()
    {
        return (ThresholdEntry)Clone();
    }
}
