using System.Globalization;

// One ranking entry of the platform bridge.
public class RankInfo
{
    public string rank;
    public string name;
    public string score;
    public string avatar;
    public string note;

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
        return info;
    }

    public override string ToString()
    {
        return string.Format(CultureInfo.InvariantCulture, "RankInfo({0}, {1}, {2}, {3}, {4})", rank, name, score, avatar, note);
    }
}
