// What the unit AI and the player's controller read of a unit's data record beyond its body.
public interface IUnitBattleData
{
    float BodyRadius { get; }
    // The reach the player's auto-target adds to the weapon's.
    float Reach { get; }
    // Whether skill i of the record's skills is played as the SkillC action.
    bool IsSkillC(int skill);
}
