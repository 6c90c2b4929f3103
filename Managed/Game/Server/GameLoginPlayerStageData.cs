using VornaEngine;

// The player's stage progress: id, seven values and a 64-bit value (0 for null).
public class GameLoginPlayerStageData : GameTableData<GameLoginPlayerStageData.Data>
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
        public int Cell5;
        public int Cell6;
        public int Cell7;
        public long Cell8;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        d.Cell6 = Int(Cell(row, 6));
        d.Cell7 = Int(Cell(row, 7));
        JsonNode cell8 = Cell(row, 8);
        d.Cell8 = cell8.kind == JsonNode.Kind.Null ? 0 : Long(cell8);
        return d;
    }
}
