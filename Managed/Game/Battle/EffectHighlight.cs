using VornaEngine;

// A part of an effect that stands out while its highlight flag is set.
public class EffectHighlight : MonoBehaviour
{
    public bool Highlighted;
}
