using VornaEngine;

// A claimed gift or redeemed code with its change markers.
public class GameDayLoginGiftData : GameConnectionData, IChangeMarkers
{
    public class Data
    {
        public int M143;
        public string M25;
        public string M117;
        public string M118;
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
        data.M143 = Int(Member(node, ServerTexts.M143));
        data.M25 = Text(Member(node, ServerTexts.M25));
        data.M117 = Text(Member(node, ServerTexts.M117));
        data.M118 = Text(Member(node, ServerTexts.M118));
        return this;
    }
}
