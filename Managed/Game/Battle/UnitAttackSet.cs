// A weapon's attacks: an idle animation override and the attack actions.
public class UnitAttackSet
{
    public string IdleAnimation;
    public ActionData[] Attacks;
}
