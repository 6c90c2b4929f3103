using VornaEngine;

// The stage or battle result with the prize won; its uid texts are the change markers.
public class GameStageResultData : GameConnectionData, IChangeMarkers
{
    public RewardRecord data;

    public string ItemsMarker
    {
        get { return data.itemUid; }
    }

    public string CharactersMarker
    {
        get { return data.characterUid; }
    }

    public string SupportersMarker
    {
        get { return data.supporterUid; }
    }

    public static bool IsValid(JsonNode node)
    {
        return IsObjectNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        data = new RewardRecord();
        data.M112 = Int(Member(node, ServerTexts.M112));
        data.prizeIndex = Int(Member(node, ServerTexts.M113));
        data.kind = Int(Member(node, ServerTexts.M114));
        data.templateId = Int(Member(node, ServerTexts.M115));
        data.count = Int(Member(node, ServerTexts.M116));
        data.itemUid = Text(Member(node, ServerTexts.M25));
        data.characterUid = Text(Member(node, ServerTexts.M117));
        data.supporterUid = Text(Member(node, ServerTexts.M118));
        return this;
    }
}
