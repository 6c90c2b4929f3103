// A weapon's attacks: an idle animation override and the attack actions, for one weapon kind.
[System.Serializable]
public class UnitAttackSet
{
    public int Kind;
    public string IdleAnimation;
    public ActionData[] Attacks;
}
