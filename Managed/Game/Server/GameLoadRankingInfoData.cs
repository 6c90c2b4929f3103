using VornaEngine;

// A ranking list: a value, the cleaned name and four values.
public class GameLoadRankingInfoData : GameTableData<GameLoadRankingInfoData.Data>
{
    public class Data
    {
        public int Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
        public int Cell5;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Cleaned(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = Int(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        return d;
    }
}
