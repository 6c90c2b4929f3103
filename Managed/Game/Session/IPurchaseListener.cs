// Told by the purchase notice how a store purchase ended: bought (with the record it was shown
// with), failed, or cancelled by the player.
public interface IPurchaseListener
{
    void OnProductPurchased(PurchaseNoticeRecord record);
    void OnPurchaseNotice2();
    void OnPurchaseNotice3();
}
