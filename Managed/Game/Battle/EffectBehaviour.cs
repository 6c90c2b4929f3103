using VornaEngine;

// A visual effect attached to a unit; a weapon effect carries its weapon kind.
public class EffectBehaviour : MonoBehaviour
{
    public int WeaponKind;

    public virtual void Play(Animation animation, string clip)
    {
    }

    public virtual void Stop()
    {
    }

    public virtual void Show(int part)
    {
    }

    public virtual void Hide(int part)
    {
    }

    public virtual void HighlightOn(int part)
    {
    }

    public virtual void HighlightOff(int part)
    {
    }
}
