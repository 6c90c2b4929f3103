// A reply record of the tests: keeps the text of its node's "v" member; valid when the node is
// an object holding "v".
public class ProbeRecord : GameConnectionData
{
    public string value;

    public static bool IsValid(JsonNode node)
    {
        return node != null && node.kind == JsonNode.Kind.Object && node.GetField("v") != null;
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        value = node.GetField("v").text;
        return this;
    }
}
