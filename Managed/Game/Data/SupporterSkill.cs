using System;

[Serializable]
public class SupporterSkill
{
    public SupporterSkillEffect[] effects;
    public float value;
    // The skill's name in text section 12, and how long it lasts in seconds.
    public int nameIndex;
    public float duration;
}
