using System.Collections;
using VornaEngine;

// The record of one character: base and growth numbers, bonds, weapon models, its model loader and
// the body its unit stands in.
public class DataTable : DataTableBase, ILoadableResource, ICharacterDefinition, IUnitAttackSets, IUnitDefinition
{
    public EffectBehaviour[] weaponModels;
    public CharPrimaryAttrib basePrimary;
    public CharPrimaryAttrib primaryGrowth;
    public UnitAttrib statTemplate;
    public UnitAttrib statGrowth;
    public CharBondData[] bonds;
    public ResourceLoader loader;
    public EffectBehaviour defaultWeapon;
    public int sortKey;
    public int extraValue;
    public int baseLevel;
    public int defaultGrade;
    public bool usesPrimary;
    public WeaponAttachment attachment;
    public int bodyIndex;
    public ActionData[] skills;
    public int stagger;
    public UnitAttackSet[] attackSets;
    // The body: its height and its radius, by which the model is scaled too.
    public float height = 1.8f;
    public float size = 1f;
    public AudioClip[] actionSounds;
    public bool stanceLocked;

    public ActionData[] Skills { get { return skills; } }
    public UnitAttackSet[] AttackSets { get { return attackSets; } }
    public int Stagger { get { return stagger; } }
    public float Height { get { return height; } }
    public float Size { get { return size; } }
    public AudioClip[] ActionSounds { get { return actionSounds; } }
    public bool StanceLocked { get { return stanceLocked; } }

    // The bare hands' set (kind 0); a unit picks its set by the weapon it wears from AttackSets.
    public UnitAttackSet AttackSet
    {
        get
        {
            if (attackSets != null)
                foreach (UnitAttackSet set in attackSets)
                    if (set != null && set.Kind == 0)
                        return set;
            return null;
        }
    }

    // The model its loader has loaded.
    public Transform ModelPrefab
    {
        get
        {
            TransformResourceLoader model = loader as TransformResourceLoader;
            return model != null ? model.GetLoaded() : null;
        }
    }

    public override int GetRarity()
    {
        return 4;
    }

    public override int GetExtraValue()
    {
        return extraValue;
    }

    public EffectBehaviour FindWeaponModel(int weaponKind)
    {
        if (weaponModels == null)
            return null;
        foreach (EffectBehaviour model in weaponModels)
        {
            if (model != null && model.WeaponKind == weaponKind)
                return model;
        }
        if (weaponKind != 12 && weaponKind != 13)
            return null;
        foreach (EffectBehaviour model in weaponModels)
        {
            if (model != null && KindToIndex(model.WeaponKind) == 1)
                return model;
        }
        return null;
    }

    public EffectBehaviour FindSecondaryModel()
    {
        if (weaponModels == null)
            return null;
        foreach (EffectBehaviour model in weaponModels)
        {
            if (model != null && IsSecondaryKind(model.WeaponKind))
                return model;
        }
        return null;
    }

    public static int KindToIndex(int weaponKind)
    {
        if (weaponKind < 0 || weaponKind > 15)
            return 0;
        return weaponKind == 3 || weaponKind == 10 || weaponKind == 11 ? 2 : 1;
    }

    public static bool IsWeaponClass(int value)
    {
        return value == 1 || value == 2;
    }

    public static bool IsSecondaryKind(int weaponKind)
    {
        return weaponKind == 7 || weaponKind == 9 || weaponKind == 11 || weaponKind == 13 || weaponKind == 15;
    }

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
