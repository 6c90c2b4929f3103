// One entry of the inventory list with the flags computed when the list is built: what is
// marked on it and which of its action buttons are shown.
public class InventoryEntry : ItemCharSupporterInfo
{
    public bool inUse;
    public int holderNameIndex = -1;
    public bool canGrow;
    public bool isGear;
    public bool canDiscard;
    public bool canAssign;
    public bool isAssigned;
    public bool isMaterial;
    public bool canOpen;
}
