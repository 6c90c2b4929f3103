using System.Collections;
using VornaEngine;

// The definition of one item. `category` is the item kind (1 equipment, 3 grade fixed by the
// definition), `slotKind` its sub-kind (1-8 for equipment); the base's kind is the only character
// kind that may equip it (0 or less: any).
public class ItemDataTable : DataTableBase, ILoadableResource
{
    public const int EquipmentKind = 1;
    public const int FixedGradeKind = 3;
    // The consumption kind of a battle item whose use keeps it.
    public const int NotConsumedKind = 1;

    // Entry n is the experience needed to leave level n.
    public static int[] ExperienceTable = GameDataConstants.BuildItemExperience();

    public int category;
    public int slotKind;
    public int nameIndex;
    public int flag = 1;
    public int baseGrade;
    public int copiedValue;
    public int sortValue;
    public int sortValue2;
    public int supporterRestriction;
    public int group;
    public int group2;
    public int itemKind;
    public int weaponKind;
    public AttribBonusData[] bonuses;
    public ItemEffectEntry[] effects;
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
    public EquipmentEffectSettings effectSettings;
    // What a packed item may give when opened, one drawn per opening.
    public RewardSlot[] rewards;
    // A battle item's quick-use slot waits this many seconds after a use.
    public float cooldown;
    public int consumptionKind;
    // The timed effects a use of the battle item gives, beside its effect entries.
    public StatusEffectDef[] timedEffects;

    // The icon lists show: the first picture.
    public Texture2D GetEntry()
    {
        return GetResource0();
    }

    public static bool IsNotEquipment(int kind)
    {
        return kind != EquipmentKind;
    }

    // Logs the first field that lies outside its table.
    public bool CheckFields()
    {
        return DefinitionIndex.CheckPairs(this, "attribute index", bonuses)
            && DefinitionIndex.CheckRange(this, "base grade", baseGrade, GameDataConstants.GradeCount);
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
