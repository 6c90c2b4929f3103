using System.Collections.Generic;

// What the purchase notice shows and hands back: an item-mall product's notice text, its store
// product id and its first-time marker, and the title and listed price the store names.
public class PurchaseNoticeRecord
{
    public string noticeText;
    public string productId;
    public int firstTimeMarker;
    public string title;
    public string priceText;

    public static PurchaseNoticeRecord FromProduct(GameItemmallData.Data product)
    {
        PurchaseNoticeRecord record = new PurchaseNoticeRecord();
        record.noticeText = product.NoticeText;
        record.productId = product.PackId;
        record.firstTimeMarker = product.FirstTimeMarker;
        record.title = product.Title;
        record.priceText = product.PriceText;
        return record;
    }

    // The product of the mall's list with the store product id; null when the list has none.
    public static GameItemmallData.Data FindProduct(List<GameItemmallData.Data> list, string productId)
    {
        if (list == null)
            return null;
        return list.Find(p => p != null && p.PackId == productId);
    }
}
