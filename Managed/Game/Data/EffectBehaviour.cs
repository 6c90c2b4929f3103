using VornaEngine;

// A visual effect that rides on a unit's body; the base only declares the hooks. A weapon effect
// carries its weapon kind; a container sets Suppressed to keep an effect switched off.
public class EffectBehaviour : MonoBehaviour
{
    public int WeaponKind;
    public bool Suppressed;

    protected void Awake()
    {
        Initialize();
    }

    protected void Update()
    {
        Tick();
    }

    public virtual void Initialize()
    {
    }

    public virtual void Tick()
    {
    }

    public virtual void OnSpare()
    {
    }

    public virtual void Play(Animation watched, string clip)
    {
    }

    public virtual void Stop()
    {
    }

    public virtual void HighlightOn(int part)
    {
    }

    public virtual void HighlightOff(int part)
    {
    }

    public virtual void Show(int part)
    {
    }

    public virtual void Hide(int part)
    {
    }

    public virtual bool Attach(Transform host, Transform extraPrefab, int paletteIndex, Transform secondExtraPrefab, EffectParams options)
    {
        return false;
    }

    public virtual Transform[] GetLaunchPoints()
    {
        return null;
    }

    public virtual Transform[] GetHitPoints()
    {
        return null;
    }

    public virtual bool IsHighlighted
    {
        get { return false; }
    }

    public virtual bool IsHidden
    {
        get { return false; }
    }
}
