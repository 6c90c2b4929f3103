using System.Globalization;
using VornaEngine;

// The two currencies on every menu page, with shortcuts into the item mall.
public class GUICurrencyBarStateHandler : GUIStateHandler
{
    public const string PageName = "CurrencyBar";
    public const string PanelName = "CurrencyBarPanel";
    public const string Counter1WidgetName = "Counter1Label";
    public const string Counter2WidgetName = "Counter2Label";
    public const string Shop1WidgetName = "Shop1Button";
    public const string Shop2WidgetName = "Shop2Button";

    public override string GetPageName()
    {
        return PageName;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, PanelName))
            return false;
        CurrencyKind kind = widget.name == Counter1WidgetName ? CurrencyKind.Currency1
            : widget.name == Counter2WidgetName ? CurrencyKind.Currency2 : CurrencyKind.None;
        if (kind == CurrencyKind.None)
            return false;
        GameDataManager data = GameDataManager.Instance;
        int value = data != null ? data.GetCurrency(kind) : 0;
        GUI.Label(widget.rect, value.ToString(CultureInfo.InvariantCulture), GUIManager.Style2);
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, PanelName))
            return false;
        if (widget.name == Shop1WidgetName)
            GUIShopShortcut.Open(GUIMenuRootStateHandler.ShopCategory1);
        else if (widget.name == Shop2WidgetName)
            GUIShopShortcut.Open(GUIMenuRootStateHandler.ShopCategory2);
        else
            return false;
        return true;
    }
}
