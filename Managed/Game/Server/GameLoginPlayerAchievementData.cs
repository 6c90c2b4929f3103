using VornaEngine;

// The player's achievement rows.
public class GameLoginPlayerAchievementData : GameTableData<GameLoginPlayerAchievementData.Data>
{
    public class Data
    {
        public string Cell0;
        public string Cell1;
        public int Cell2;
        public float Cell3;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Float(Cell(row, 3));
        return d;
    }
}
