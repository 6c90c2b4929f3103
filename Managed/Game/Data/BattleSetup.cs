using System.Collections.Generic;

// The army battle the menus leave for the battle scene: the two sides and the player's part in it.
public class BattleSetup
{
    // +1 the right side is the player's, -1 the left one, 0 neither.
    public int playerSide;
    public BattleSide right = new BattleSide();
    public BattleSide left = new BattleSide();
    public List<string> party = new List<string>();
    public string helperSupporterId = "";
    public string playerName = "";
    public int bonusLevel;
    public string nextScene = "";
    public long battleId;
    public int[] rightResult = new int[3];
    public int[] leftResult = new int[3];
}
