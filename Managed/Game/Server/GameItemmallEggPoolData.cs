using VornaEngine;

// Item-mall pool rows; a row of four cells gets 1 as its fifth value.
public class GameItemmallEggPoolData : GameTableData<GameItemmallEggPoolData.Data>
{
    public class Data
    {
        public int Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;

        public int GroupId { get { return Cell0; } }
        public string GrantKind { get { return Cell1; } }
        public int GrantId { get { return Cell2; } }
        public int GrantGrade { get { return Cell3; } }
        public int GrantCount { get { return Cell4; } }
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = row.values.Count > 4 ? Int(Cell(row, 4)) : 1;
        return d;
    }
}
