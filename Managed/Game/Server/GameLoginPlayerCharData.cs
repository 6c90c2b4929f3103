using VornaEngine;

// The player's characters: id, five values, primary attributes, attributes, five slots.
public class GameLoginPlayerCharData : GameTableData<GameLoginPlayerCharData.Data>
{
    public class Data
    {
        public string Cell0;
        public int Cell1;
        public int Cell2;
        public int Cell3;
        public int Cell4;
        public int Cell5;
        public CharPrimaryAttrib Primary;
        public UnitAttrib Attrib;
        public int[] Slots = new int[5];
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
        d.Primary = new CharPrimaryAttrib();
        d.Primary.Attrib0 = Int(Cell(row, 6));
        d.Primary.Attrib1 = Int(Cell(row, 7));
        d.Primary.Attrib2 = Int(Cell(row, 8));
        d.Primary.Attrib3 = Int(Cell(row, 9));
        d.Attrib = new UnitAttrib();
        d.Attrib.MaxHp = Int(Cell(row, 10));
        d.Attrib.MaxSp = Int(Cell(row, 11));
        d.Attrib.Stat2 = Int(Cell(row, 12));
        d.Attrib.Attack = Int(Cell(row, 13));
        d.Attrib.Defence = Int(Cell(row, 14));
        d.Attrib.Critical = Int(Cell(row, 15));
        d.Attrib.Stat6 = Int(Cell(row, 16));
        d.Attrib.MoveSpeed = Int(Cell(row, 17));
        d.Attrib.Stat8 = Int(Cell(row, 18));
        d.Slots[0] = Int(Cell(row, 19));
        d.Slots[1] = Int(Cell(row, 20));
        d.Slots[2] = Int(Cell(row, 21));
        d.Slots[3] = Int(Cell(row, 22));
        d.Slots[4] = Int(Cell(row, 23));
        return d;
    }
}
