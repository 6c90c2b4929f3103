using System.Collections.Generic;
using VornaEngine;

// Board C rows.
public class GameBoardCData : GameConnectionData
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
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
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        return d;
    }
}
