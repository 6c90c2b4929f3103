using VornaEngine;

// The item-mall purchase result with its change markers.
public class GameBuyItemmallData : GameConnectionData, IChangeMarkers
{
    public class Data
    {
        public string M119;
        public string M25;
        public string M117;
        public string M118;
        public int M120;
    }

    public Data data;

    public string ItemsMarker
    {
        get { return data.M25; }
    }

    public string CharactersMarker
    {
        get { return data.M117; }
    }

    public string SupportersMarker
    {
        get { return data.M118; }
    }

    public static bool IsValid(JsonNode node)
    {
        return IsObjectNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        data = new Data();
        data.M119 = Text(Member(node, ServerTexts.M119));
        data.M25 = Text(Member(node, ServerTexts.M25));
        data.M117 = Text(Member(node, ServerTexts.M117));
        data.M118 = Text(Member(node, ServerTexts.M118));
        data.M120 = Int(Member(node, ServerTexts.M120));
        return this;
    }
}
