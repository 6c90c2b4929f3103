using System;
using VornaEngine;

// The item-mall entries (33 cells); the two dates are fixed at parse time. The named properties
// are the cells the local game service reads.
public class GameItemmallData : GameTableData<GameItemmallData.Data>
{
    public class Data
    {
        public string Cell0;
        public string Cell1;
        public int Cell2;
        public int Cell3;
        public string Cell4;
        public int Cell5;
        public int Cell6;
        public int Cell7;
        public int Cell8;
        public int Cell9;
        public int Cell10;
        public int Cell11;
        public int Cell12;
        public int Cell13;
        public DateTime Cell14;
        public DateTime Cell15;
        public int Cell16;
        public int Cell17;
        public string Cell18;
        public string Cell19;
        public string Cell20;
        public string Cell21;
        public int Cell22;
        public string Cell23;
        public int Cell24;
        public int Cell25;
        public int Cell26;
        public int Cell27;
        public int Cell28;
        public string Cell29;
        public int Cell30;
        public int Cell31;
        public int Cell32;

        public string Identifier { get { return Cell0; } }
        public string GrantKind { get { return Cell1; } }
        public int Price1 { get { return Cell2; } }
        public int Price2 { get { return Cell3; } }
        public int PoolId { get { return Cell5; } }
        public int GrantId { get { return Cell6; } }
        public int GrantGrade { get { return Cell7; } }
        public int GrantCount { get { return Cell8; } }
        public int Amount1 { get { return Cell9; } }
        public int Amount2 { get { return Cell10; } }
        public int RefillCounter4 { get { return Cell12; } }
        public int RefillCounter5 { get { return Cell13; } }
        public DateTime SaleStart { get { return Cell14; } }
        public DateTime SaleEnd { get { return Cell15; } }
        public int SalePrice1 { get { return Cell16; } }
        public int SalePrice2 { get { return Cell17; } }
        public string PackId { get { return Cell21; } }
        public int FirstTimeMarker { get { return Cell22; } set { Cell22 = value; } }
        public int BundleId { get { return Cell24; } }
        public int BonusOnce { get { return Cell25; } }
        public int BonusId { get { return Cell26; } }
        public int BonusCount { get { return Cell27; } }
        public int BonusGrade { get { return Cell28; } }
        public string BonusKind { get { return Cell29; } }
        public string PriceText { get { return Cell4; } }
        public int GrantC { get { return Cell11; } }
        public string Title { get { return Cell18; } }
        public string IconName { get { return Cell19; } }
        public string Description { get { return Cell23; } }
        public int Limited { get { return Cell30; } }
        public int Hot { get { return Cell31; } }

        // What the offer costs in currency 1 or 2 now: its sale price while on sale, unless the sale
        // sets none for that currency (a sale does not give an offer away).
        public int Cost(int currency, bool onSale)
        {
            int price = currency == 1 ? Price1 : Price2;
            int sale = currency == 1 ? SalePrice1 : SalePrice2;
            return onSale && sale > 0 ? sale : price;
        }
    }

    // Cell 20 has these two marks replaced by the one-character mark.
    public const string FirstMark = "<b>";
    public const string SecondMark = "\\n";
    public const string Mark = "\n";

    DateTime parseTime;

    public override GameConnectionData Parse(JsonNode node)
    {
        parseTime = DateTime.Now;
        return base.Parse(node);
    }

    protected override Data ReadRow(JsonNode row)
    {
        Data d = new Data();
        d.Cell0 = Text(Cell(row, 0));
        d.Cell1 = Text(Cell(row, 1));
        d.Cell2 = Int(Cell(row, 2));
        d.Cell3 = Int(Cell(row, 3));
        d.Cell4 = Shown(Cell(row, 4));
        d.Cell5 = Int(Cell(row, 5));
        d.Cell6 = Int(Cell(row, 6));
        d.Cell7 = Int(Cell(row, 7));
        d.Cell8 = Int(Cell(row, 8));
        d.Cell9 = Int(Cell(row, 9));
        d.Cell10 = Int(Cell(row, 10));
        d.Cell11 = Int(Cell(row, 11));
        d.Cell12 = Int(Cell(row, 12));
        d.Cell13 = Int(Cell(row, 13));
        d.Cell14 = parseTime.AddSeconds((double)Long(Cell(row, 14)));
        d.Cell15 = parseTime.AddSeconds((double)Long(Cell(row, 15)));
        d.Cell16 = Int(Cell(row, 16));
        d.Cell17 = Int(Cell(row, 17));
        d.Cell18 = Shown(Cell(row, 18));
        d.Cell19 = TextOrNone(Cell(row, 19));
        d.Cell20 = Shown(Cell(row, 20));
        if (d.Cell20 != null)
            d.Cell20 = d.Cell20.Replace(FirstMark, Mark).Replace(SecondMark, Mark);
        d.Cell21 = TextOrNone(Cell(row, 21));
        d.Cell22 = Int(Cell(row, 22));
        d.Cell23 = TextOrNone(Cell(row, 23));
        d.Cell24 = Int(Cell(row, 24));
        d.Cell25 = Int(Cell(row, 25));
        d.Cell26 = Int(Cell(row, 26));
        d.Cell27 = Int(Cell(row, 27));
        d.Cell28 = Int(Cell(row, 28));
        d.Cell29 = Text(Cell(row, 29));
        d.Cell30 = Int(Cell(row, 30));
        d.Cell31 = Int(Cell(row, 31));
        d.Cell32 = Int(Cell(row, 32));
        return d;
    }
}
