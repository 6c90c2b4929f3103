using System.Globalization;

// One prize of a competition: a rank range and its texts.
public class CompetitionPrizeInfo
{
    public int fromRank;
    public int toRank;
    public string prize;
    public string icon;
    public string note;

    // Null unless the node is an object with members; a rank that is not a decimal integer raises.
    public static CompetitionPrizeInfo FromJson(JsonNode node)
    {
        if (node == null || node.kind != JsonNode.Kind.Object || node.keys.Count == 0)
            return null;
        CompetitionPrizeInfo info = new CompetitionPrizeInfo();
        info.fromRank = int.Parse(PlatformBridge.Text(node, "from"), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
        info.toRank = int.Parse(PlatformBridge.Text(node, "to"), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
        info.prize = PlatformBridge.Text(node, "prize");
        if (node.HasMember("icon"))
            info.icon = PlatformBridge.Text(node, "icon");
        if (node.HasMember("note"))
            info.note = PlatformBridge.Text(node, "note");
        return info;
    }

    public override string ToString()
    {
        return string.Format(CultureInfo.InvariantCulture, "CompetitionPrizeInfo({0}-{1}, {2}, {3}, {4})", fromRank, toRank, prize, icon, note);
    }
}
