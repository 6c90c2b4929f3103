using VornaEngine;

// Base of the reply records: each is filled from one JSON node by its Parse.
public class GameConnectionData
{
    public virtual GameConnectionData Parse(JsonNode node)
    {
        return this;
    }

    // The validity test of keyed records.
    public static bool IsObjectNode(JsonNode node)
    {
        if (node != null && node.kind == JsonNode.Kind.Object)
            return true;
        Debug.Log(ServerTexts.ObjectExpectedLine);
        return false;
    }

    // The validity test of table records.
    public static bool IsTableNode(JsonNode node)
    {
        if (node != null && node.kind == JsonNode.Kind.Array)
            return true;
        Debug.Log(ServerTexts.ArrayExpectedLine);
        return false;
    }
}
