using VornaEngine;

// Board C rows.
public class GameBoardCData : GameTableData<GameBoardCData.Data>
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        return d;
    }
}
