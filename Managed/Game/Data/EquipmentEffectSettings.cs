using VornaEngine;

// How an item glows on its character: the child to attach to, the two glow prefabs, and whether the
// battle unit's own objects serve in place of the prefabs.
public class EquipmentEffectSettings : MonoBehaviour
{
    public string attachChildName;
    public Transform levelGlowPrefab;
    public Transform slotGlowPrefab;
    public bool useUnitLevelObjects;
    public bool useUnitSlotObjects;
}
