using System.Collections.Generic;
using VornaEngine;

// A weapon of two bone-attached parts, one per hand, made on first use; every hook goes to both
// parts, the visual hooks to those the selector names (0 both, 1 the first, 2 the second).
public class UnitTwinEffect : EffectBehaviour
{
    public BoneAttachedEffect FirstPrefab;
    public BoneAttachedEffect SecondPrefab;
    public BoneAttachedEffect First;
    public BoneAttachedEffect Second;

    public BoneAttachedEffect GetFirst()
    {
        if (First == null && FirstPrefab != null)
            First = Instantiate(FirstPrefab) as BoneAttachedEffect;
        return First;
    }

    public BoneAttachedEffect GetSecond()
    {
        if (Second == null && SecondPrefab != null)
            Second = Instantiate(SecondPrefab) as BoneAttachedEffect;
        return Second;
    }

    IEnumerable<BoneAttachedEffect> Parts(int selector)
    {
        if (selector == 0 || selector == 1)
        {
            BoneAttachedEffect first = GetFirst();
            if (first != null)
                yield return first;
        }
        if (selector == 0 || selector == 2)
        {
            BoneAttachedEffect second = GetSecond();
            if (second != null)
                yield return second;
        }
    }

    public override void Initialize()
    {
        foreach (BoneAttachedEffect p in Parts(0))
            p.Initialize();
    }

    public override void Tick()
    {
        foreach (BoneAttachedEffect p in Parts(0))
            p.Tick();
    }

    public override void Play(Animation watched, string clip)
    {
        foreach (BoneAttachedEffect p in Parts(0))
            p.Play(watched, clip);
    }

    public override void Stop()
    {
        foreach (BoneAttachedEffect p in Parts(0))
            p.Stop();
    }

    public override void HighlightOn(int part)
    {
        foreach (BoneAttachedEffect p in Parts(part))
            p.HighlightOn(0);
    }

    public override void HighlightOff(int part)
    {
        foreach (BoneAttachedEffect p in Parts(part))
            p.HighlightOff(0);
    }

    public override void Show(int part)
    {
        foreach (BoneAttachedEffect p in Parts(part))
            p.Show(0);
    }

    public override void Hide(int part)
    {
        foreach (BoneAttachedEffect p in Parts(part))
            p.Hide(0);
    }

    public override bool Attach(Transform host, Transform extraPrefab, int paletteIndex, Transform secondExtraPrefab, EffectParams options)
    {
        BoneAttachedEffect first = GetFirst();
        BoneAttachedEffect second = GetSecond();
        bool okFirst = first != null && first.Attach(host, extraPrefab, paletteIndex, null, options);
        bool okSecond = second != null && second.Attach(host, secondExtraPrefab, paletteIndex, null, options);
        bool ok = okFirst && okSecond;
        if (!ok)
            return false;
        if (options != null)
        {
            if (options.HideSecond)
                Suppress(second);
            if (options.HideFirst)
                Suppress(first);
        }
        transform.parent = second.transform.parent;
        return true;
    }

    static void Suppress(BoneAttachedEffect part)
    {
        part.Suppressed = true;
        part.gameObject.SetActiveRecursively(false);
    }

    public override Transform[] GetLaunchPoints()
    {
        BoneAttachedEffect first = GetFirst();
        BoneAttachedEffect second = GetSecond();
        return Join(first != null ? first.GetLaunchPoints() : null, second != null ? second.GetLaunchPoints() : null);
    }

    public override Transform[] GetHitPoints()
    {
        BoneAttachedEffect first = GetFirst();
        BoneAttachedEffect second = GetSecond();
        return Join(first != null ? first.GetHitPoints() : null, second != null ? second.GetHitPoints() : null);
    }

    static Transform[] Join(Transform[] a, Transform[] b)
    {
        int na = a != null ? a.Length : 0;
        int nb = b != null ? b.Length : 0;
        if (na + nb == 0)
            return null;
        Transform[] all = new Transform[na + nb];
        for (int i = 0; i < na; i++)
            all[i] = a[i];
        for (int i = 0; i < nb; i++)
            all[na + i] = b[i];
        return all;
    }

    protected void OnDestroy()
    {
        if (First != null)
            Destroy(First.gameObject);
        if (Second != null)
            Destroy(Second.gameObject);
    }
}
