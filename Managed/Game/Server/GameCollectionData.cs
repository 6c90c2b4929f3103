using VornaEngine;

// The collection: two shown names (none for null, filtered either way).
public class GameCollectionData : GameTableData<GameCollectionData.Data>
{
    public class Data
    {
        public int Cell0;
        public string Cell1;
        public string Cell2;
        public string Cell3;
        public int Cell4;
        public int Cell5;
        public int Cell6;
        public int Cell7;
        public int Cell8;
        public int Cell9;
        public int Cell10;
        public int Cell11;
        public string Cell12;
        public int Cell13;
        public int Cell14;
        public int Cell15;
        public int Cell16;
        public int Cell17;
        public int Cell18;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Shown(Cell(row, 2));
        d.Cell3 = Shown(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        d.Cell6 = Int(Cell(row, 6));
        d.Cell7 = Int(Cell(row, 7));
        d.Cell8 = Int(Cell(row, 8));
        d.Cell9 = Int(Cell(row, 9));
        d.Cell10 = Int(Cell(row, 10));
        d.Cell11 = Int(Cell(row, 11));
        d.Cell12 = Text(Cell(row, 12));
        d.Cell13 = Int(Cell(row, 13));
        d.Cell14 = Int(Cell(row, 14));
        d.Cell15 = Int(Cell(row, 15));
        d.Cell16 = Int(Cell(row, 16));
        d.Cell17 = Int(Cell(row, 17));
        d.Cell18 = Int(Cell(row, 18));
        return d;
    }
}
