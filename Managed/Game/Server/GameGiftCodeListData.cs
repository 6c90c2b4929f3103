using VornaEngine;

// The valid gift codes: the SHA-1 hex digest of each code, its product group and its use limit.
public class GameGiftCodeListData : GameTableData<GameGiftCodeListData.Data>
{
    public class Data
    {
        public string CodeDigest;
        public int ProductGroup;
        public int UseLimit;
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.CodeDigest = Text(Cell(row, 0));
        d.ProductGroup = Int(Cell(row, 1));
        d.UseLimit = Int(Cell(row, 2));
        return d;
    }
}
