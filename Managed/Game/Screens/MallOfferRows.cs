using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// How the item mall draws its offers: a row of the slot list with its title, picture, badges,
// price and buttons, and the store and pack pages' big offer with its grid of four.
public class MallOfferRows
{
    // The store page (big offer slot 3) and the pack page (big offer slot 4) need five slots.
    static readonly int[] StoreGridSlots = { 4, 2, 1, 0 };
    static readonly int[] PackGridSlots = { 3, 2, 1, 0 };

    readonly GUIShangChengStateHandler mall;

    public MallOfferRows(GUIShangChengStateHandler mall)
    {
        this.mall = mall;
    }

    public bool DrawRow(GUIPanel panel, int index, GUIWidget widget)
    {
        Rect r = widget.rect;
        if (panel.scroll != null)
        {
            r.x += index * panel.scroll.stepX;
            r.y += index * panel.scroll.stepY;
        }
        List<GUIShangChengStateHandler.ItemmallSlot> slots = mall.slots;
        if (slots == null || index >= slots.Count || (mall.onlyRow != -1 && mall.onlyRow != index))
            return true;
        GUIShangChengStateHandler.ItemmallSlot slot = slots[index];
        ItemCharSupporterInfo info = slot.info;
        GameItemmallData.Data d = slot.data;
        GUIManager manager = GUIManager.GetInstance();
        switch (widget.name)
        {
            case GUIShangChengStateHandler.TitleWidgetName:
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                ScreenDrawing.Label(r, RowTitle(slot), GUIManager.labelStyle);
                return true;
            case GUIShangChengStateHandler.IconWidgetName:
                // A card is drawn whole, larger than a row: the row shows the offer's picture, and
                // Info its card.
                if (info != null && info.GetTableEntry() != null)
                    ScreenDrawing.DrawTexture(r, info.GetTableEntry());
                else
                    ScreenDrawing.DrawTexture(r, slot.icon);
                return true;
            case GUIShangChengStateHandler.DescriptionWidgetName:
                if (!string.IsNullOrEmpty(d.Description))
                    ScreenDrawing.Label(r, d.Description, GUIManager.labelStyle);
                return true;
            case GUIShangChengStateHandler.HotWidgetName:
                if (mall.currentTab == 14 && d.Hot > 0)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
            case GUIShangChengStateHandler.TenWidgetName:
                if (mall.currentTab == 11 && d.GrantCount == 10)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
            case GUIShangChengStateHandler.RowFrameWidgetName:
                return false;
            case GUIShangChengStateHandler.BuyWidgetName:
                ScreenDrawing.DrawTexture(r, widget.Texture(0));
                if (manager != null && manager.DrawInvisibleButton(r))
                    mall.OnWidgetClicked(panel, index, widget);
                return true;
            case GUIShangChengStateHandler.PriceWidgetName:
                DrawPrice(r, widget, slot);
                return true;
            case GUIShangChengStateHandler.InfoWidgetName:
                if (info != null && manager != null && manager.buttonStyle != null)
                {
                    manager.buttonStyle.normal.background = widget.Texture(0);
                    manager.buttonStyle.active.background = widget.Texture(1);
                    if (GUI.Button(r, "", manager.buttonStyle))
                    {
                        manager.PlayClickSound();
                        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                        if (detail != null)
                            detail.Show(info, false);
                    }
                }
                return true;
            default:
                return false;
        }
    }

    public static string RowTitle(GUIShangChengStateHandler.ItemmallSlot slot)
    {
        GameItemmallData.Data d = slot.data;
        if (!string.IsNullOrEmpty(d.Title))
            return d.Title;
        if (slot.info == null)
            return "";
        string title = MallPurchases.OwnedName(slot.info);
        if (d.GrantCount > 1)
            title += GUIShangChengStateHandler.CountPrefix + d.GrantCount.ToString(CultureInfo.CurrentCulture);
        return title;
    }

    // Returns the number drawn (or -1 for the price text, 0 for nothing) for the row's price.
    public static int DrawPrice(Rect r, GUIWidget widget, GUIShangChengStateHandler.ItemmallSlot slot)
    {
        GameItemmallData.Data d = slot.data;
        if (!string.IsNullOrEmpty(d.PriceText))
        {
            ScreenDrawing.Label(new Rect(r.x + 35, r.y + 10, r.width, r.height), d.PriceText, GUIManager.headerStyle);
            return -1;
        }
        if (d.Cost(CurrencyKind.Currency1, slot.onSale) > 0)
            return DrawAmount(r, widget.Texture(1), d.Cost(CurrencyKind.Currency1, slot.onSale), slot.onSale && d.SalePrice1 > 0, MallPurchases.CurrencyName(0));
        if (d.Cost(CurrencyKind.Currency2, slot.onSale) > 0)
            return DrawAmount(r, widget.Texture(2), d.Cost(CurrencyKind.Currency2, slot.onSale), slot.onSale && d.SalePrice2 > 0, MallPurchases.CurrencyName(1));
        return 0;
    }

    // The amount with its currency's name beside its icon, so the price does not rest on a colour.
    static int DrawAmount(Rect r, Texture2D currencyIcon, int amount, bool sale, string currency)
    {
        if (currencyIcon != null)
            GUI.DrawTexture(new Rect(r.x + 20, r.y + 22, currencyIcon.width, currencyIcon.height), currencyIcon);
        r.x += 40;
        r.width -= 40;
        GUIStyle style = GUIManager.valueStyle;
        string text = MallPurchases.PriceWords(amount, currency);
        if (sale && style != null)
            ScreenDrawing.Label(r, text, style, GUIShangChengStateHandler.SaleColour);
        else
            ScreenDrawing.Label(r, text, style);
        return amount;
    }

    public bool DrawOfferPage(GUIWidget widget, bool store)
    {
        List<GUIShangChengStateHandler.ItemmallSlot> slots = mall.slots;
        if (slots == null || slots.Count != 5)
            return true;
        GUIManager manager = GUIManager.GetInstance();
        GUIShangChengStateHandler.ItemmallSlot big = slots[store ? 3 : 4];
        bool hot = store && big.data.Hot > 0;
        Rect r = widget.rect;
        switch (widget.name)
        {
            case GUIShangChengStateHandler.LinkWidgetName:
                if (store)
                    MallTiers.DrawLink(store ? mall.storePageGroup : mall.packPageGroup, 0, widget);
                return true;
            case GUIShangChengStateHandler.BigPictureWidgetName:
            case GUIShangChengStateHandler.BigBuyWidgetName:
                ScreenDrawing.DrawTexture(r, widget.Texture(store && widget.name == GUIShangChengStateHandler.BigPictureWidgetName && !hot ? 1 : 0));
                if (manager != null && manager.DrawInvisibleButton(r))
                    mall.BuySlot(big, false);
                return true;
            case GUIShangChengStateHandler.BigFrameWidgetName:
            {
                Texture2D t = widget.Texture(store && !hot ? 1 : 0);
                if (t != null)
                    GUI.DrawTexture(new Rect(r.x, r.y, t.width, t.height), t);
                return true;
            }
            case GUIShangChengStateHandler.BigBadgeWidgetName:
                if (hot)
                    ScreenDrawing.DrawTexture(r, widget.Texture(0));
                return true;
        }
        int[] cells = store ? StoreGridSlots : PackGridSlots;
        for (int k = 0; k < 4; ++k)
        {
            int c = k % 2, rr = k / 2;
            Rect cell = new Rect(r.x + c * 290, r.y + rr * 240, r.width, r.height);
            GUIShangChengStateHandler.ItemmallSlot s = slots[cells[k]];
            switch (widget.name)
            {
                case GUIShangChengStateHandler.GridPictureButtonWidgetName:
                case GUIShangChengStateHandler.GridBuyWidgetName:
                    ScreenDrawing.DrawTexture(cell, widget.Texture(k));
                    if (manager != null && manager.DrawInvisibleButton(cell))
                        mall.BuySlot(s, false);
                    break;
                case GUIShangChengStateHandler.GridPictureWidgetName:
                    if (widget.textures != null && widget.textures.Length > k)
                        ScreenDrawing.DrawTexture(cell, widget.Texture(k));
                    break;
                case GUIShangChengStateHandler.GridBadgeWidgetName:
                    if (store && s.data.Hot > 0)
                        ScreenDrawing.DrawTexture(cell, widget.Texture(0));
                    break;
            }
        }
        return true;
    }
}
