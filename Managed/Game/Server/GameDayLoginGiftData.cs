using VornaEngine;

// A claimed gift or redeemed code with its change markers.
public class GameDayLoginGiftData : GameMarkedResultData<GameDayLoginGiftData.Data>
{
    public class Data : ChangeMarkers
    {
        public int M143;
    }

    protected override void ParseOwnMembers(JsonNode node)
    {
        data.M143 = Int(Member(node, ServerTexts.M143));
    }
}
