using System.Collections.Generic;

// A list of units.
public class UnitList : List<Unit>
{
    // The records of the player's characters among the units, walked afresh on every enumeration.
    public IEnumerable<CharAttrib> PlayerCharacters
    {
        get { return PlayerCharactersOf(this); }
    }

    public static IEnumerable<CharAttrib> PlayerCharactersOf(IEnumerable<Unit> units)
    {
        if (units == null)
            yield break;
        foreach (Unit unit in units)
        {
            HeroCharacter hero = unit != null ? unit.character as HeroCharacter : null;
            if (hero != null && hero.character != null)
                yield return hero.character;
        }
    }
}
