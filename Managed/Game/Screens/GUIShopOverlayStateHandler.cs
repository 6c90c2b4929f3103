using System;
using System.Collections.Generic;
using VornaEngine;

// The shop overlays: 10 of the second currency exchanged for 12000 of the first, three store
// products bought through the purchase notice, the purchase panel's shortcuts, and a backdrop
// over the whole screen.
public class GUIShopOverlayStateHandler : GUIStateHandler, IPurchaseListener
{
    public const string PageName = "ShopOverlay";
    public const string ExchangePanelName = "ExchangePanel";
    public const string PurchasePanelName = "PurchasePanel";
    public const string BackdropPanelName = "BackdropPanel";
    public const string ExchangeWidgetName = "ExchangeButton";
    public const string CloseWidgetName = "CloseButton";
    public const string SwitchWidgetName = "SwitchButton";
    public const string BackdropWidgetName = "CellFrame";
    public const string PurchaseFailedTag = "ShopPurchaseFailed";
    public const int PurchaseFailedLine = 61;
    public const string Product1WidgetName = "Product1Button";
    public const string Product2WidgetName = "Product2Button";
    public const string Product3WidgetName = "Product3Button";
    public const int ExchangeCost = 10;
    public const int ExchangeGain = 12000;
    const string NoGameData = "GUIShopOverlayStateHandler: no game data to credit the purchase of ";

    // What the game service reports of a granted purchase; unset, the item mall's result message
    // names what was given.
    public static Action<bool, GameItemmallData.Data, int, bool> PurchaseResult;

    // The product pressed while the product list is on its way.
    public string pendingProductId;
    public List<GameItemmallData.Data> products;

    public override string GetPageName()
    {
        return PageName;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        bool exchange = GUIBackdrop.Is(panel, ExchangePanelName);
        if (!exchange && !GUIBackdrop.Is(panel, PurchasePanelName))
            return false;
        switch (widget.name)
        {
            case ExchangeWidgetName:
                if (!exchange)
                    return false;
                GameDataManager data = GameDataManager.Instance;
                if (data == null || data.GetCurrency(CurrencyKind.Currency2) < ExchangeCost)
                {
                    GUIManager manager = GUIManager.GetInstance();
                    if (manager != null)
                        manager.ShowCurrency2Shortfall();
                    return true;
                }
                data.SpendCurrency(CurrencyKind.Currency2, ExchangeCost);
                data.AddCurrency(CurrencyKind.Currency1, ExchangeGain);
                data.Save();
                return Close();
            case CloseWidgetName:
                return Close();
            case SwitchWidgetName:
                GUIShopShortcut.Open(exchange ? GUIMenuRootStateHandler.ShopCategory1 : GUIMenuRootStateHandler.ShopCategory2);
                return Close();
            case Product1WidgetName:
                return !exchange && RequestProduct(GameAssets.ShopProduct1);
            case Product2WidgetName:
                return !exchange && RequestProduct(GameAssets.ShopProduct2);
            case Product3WidgetName:
                return !exchange && RequestProduct(GameAssets.ShopProduct3);
            default:
                return false;
        }
    }

    // The product is looked up once the local product list arrives; a later press replaces it.
    bool RequestProduct(string productId)
    {
        if (GameAssets.UseServer)
            return true;
        pendingProductId = productId;
        GameService.GetInstance().GetLocalResponder().StartRequest(OnProductList);
        return true;
    }

    public void OnProductList(bool ok, GameItemmallData reply)
    {
        if (!ok || reply == null)
            return;
        products = reply.list;
        if (pendingProductId != null)
        {
            GameItemmallData.Data product = FindProduct(products, pendingProductId);
            if (product != null)
                GUINotice.GetInstance().Show(PurchaseNoticeRecord.FromProduct(product), this);
        }
        pendingProductId = null;
    }

    public static GameItemmallData.Data FindProduct(List<GameItemmallData.Data> list, string productId)
    {
        return PurchaseNoticeRecord.FindProduct(list, productId);
    }

    public void OnProductPurchased(PurchaseNoticeRecord record)
    {
        if (GameAssets.UseServer || record == null)
            return;
        if (GameDataManager.Instance == null && GameService.Store == null)
        {
            Debug.LogError(NoGameData + record.productId);
            return;
        }
        GameService.GetInstance().ProcessRewards(record.productId, products, ReportPurchase);
    }

    static void ReportPurchase(bool ok, GameItemmallData.Data product, int doubled, bool firstTime)
    {
        (PurchaseResult ?? GUIShangChengStateHandler.OnGrantResult)(ok, product, doubled, firstTime);
    }

    // A purchase the store did not complete is told, in the mall's line for nothing to give; a
    // purchase the player cancelled is not.
    public void OnPurchaseNotice2()
    {
        GUIPopupQueue.Post(GUIPopup.NewRequest(null, PurchaseFailedTag, GameRoot.GetText(16, PurchaseFailedLine), 1, 1, 0, 1.0f, -1));
    }

    public void OnPurchaseNotice3()
    {
    }

    // Closes every overlay, so the exchange does not come back with the next modal one.
    static bool Close()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowOverlay("");
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, BackdropPanelName) || widget.name != BackdropWidgetName)
            return false;
        GUIBackdrop.Draw(widget);
        return true;
    }
}
