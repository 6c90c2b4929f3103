using System;

// A bond of a character: its bonuses apply while the partners and the item it needs are present.
[Serializable]
public class CharBondData
{
    public AttribBonusData[] bonuses;
    public int partnerKindA;
    public int partnerKindB;
    public int itemKind;
    public int nameIndex;
}
