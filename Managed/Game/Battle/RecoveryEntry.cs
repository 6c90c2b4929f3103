// One recovery of an item: healing, skill points, revival and dispelling.
public class RecoveryEntry
{
    public int HealFlat;
    public int HealPercent;
    public int SpFlat;
    public int SpPercent;
    public bool Revive;
    // Positive: dispels levels 1 to the code; negative: the code to -1.
    public int DispelCode;
}
