using VornaEngine;

// Rows naming other players; the shown name is cleaned, then filtered.
public class GameLoginPlayerFriendData : GameTableData<GameLoginPlayerFriendData.Data>
{
    public class Data
    {
        public int Cell0;
        public string Cell1;
        public string Cell2;
        public string Cell3;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Int(Cell(row, 0));
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Shown(Cell(row, 2));
        d.Cell3 = Text(Cell(row, 3));
        return d;
    }
}
