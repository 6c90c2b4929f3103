// A weapon's attacks: an idle animation override and the attack actions, for one weapon kind.
public class UnitAttackSet
{
    public int Kind;
    public string IdleAnimation;
    public ActionData[] Attacks;
}
