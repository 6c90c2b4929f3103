using VornaEngine;

// The item-mall purchase result with its change markers.
public class GameBuyItemmallData : GameMarkedResultData<GameBuyItemmallData.Data>
{
    public class Data : ChangeMarkers
    {
        public string M119;
        public int M120;
    }

    protected override void ParseOwnMembers(JsonNode node)
    {
        data.M119 = Text(Member(node, ServerTexts.M119));
        data.M120 = Int(Member(node, ServerTexts.M120));
    }
}
