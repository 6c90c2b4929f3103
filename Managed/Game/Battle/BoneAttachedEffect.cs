using VornaEngine;

// An effect on one bone of a unit's model: it mirrors the unit's clip on its own animation while
// that clip plays, and offers one launch and one hit point.
public class BoneAttachedEffect : EffectBehaviour
{
    public string BoneName;
    public Animation OwnAnimation;
    public Transform LaunchPoint;
    public Transform HitPoint;
    public Animation WatchedAnimation;
    public string WatchedClip;
    public Transform Bone;
    public bool Playing;
    public bool Highlighted;
    public bool Hidden;

    public BoneAttachedEffect()
    {
        BoneName = UnitTexts.WeaponBone;
    }

    public override bool IsHighlighted
    {
        get { return Highlighted; }
    }

    public override bool IsHidden
    {
        get { return Hidden; }
    }

    public override void Initialize()
    {
        Playing = false;
        Highlighted = false;
        enabled = false;
        Hidden = false;
        if (OwnAnimation == null)
            OwnAnimation = GetComponent<Animation>();
    }

    public override void Tick()
    {
        if (Suppressed)
        {
            gameObject.SetActiveRecursively(false);
            return;
        }
        if (Playing && WatchedAnimation != null && !WatchedAnimation.IsPlaying(WatchedClip))
            Stop();
    }

    public override void Play(Animation watched, string clip)
    {
        if (!Playing)
        {
            Playing = true;
            enabled = true;
        }
        WatchedAnimation = watched;
        WatchedClip = clip;
        PlayOwn(clip);
    }

    public override void Stop()
    {
        if (!Playing)
            return;
        Playing = false;
        HighlightOff(0);
        enabled = false;
        WatchedAnimation = null;
        WatchedClip = null;
        PlayOwn(UnitTexts.EffectEndClip);
    }

    void PlayOwn(string clip)
    {
        if (OwnAnimation != null && !string.IsNullOrEmpty(clip) && OwnAnimation[clip] != null)
            OwnAnimation.Play(clip);
    }

    public override void HighlightOn(int part)
    {
        SetHighlight(true);
    }

    public override void HighlightOff(int part)
    {
        SetHighlight(false);
    }

    void SetHighlight(bool on)
    {
        if (Highlighted == on)
            return;
        Highlighted = on;
        foreach (Component c in GetComponentsInChildren(typeof(EffectHighlight)))
            ((EffectHighlight)c).Highlighted = on;
    }

    public override void Show(int part)
    {
        SetHidden(false);
    }

    public override void Hide(int part)
    {
        SetHidden(true);
    }

    void SetHidden(bool hide)
    {
        if (Hidden == hide)
            return;
        Hidden = hide;
        foreach (Component c in GetComponentsInChildren(typeof(Renderer)))
            ((Renderer)c).enabled = !hide;
    }

    public override bool Attach(Transform host, Transform extraPrefab, int paletteIndex, Transform secondExtraPrefab, EffectParams options)
    {
        Transform bone = Unit.FindChildRecursive(host, BoneName);
        if (bone == null)
            return false;
        Bone = bone;
        Transform t = transform;
        Vector3 position = t.localPosition;
        Quaternion rotation = t.localRotation;
        Vector3 scale = t.localScale;
        t.parent = bone;
        t.localPosition = position;
        t.localRotation = rotation;
        t.localScale = scale;
        EffectTint tint = GetComponent<EffectTint>();
        if (tint != null)
            tint.ApplyPalette(paletteIndex);
        if (extraPrefab != null)
        {
            Transform extra = Instantiate(extraPrefab) as Transform;
            if (extra != null)
            {
                extra.parent = t;
                extra.localPosition = extraPrefab.localPosition + (options != null ? options.Offset : Vector3.zero);
                extra.localRotation = extraPrefab.localRotation;
                extra.localScale = extraPrefab.localScale;
            }
        }
        return true;
    }

    public override Transform[] GetLaunchPoints()
    {
        return LaunchPoint != null ? new Transform[] { LaunchPoint } : null;
    }

    public override Transform[] GetHitPoints()
    {
        return HitPoint != null ? new Transform[] { HitPoint } : null;
    }
}
