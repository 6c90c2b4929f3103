// The item-mall entry's marks and what an entry costs; its members are the catalogue's.
public partial class GameItemmallData
{
    // The notice text has these two marks replaced by the one-character mark.
    public const string FirstMark = "<b>";
    public const string SecondMark = "\\n";
    public const string Mark = "\n";

    public partial class Data
    {
        // What the offer costs in currency 1 or 2 now: its sale price while on sale, unless the sale
        // sets none for that currency (a sale does not give an offer away).
        public int Cost(CurrencyKind currency, bool onSale)
        {
            int price = currency == CurrencyKind.Currency1 ? Price1 : Price2;
            int sale = currency == CurrencyKind.Currency1 ? SalePrice1 : SalePrice2;
            return onSale && sale > 0 ? sale : price;
        }
    }
}
