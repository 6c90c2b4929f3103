using VornaEngine;

// A payment order: twelve texts (three of them cleaned); no validity test is applied.
public class GameOrderChannelData : GameConnectionData
{
    public string M119;
    public string M135;
    public string M136;
    public string M137;
    public string M34;
    public string M33;
    public string M36;
    public string M138;
    public string M139;
    public string M140;
    public string M141;
    public string M142;

    public override GameConnectionData Parse(JsonNode node)
    {
        M119 = Text(Member(node, ServerTexts.M119));
        M135 = Text(Member(node, ServerTexts.M135));
        M136 = Text(Member(node, ServerTexts.M136));
        M137 = Text(Member(node, ServerTexts.M137));
        M34 = Text(Member(node, ServerTexts.M34));
        M33 = Cleaned(Member(node, ServerTexts.M33));
        M36 = Text(Member(node, ServerTexts.M36));
        M138 = Text(Member(node, ServerTexts.M138));
        M139 = Cleaned(Member(node, ServerTexts.M139));
        M140 = Cleaned(Member(node, ServerTexts.M140));
        M141 = Text(Member(node, ServerTexts.M141));
        M142 = Text(Member(node, ServerTexts.M142));
        return this;
    }
}
