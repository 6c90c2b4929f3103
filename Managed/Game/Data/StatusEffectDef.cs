using VornaEngine;

// Definition of a timed effect: what it adds to which modifier slot, for how long, and its visual.
public class StatusEffectDef : MonoBehaviour
{
    public Transform VisualPrefab;
    public string BoneName;
    public int Slot;
    public int Amount;
    public float Duration;
    public int Group;
    public int DispelLevel;
    // Survives death and dispelling.
    public bool Permanent;

    public bool IsSameKind(StatusEffectDef other)
    {
        return other != null && Slot == other.Slot && Group == other.Group && (Amount >= 0) == (other.Amount >= 0);
    }
}
