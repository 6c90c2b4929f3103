using VornaEngine;

// The versus opponent's characters.
public class GameVersusTeamCharData : GameTableData<GameVersusTeamCharData.Data>
{
    public class Data
    {
        public string Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
        public int Cell5;
        public int Cell6;
        public int Cell7;
        public int Cell8;
        public int Cell9;
        public int Cell10;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        d.Cell6 = Int(Cell(row, 6));
        d.Cell7 = Int(Cell(row, 7));
        d.Cell8 = Int(Cell(row, 8));
        d.Cell9 = Int(Cell(row, 9));
        d.Cell10 = Int(Cell(row, 10));
        return d;
    }
}
