using System.Collections.Generic;
using VornaEngine;

// Other players: links.
public class GamePlayerLinkListData : GameConnectionData
{
    public class Data
    {
        public string Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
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
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        return d;
    }
}
