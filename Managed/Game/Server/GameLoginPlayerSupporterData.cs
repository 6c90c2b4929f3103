using VornaEngine;

// The player's supporters: id, three values, two slots.
public class GameLoginPlayerSupporterData : GameTableData<GameLoginPlayerSupporterData.Data>
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
        public int Cell3;
        public int[] Slots = new int[2];
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Int(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Slots[0] = Int(Cell(row, 4));
        d.Slots[1] = Int(Cell(row, 5));
        return d;
    }
}
