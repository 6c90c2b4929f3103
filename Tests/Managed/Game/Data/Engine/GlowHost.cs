using VornaEngine;

// A battle unit stand-in for the equipment glow: its attach point and its own glow objects.
public class GlowHost : IEquipmentEffectHost
{
    public Transform attachPoint;
    public Transform[] levelObjects;
    public Transform[] slotObjects;

    public Transform FindAttachPoint() { return attachPoint; }

    public Transform FindDescendant(Transform root, string name)
    {
        if (root.name == name)
            return root;
        for (int i = 0; i < root.childCount; i++)
        {
            Transform found = FindDescendant(root.GetChild(i), name);
            if (found != null)
                return found;
        }
        return null;
    }

    public bool HasEquipmentPart(int place) { return levelObjects != null || slotObjects != null; }
    public Transform[] GetLevelObjects(int place) { return levelObjects; }
    public Transform[] GetSlotObjects(int place) { return slotObjects; }
}
