using VornaEngine;

// The versus opponent's team header, read from the reply root.
public class GameVersusTeamData : GameConnectionData
{
    public class Data
    {
        public long M121;
        public string M122;
        public string M123;
        public string M124;
        public string M125;
        public string M126;
        public string M127;
        public string M128;
        public string M129;
        public string M130;
        public int M131;
        public int M132;
        public int M133;
        public int M67;
        public long M71;
        public int M134;
    }

    public Data data;

    public static bool IsValid(JsonNode node)
    {
        return IsObjectNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        data = new Data();
        data.M121 = Long(Member(node, ServerTexts.M121));
        data.M122 = Text(Member(node, ServerTexts.M122));
        data.M123 = Text(Member(node, ServerTexts.M123));
        data.M124 = Text(Member(node, ServerTexts.M124));
        data.M125 = Text(Member(node, ServerTexts.M125));
        data.M126 = Text(Member(node, ServerTexts.M126));
        data.M127 = Cleaned(Member(node, ServerTexts.M127));
        data.M128 = Text(Member(node, ServerTexts.M128));
        data.M129 = Text(Member(node, ServerTexts.M129));
        data.M130 = Text(Member(node, ServerTexts.M130));
        data.M131 = Int(Member(node, ServerTexts.M131));
        data.M132 = Int(Member(node, ServerTexts.M132));
        data.M133 = Int(Member(node, ServerTexts.M133));
        data.M67 = Int(Member(node, ServerTexts.M67));
        data.M71 = Long(Member(node, ServerTexts.M71));
        data.M134 = Int(Member(node, ServerTexts.M134));
        return this;
    }
}
