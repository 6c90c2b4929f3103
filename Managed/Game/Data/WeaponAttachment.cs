using System;
using VornaEngine;

// How a weapon model sits in the hand of a unit's model.
[Serializable]
public class WeaponAttachment
{
    public Vector3 offset;

    public WeaponAttachment Copy()
    {
        WeaponAttachment copy = new WeaponAttachment();
        copy.offset = offset;
        return copy;
    }
}
