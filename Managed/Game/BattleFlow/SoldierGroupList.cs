using System.Collections.Generic;

// The squads of one side, with the side's supporter.
public class SoldierGroupList : List<SoldierGroup>
{
    public SupporterAttrib supporter;

    public IEnumerable<CharAttrib> Characters
    {
        get
        {
            foreach (SoldierGroup g in this)
                yield return g.Character;
        }
    }

    public int TotalTroops
    {
        get
        {
            int sum = 0;
            foreach (SoldierGroup g in this)
                if (g != null && !g.Defeated)
                    sum += g.Troops;
            return sum;
        }
    }
}
