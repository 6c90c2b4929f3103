using VornaEngine;

// The player status after an action: 13 values of the object in M111 of the reply root.
public class GamePlayerStatusData : GameConnectionData
{
    public class Data
    {
        public int M63;
        public int M22;
        public int M14;
        public int M30;
        public int M11;
        public int M65;
        public int M67;
        public long M70;
        public long M71;
        public int M91;
        public uint M92;
        public int M90;
        public int M107;
    }

    public Data data;

    public static bool IsValid(JsonNode node)
    {
        if (!IsObjectNode(node))
            return false;
        if (node.GetField(ServerTexts.M111) != null)
            return true;
        Debug.Log(ServerTexts.StatusMissingLine);
        return false;
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        data = new Data();
        JsonNode values = Member(node, ServerTexts.M111);
        data.M63 = Int(Member(values, ServerTexts.M63));
        data.M22 = Int(Member(values, ServerTexts.M22));
        data.M14 = Int(Member(values, ServerTexts.M14));
        data.M30 = Int(Member(values, ServerTexts.M30));
        data.M11 = Int(Member(values, ServerTexts.M11));
        data.M65 = Int(Member(values, ServerTexts.M65));
        data.M67 = Int(Member(values, ServerTexts.M67));
        data.M70 = Long(Member(values, ServerTexts.M70));
        data.M71 = Long(Member(values, ServerTexts.M71));
        data.M91 = Int(Member(values, ServerTexts.M91));
        data.M92 = UInt(Member(values, ServerTexts.M92));
        data.M90 = Int(Member(values, ServerTexts.M90));
        data.M107 = Int(Member(values, ServerTexts.M107));
        return this;
    }
}
