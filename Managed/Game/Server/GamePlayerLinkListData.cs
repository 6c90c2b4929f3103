using VornaEngine;

// Other players: links.
public class GamePlayerLinkListData : GameTableData<GamePlayerLinkListData.Data>
{
    public class Data
    {
        public string Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
    }

    protected override Data ReadRow(JsonNode row)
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
