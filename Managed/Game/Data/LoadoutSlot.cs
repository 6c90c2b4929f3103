using System;
using Object = VornaEngine.Object;
using VornaEngine;

// One place of a loadout: an item, a character and a supporter.
[Serializable]
public class LoadoutSlot
{
    public Object reference;
    public InvItemData item;
    public CharAttrib character;
    public SupporterAttrib supporter;
    public int extra;

    // A copy whose item, character and supporter are copies of their own.
    public LoadoutSlot Clone()
    {
        LoadoutSlot copy = (LoadoutSlot)MemberwiseClone();
        copy.item = item != null ? (InvItemData)Object.Instantiate(item) : null;
        copy.character = character != null ? character.Clone() : null;
        copy.supporter = supporter != null ? supporter.Clone() : null;
        return copy;
    }
}
