// One row of the server list: the name as the font shows it, its state line and the server id.
public class ServerListEntry
{
    public string name;
    public string stateText;
    public int id;
}
