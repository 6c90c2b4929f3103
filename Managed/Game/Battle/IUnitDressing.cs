using VornaEngine;

// What a unit offers to dress its model with a character's weapon and equipment.
public interface IUnitDressing
{
    void AttachWeapon(EffectBehaviour weapon, Transform rightHand, int variant, Transform leftHand, WeaponAttachment anchor);
    void AttachSkinnedPart(SkinnedMeshRenderer part, int attachPoint);
    void AttachToSlot(Transform part, int slot, string boneName);
    bool HasSlotEffect(int slot);
    void CreateSlotEffect(int slot, GameObject prefab);
    void StartSlotEffect(int slot, InvItemData item);
    void StopSlotEffect(int slot);
}
