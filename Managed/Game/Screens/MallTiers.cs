using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The item mall's tier page: the player's membership tier and its expiry, buying the next tier,
// the page's days, choice and link widgets and its option, information and buy buttons.
public class MallTiers
{
    const string NoTierOffer = "GUIShangChengStateHandler: no offer for the next tier";
    static readonly string[] OptionSuffixes = { "0", "1", "2" };

    readonly GUIShangChengStateHandler mall;

    public MallTiers(GUIShangChengStateHandler mall)
    {
        this.mall = mall;
    }

    public static int PlayerTier()
    {
        return MembershipTier.Level();
    }

    public static void RaiseMaximum(int newTier, bool announce)
    {
        if (MembershipTier.Raise(newTier) && announce)
            GUIShangChengStateHandler.PostDialog(null, GUIShangChengStateHandler.BuyTag,
                ScreenTexts.Text(GUIShangChengStateHandler.TextSection, 13), 0);
    }

    public static string[] TierStoreIds()
    {
        return new[] { GameAssets.MembershipProduct1, GameAssets.MembershipProduct2, GameAssets.MembershipProduct3 };
    }

    public static bool BuyNextTier(List<GameItemmallData.Data> list)
    {
        int tier = PlayerTier();
        string id = tier >= 0 && tier <= 2 ? TierStoreIds()[tier] : null;
        GameItemmallData.Data d = GUIShangChengStateHandler.FindByStoreProductId(id, list);
        if (d == null)
        {
            Debug.Log(NoTierOffer);
            return false;
        }
        GameDataManager data = GameDataManager.Instance;
        if (data != null && data.GetCurrency(CurrencyKind.Currency2) >= d.Price2)
        {
            data.SpendCurrency(CurrencyKind.Currency2, d.Price2);
            RaiseMaximum(tier + 1, true);
            return true;
        }
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ShowCurrency2Shortfall();
        return false;
    }

    // Whole days from the start of today to the expiry, cut, never rounded up.
    public static int TierDaysLeft(GameDataManager data)
    {
        DateTime expiry = MembershipTier.Expiry(data);
        return expiry == DateTime.MinValue ? 0 : (int)(expiry - PlayerClock.Today).TotalDays;
    }

    public bool DrawTier(GUIPanel panel, int row, GUIWidget widget)
    {
        Rect r = widget.rect;
        if (widget == mall.tierDaysWidget)
        {
            ScreenDrawing.DrawTexture(r, widget.Texture(0));
            GameDataManager data = GameDataManager.Instance;
            if (data != null)
                ScreenDrawing.Label(new Rect(r.x + 65, r.y - 10, r.width, r.height),
                                    TierDaysLeft(data).ToString(CultureInfo.CurrentCulture), GUIManager.valueStyle);
            return true;
        }
        if (widget == mall.tierChoiceWidget)
        {
            ScreenDrawing.DrawTexture(r, widget.Texture(mall.tierChoice));
            return true;
        }
        if (widget.name == GUIShangChengStateHandler.LinkWidgetName)
        {
            DrawLink(panel, row, widget);
            return true;
        }
        return false;
    }

    public static void DrawLink(GUIPanel panel, int row, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && manager.DrawButtonWidget(panel, row, widget))
            Application.OpenURL(GUIShangChengStateHandler.LinkAddress);
    }

    public bool TierClicked(GUIWidget widget)
    {
        if (widget.name.StartsWith(GUIShangChengStateHandler.TierOptionPrefix, StringComparison.Ordinal))
        {
            int option = Array.IndexOf(OptionSuffixes, widget.name.Substring(GUIShangChengStateHandler.TierOptionPrefix.Length));
            if (option < 0)
                return false;
            mall.tierChoice = option;
            if (mall.tierBuyWidget != null)
                mall.tierBuyWidget.visible = PlayerTier() == option;
            return true;
        }
        if (widget.name == GUIShangChengStateHandler.TierInfoWidgetName)
        {
            string[] keys = GUIShangChengStateHandler.TierInfoKeys;
            ScreenKeyParam param = new ScreenKeyParam();
            param.key = mall.tierChoice >= 0 && mall.tierChoice < keys.Length ? keys[mall.tierChoice] : null;
            GUIShangChengStateHandler.SwitchRoot(mall.tierInfoScreen, param);
            return true;
        }
        if (widget == mall.tierBuyWidget || widget.name == GUIShangChengStateHandler.TierBuyWidgetName)
        {
            if (BuyNextTier(mall.catalogue))
                mall.ShowTab(mall.currentTab);
            return true;
        }
        return false;
    }
}
