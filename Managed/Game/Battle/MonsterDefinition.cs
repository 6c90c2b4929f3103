using VornaEngine;

// The definition of a monster: base attributes, weapon, swappable model parts, name plate and the
// reward for defeating it; the portrait is the record's second picture.
public class MonsterDefinition : ExtendedUnitTable
{
    public UnitAttrib baseAttributes;
    public EffectBehaviour weaponPrefab;
    public float plateHeight = 2.4f;
    public SkinnedMeshRenderer[] partPrefabs;
    public int nameIndex;
    public Object killReward;

    public Texture2D GetPortrait()
    {
        return GetResource1();
    }
}
