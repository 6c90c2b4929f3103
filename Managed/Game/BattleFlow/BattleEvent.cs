// One entry of the battle log: a round start, an attack or the end with its winner.
public class BattleEvent
{
    public int kind;
    public int value;
    public string attackerId = "";
    public string targetId = "";
    public uint attackerResult;
    public uint targetResult;
    public int attackerAmount;
    public int targetAmount;
    public int attackerTroops;
    public int targetTroops;

    public int Value
    {
        get { return value; }
        set { this.value = value; }
    }
}
