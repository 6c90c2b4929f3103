using VornaEngine;

// Other players: entries.
public class GamePlayerEntryListData : GameTableData<GamePlayerEntryListData.Data>
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
        public string Cell3;
        public int Cell4;
        public int Cell5;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Cleaned(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        return d;
    }
}
