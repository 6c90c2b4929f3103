// What every action plays and whether a repeated request replays it or another may cut it short.
public struct ActionEnumInfo
{
    public int action;
    public string animation;
    public bool restartOnRepeat;
    public bool interruptible;

    public static readonly ActionEnumInfo[] Table;

    static ActionEnumInfo()
    {
        Table = new ActionEnumInfo[]
        {
            new ActionEnumInfo(ActionEnum.None, "", false, true),
            new ActionEnumInfo(ActionEnum.Idle, UnitTexts.IdleAnimation, false, true),
            new ActionEnumInfo(ActionEnum.Dead, UnitTexts.DeadAnimation, false, false),
            new ActionEnumInfo(ActionEnum.Hit, UnitTexts.HitAnimation, true, false),
            new ActionEnumInfo(ActionEnum.MoveTo, UnitTexts.MoveAnimation, false, true),
            new ActionEnumInfo(ActionEnum.Attack, UnitTexts.AttackAnimation, true, false),
            new ActionEnumInfo(ActionEnum.SkillA, UnitTexts.SkillAAnimation, true, false),
            new ActionEnumInfo(ActionEnum.SkillB, UnitTexts.SkillBAnimation, false, false),
            new ActionEnumInfo(ActionEnum.SkillC, UnitTexts.SkillCAnimation, false, false),
        };
    }

    ActionEnumInfo(ActionEnum action, string animation, bool restartOnRepeat, bool interruptible)
    {
        this.action = (int)action;
        this.animation = animation;
        this.restartOnRepeat = restartOnRepeat;
        this.interruptible = interruptible;
    }

    public static ActionEnumInfo Of(ActionEnum action)
    {
        return Table[(int)action];
    }
}
