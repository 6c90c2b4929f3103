using VornaEngine;

// Collection counts.
public class GameCollectionCountData : GameTableData<GameCollectionCountData.Data>
{
    public class Data
    {
        public int Cell0;
        public int Cell1;
        public int Cell2;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        return d;
    }
}
