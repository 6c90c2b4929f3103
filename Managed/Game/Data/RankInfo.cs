using System.Globalization;

// One ranking entry of the platform bridge.
public class RankInfo
{
    public string rank;
    public string name;
    public string score;
    public string avatar;
    public string note;
    // The player behind the entry and, in the player list, the friend state (2 may be asked,
    // 3 asked already, 4 friends); both optional.
    public string playerId;
    public int state;

    // Null unless the node is an object with members.
    public static RankInfo FromJson(JsonNode node)
    {
        if (node == null || node.kind != JsonNode.Kind.Object || node.keys.Count == 0)
            return null;
        RankInfo info = new RankInfo();
        info.rank = PlatformBridge.Text(node, "rank");
        info.name = PlatformBridge.Text(node, "name");
        info.score = PlatformBridge.Text(node, "score");
        if (node.HasMember("avatar"))
            info.avatar = PlatformBridge.Text(node, "avatar");
        if (node.HasMember("note"))
            info.note = PlatformBridge.Text(node, "note");
        if (node.HasMember("id"))
            info.playerId = PlatformBridge.Text(node, "id");
        int state;
        if (node.HasMember("state") && int.TryParse(PlatformBridge.Text(node, "state"), NumberStyles.Integer, CultureInfo.InvariantCulture, out state))
            info.state = state;
        return info;
    }

    public override string ToString()
    {
        return string.Format(CultureInfo.InvariantCulture, "RankInfo({0}, {1}, {2}, {3}, {4})", rank, name, score, avatar, note);
    }
}
