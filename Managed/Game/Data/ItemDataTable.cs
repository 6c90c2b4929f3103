using System.Collections;
using VornaEngine;

// The record of one item, as far as characters equip and show it. The record's kind is the only
// character kind that may use it (0 or less: any).
public class ItemDataTable : DataTableBase, ILoadableResource
{
    public int category;
    public int slotKind;
    public int itemKind;
    public int weaponKind;
    public AttribBonusData[] bonuses;
    public ResourceLoader loader;
    public EffectBehaviour weaponModel;
    public TransformResourceLoader rightHand;
    public TransformResourceLoader leftHand;
    public int modelVariant;
    public Vector3 attachOffset;
    public SkinnedMeshResourceLoader[] skinnedParts;
    public int attachPoint;
    public TransformResourceLoader partTransform;
    public string boneName;
    public GameObject effectPrefab;

    public IEnumerator LoadResources()
    {
        if (loader == null)
            yield break;
        IEnumerator routine = loader.LoadResources();
        while (routine.MoveNext())
            yield return routine.Current;
    }

    public void Release() { if (loader != null) loader.Release(); }
    public void Retain() { if (loader != null) loader.Retain(); }
    public bool IsLoaded() { return loader == null || loader.IsLoaded(); }
    public bool IsFinished() { return loader == null || loader.IsFinished(); }
    public bool IsLoading() { return loader != null && loader.IsLoading(); }
}
