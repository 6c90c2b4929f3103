using VornaEngine;

// The store's products and purchases: the product buttons and list and the purchase notice's
// listener.
public partial class GameHUD
{
    public void OnProductButton(GuiButton b)
    {
        if (!b.IsTap() || !(b.tag is int))
            return;
        int i = (int)b.tag;
        if (i >= 0 && i < HudTexts.CurrencyProducts.Length)
            Results.RequestProduct(HudTexts.CurrencyProducts[i]);
    }

    public void OnBuyOfferButton(GuiButton b)
    {
        if (b.IsTap())
            BuyContinueProduct();
    }

    public void BuyContinueProduct()
    {
        Results.RequestProduct(HudTexts.ContinueProduct);
    }

    public void OnProductList(bool ok, GameItemmallData reply)
    {
        Results.OnProductList(ok, reply);
    }

    // The purchase notice's listener; online the server's reply changes the player's data.

    public void OnProductPurchased(PurchaseNoticeRecord record)
    {
        OnPurchaseSucceeded(record);
    }

    public void OnPurchaseNotice2()
    {
        OnPurchaseFailed();
    }

    public void OnPurchaseNotice3()
    {
        OnPurchaseCancelled();
    }

    public virtual void OnPurchaseSucceeded(object purchase)
    {
        if (GameAssets.OnlineMode)
            return;
        if (pendingProduct == HudTexts.ContinueProduct)
            ContinueWithRevive();
        else
            OnStoreProductBought(pendingProduct, purchase);
        if (data != null)
            data.Save();
    }

    public virtual void OnPurchaseFailed()
    {
        if (pendingProduct == HudTexts.ContinueProduct)
            GiveUp();
        else
            OnStoreProductDropped(pendingProduct);
        pendingProduct = null;
    }

    public virtual void OnPurchaseCancelled()
    {
        OnPurchaseFailed();
    }

    public virtual void ContinueWithRevive()
    {
        ReviveParty();
        modalDialogOpen = false;
        SetState(2);
        Time.timeScale = 1;
    }

    // The store's premium and currency products.
    public virtual void OnStoreProductBought(string product, object purchase)
    {
        Results.OnStoreProductBought(product);
    }

    public virtual void OnStoreProductDropped(string product)
    {
        Results.OnStoreProductDropped(product);
    }
}
