using VornaEngine;

// Board A, read from the reply root.
public class GameBoardAData : GameConnectionData
{
    public class Data
    {
        public int M107;
        public int M146;

        // Read by the friend screens as the player's friend figures.
        public int FriendPoints { get { return M107; } }
        public int FriendCount { get { return M146; } }
    }

    public Data data;

    public static bool IsValid(JsonNode node)
    {
        return IsObjectNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        data = new Data();
        data.M107 = Int(Member(node, ServerTexts.M107));
        data.M146 = Int(Member(node, ServerTexts.M146));
        return this;
    }
}
