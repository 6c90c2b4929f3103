// The actions a unit performs, one state class each.
public enum ActionEnum
{
    None = 0,
    Idle = 1,
    Dead = 2,
    Hit = 3,
    MoveTo = 4,
    Attack = 5,
    SkillA = 6,
    SkillB = 7,
    SkillC = 8,
}
