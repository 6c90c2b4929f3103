using VornaEngine;

// What the gift codes give: grant kind, product group, grant id, grant count and grant grade.
public class GameCodeProductListData : GameTableData<GameCodeProductListData.Data>
{
    public class Data
    {
        public string Kind;
        public int ProductGroup;
        public int GrantId;
        public int Count;
        public int Grade;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Kind = Text(Cell(row, 0));
        d.ProductGroup = Int(Cell(row, 1));
        d.GrantId = Int(Cell(row, 2));
        d.Count = Int(Cell(row, 3));
        d.Grade = Int(Cell(row, 4));
        return d;
    }
}
