using VornaEngine;

// The reward list of a finished stage or battle: id and two values.
public class GameRewardItemListData : GameTableData<GameRewardItemListData.Data>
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
