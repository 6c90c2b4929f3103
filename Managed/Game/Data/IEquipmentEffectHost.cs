using VornaEngine;

// What the equipment glow needs of a battle unit: its attach point, a descendant search and the
// objects of its equipment places (0 and 1) that can stand in for the glow prefabs.
public interface IEquipmentEffectHost
{
    Transform FindAttachPoint();
    Transform FindDescendant(Transform root, string name);
    bool HasEquipmentPart(int place);
    Transform[] GetLevelObjects(int place);
    Transform[] GetSlotObjects(int place);
}
