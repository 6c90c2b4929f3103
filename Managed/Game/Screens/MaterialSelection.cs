using System.Collections.Generic;

// What the material selection is asked for and answers: the entry the materials are for, the
// materials (null for none) and the two modes; maxCount is the wanted number in same-kind mode.
public class MaterialSelection
{
    public ItemCharSupporterInfo target;
    public List<ItemCharSupporterInfo> chosen;
    public bool sameKindMode;
    public bool singlePickMode;
    public int maxCount;
}
