using System.Collections.Generic;

// The player as a result screen shows it: taken before the stage's rewards are applied.
public class PlayerSnapshot
{
    public string name;
    public List<CharAttrib> party;
    public SupporterAttrib supporter;
    public int counterA, counterB;
    public int level;
    public int experience;
    public int currency1, currency2;
    public int counterC, counterD;
}
