// One side of the battle set-up: its name, commanders, supporter, and per slot fixed stats and bonus tables.
public class BattleSide
{
    public string name = "";
    public CharAttrib[] characters;
    public SupporterAttrib supporter;
    public GroupStats[] stats;
    public int[][] bonusTables;
}
