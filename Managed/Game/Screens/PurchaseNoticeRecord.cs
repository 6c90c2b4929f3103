// What the purchase notice shows and hands back: an item-mall product's notice text, its store
// product id and its first-time marker.
public class PurchaseNoticeRecord
{
    public string noticeText;
    public string productId;
    public int firstTimeMarker;

    public static PurchaseNoticeRecord FromProduct(GameItemmallData.Data product)
    {
        PurchaseNoticeRecord record = new PurchaseNoticeRecord();
        record.noticeText = product.Cell20;
        record.productId = product.PackId;
        record.firstTimeMarker = product.FirstTimeMarker;
        return record;
    }
}
