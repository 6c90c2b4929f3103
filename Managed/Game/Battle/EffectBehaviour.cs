using VornaEngine;

// A visual effect attached to a unit; a weapon effect carries its weapon kind.
public class EffectBehaviour : MonoBehaviour
{
    public int WeaponKind;
}
