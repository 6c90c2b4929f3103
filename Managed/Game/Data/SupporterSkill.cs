using System;
using VornaEngine;

[Serializable]
public class SupporterSkill
{
    public SupporterSkillEffect[] effects;
    public float value;
    // The skill's name in text section 12, and how long it lasts in seconds.
    public int nameIndex;
    public float duration;
    // What the selected character plays when the skill is used (none: nothing is played), the
    // seconds before it can be used again and the supporter button's picture (none: the default).
    public ActionData action;
    public float cooldown;
    public Texture2D icon;
}
