using VornaEngine;

// The objects of a weapon part that an item's glows can use in place of their own prefabs.
public class EquipmentPartObjects : MonoBehaviour
{
    public Transform[] levelObjects;
    public Transform[] slotObjects;
}
