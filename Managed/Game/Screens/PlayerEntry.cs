// Another player as the friend, add-friend and ally screens list them: the player's figures and
// the leader character with its equipment.
public class PlayerEntry
{
    public string id;
    public string name;
    public string title;
    public ItemCharSupporterInfo leader;
    public int statA;
    public int statB;
    public int valueC;
    public int allyFlag;
    public int valueE;
}
