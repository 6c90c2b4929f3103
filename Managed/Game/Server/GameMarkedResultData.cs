using VornaEngine;

// A result record whose data carry the change markers: reads them and answers the gate's questions;
// each record reads its own members.
public abstract class GameMarkedResultData<TData> : GameConnectionData, IChangeMarkers where TData : ChangeMarkers, new()
{
    public TData data;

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
        data = new TData();
        data.M25 = Text(Member(node, ServerTexts.M25));
        data.M117 = Text(Member(node, ServerTexts.M117));
        data.M118 = Text(Member(node, ServerTexts.M118));
        ParseOwnMembers(node);
        return this;
    }

    protected abstract void ParseOwnMembers(JsonNode node);
}
