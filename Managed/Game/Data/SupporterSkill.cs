using System;

[Serializable]
public class SupporterSkill
{
    public SupporterSkillEffect[] effects;
    public float value;
}
