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

    ILoadableResource[] Own()
    {
        return new ILoadableResource[] { loader };
    }

    // Without a model loader there is nothing to load.
    public IEnumerator LoadResources() { return LoadableGroup.Load(Own()); }
    public void Release() { LoadableGroup.Each(Own(), l => l.Release()); }
    public void Retain() { LoadableGroup.Each(Own(), l => l.Retain()); }
    public bool IsLoaded() { return LoadableGroup.All(Own(), l => l.IsLoaded()); }
    public bool IsFinished() { return LoadableGroup.All(Own(), l => l.IsFinished()); }
    public bool IsLoading() { return LoadableGroup.Any(Own(), l => l.IsLoading()); }
}
