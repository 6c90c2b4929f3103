using VornaEngine;

// The products claimed with a key.
public class GameKeycodeProductData : GameTableData<GameKeycodeProductData.Data>
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
        public int Cell3;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        return d;
    }
}
