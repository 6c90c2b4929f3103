using VornaEngine;

// The versus opponent's team entries.
public class GameVersusTeamEntryData : GameTableData<GameVersusTeamEntryData.Data>
{
    public class Data
    {
        public int Cell0;
        public int Cell1;
        public string Cell2;
        public string Cell3;
        public uint Cell4;
        public uint Cell5;
        public int Cell6;
        public int Cell7;
        public int Cell8;
        public int Cell9;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Text(Cell(row, 2));
        d.Cell3 = Text(Cell(row, 3));
        d.Cell4 = UInt(Cell(row, 4));
        d.Cell5 = UInt(Cell(row, 5));
        d.Cell6 = Int(Cell(row, 6));
        d.Cell7 = Int(Cell(row, 7));
        d.Cell8 = Int(Cell(row, 8));
        d.Cell9 = Int(Cell(row, 9));
        return d;
    }
}
