using VornaEngine;

// A result record whose data carry the change markers: reads them and answers the gate's questions;
// each record reads its own members.
public abstract class GameMarkedResultData<TData> : GameConnectionData, IChangeMarkers where TData : ChangeMarkers, new()
{
    public TData data;

    public string ItemsMarker
    {
        get { return data.ItemUid; }
    }

    public string CharactersMarker
    {
        get { return data.CharacterUid; }
    }

    public string SupportersMarker
    {
        get { return data.SupporterUid; }
    }

    public static bool IsValid(JsonNode node)
    {
        return IsObjectNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        data = new TData();
        data.ItemUid = Text(Member(node, ServerTexts.M25));
        data.CharacterUid = Text(Member(node, ServerTexts.M117));
        data.SupporterUid = Text(Member(node, ServerTexts.M118));
        ParseOwnMembers(node);
        return this;
    }

    protected abstract void ParseOwnMembers(JsonNode node);
}
