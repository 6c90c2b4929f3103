using System;
using Object = VornaEngine.Object;
using VornaEngine;

// One place of a loadout: the reward slot it came from, an item, a character, a supporter and a count.
[Serializable]
public class LoadoutSlot
{
    public RewardSlot reference;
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
