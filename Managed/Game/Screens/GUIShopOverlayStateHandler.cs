using VornaEngine;

// The shop overlays: 10 of the second currency exchanged for 12000 of the first, the purchase
// panel's shortcuts, and a backdrop over the whole screen.
public class GUIShopOverlayStateHandler : GUIStateHandler
{
    public const string PageName = "ShopOverlay";
    public const string ExchangePanelName = "ExchangePanel";
    public const string PurchasePanelName = "PurchasePanel";
    public const string BackdropPanelName = "BackdropPanel";
    public const string ExchangeWidgetName = "ExchangeButton";
    public const string CloseWidgetName = "CloseButton";
    public const string SwitchWidgetName = "SwitchButton";
    public const string BackdropWidgetName = "CellFrame";
    public const int ExchangeCost = 10;
    public const int ExchangeGain = 12000;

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
                if (data == null || data.GetCurrency(2) < ExchangeCost)
                {
                    GUIManager manager = GUIManager.GetInstance();
                    if (manager != null)
                        manager.ShowCurrency2Shortfall();
                    return true;
                }
                data.SpendCurrency(2, ExchangeCost);
                data.AddCurrency(1, ExchangeGain);
                data.Save();
                return Close();
            case CloseWidgetName:
                return Close();
            case SwitchWidgetName:
                GUIShopShortcut.Open(exchange ? GUIMenuRootStateHandler.ShopCategory1 : GUIMenuRootStateHandler.ShopCategory2);
                return Close();
            default:
                return false;
        }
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
