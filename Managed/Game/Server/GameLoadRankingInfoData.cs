using System.Collections.Generic;
using VornaEngine;

// A ranking list: a value, the cleaned name and four values.
public class GameLoadRankingInfoData : GameConnectionData
{
    public class Data
    {
        public int Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
        public int Cell5;
    }

    public List<Data> list;

    public static bool IsValid(JsonNode node)
    {
        return IsTableNode(node);
    }

    public override GameConnectionData Parse(JsonNode node)
    {
        list = ReadRows<Data>(node, ReadRow);
        return this;
    }

    static Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Cleaned(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        return d;
    }
}
