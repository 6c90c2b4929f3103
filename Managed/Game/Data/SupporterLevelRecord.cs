using System;

// What a supporter adds at one range of grades.
[Serializable]
public class SupporterLevelRecord
{
    public CharPrimaryAttrib primary;
    public AttribBonusData[] attributes;
    public AttribBonusData[] secondList;
    public AttribBonusData[] thirdAttributes;
    public AttribBonusData[] fourthAttributes;
    public SupporterSkill[] skills;
}
