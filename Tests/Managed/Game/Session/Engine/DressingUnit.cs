using System.Collections.Generic;
using VornaEngine;

// A unit that records how its model is dressed.
public class DressingUnit : Unit, IUnitDressing
{
    public readonly List<string> Calls = new List<string>();
    public readonly HashSet<int> Effects = new HashSet<int>();

    public void AttachWeapon(EffectBehaviour weapon, Transform rightHand, int variant, Transform leftHand, WeaponAttachment anchor)
    {
        Calls.Add("weapon " + weapon.WeaponKind + " variant " + variant + " offset " + anchor.offset.x);
    }

    public void AttachSkinnedPart(SkinnedMeshRenderer part, int attachPoint)
    {
        Calls.Add("part at " + attachPoint);
    }

    public void AttachToSlot(Transform part, int slot, string boneName)
    {
        Calls.Add("slot " + slot + " at " + boneName);
    }

    public bool HasSlotEffect(int slot)
    {
        return Effects.Contains(slot);
    }

    public void CreateSlotEffect(int slot, GameObject prefab)
    {
        Effects.Add(slot);
        Calls.Add("create effect " + slot);
    }

    public void StartSlotEffect(int slot, InvItemData item)
    {
        Calls.Add("start effect " + slot);
    }

    public void StopSlotEffect(int slot)
    {
        Calls.Add("stop effect " + slot);
    }
}
