using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The item mall's purchases: the price checks and the confirmation question, the purchase sent or
// made locally, the result message built from what the reply granted, and the store offers bought
// through the notice with their local grant.
public class MallPurchases
{
    const string UnknownStoreProduct = "GUIShangChengStateHandler: no offer for the store product {0}";
    const string RefusedStoreProduct = "GUIShangChengStateHandler: the store product {0} was not bought through this screen";

    readonly GUIShangChengStateHandler mall;

    public MallPurchases(GUIShangChengStateHandler mall)
    {
        this.mall = mall;
    }

    public void BuySlot(object target, bool confirmed)
    {
        GUIShangChengStateHandler.ItemmallSlot slot = target as GUIShangChengStateHandler.ItemmallSlot;
        if (slot == null || slot.data == null)
            return;
        if (mall.currentTab == 14)
        {
            if (GameAssets.PlatformStore)
                BuyThroughNotice(slot);
            return;
        }
        GameItemmallData.Data d = slot.data;
        bool sale = slot.onSale;
        GameDataManager data = GameDataManager.Instance;
        int a = data != null ? data.GetCurrency(CurrencyKind.Currency1) : 0, b = data != null ? data.GetCurrency(CurrencyKind.Currency2) : 0;
        GUIManager manager = GUIManager.GetInstance();
        if (d.Cost(CurrencyKind.Currency1, sale) > a)
        {
            if (manager != null)
                manager.ShowCurrency1Shortfall();
            return;
        }
        if (d.Cost(CurrencyKind.Currency2, sale) > b)
        {
            if (manager != null)
                manager.ShowCurrency2Shortfall();
            return;
        }
        if (mall.pendingBuy == null)
            mall.pendingBuy = new BuyItemMallItemCommand();
        mall.pendingBuy.productId = d.Identifier;
        mall.pendingBuy.onSale = sale ? 1 : 0;
        if (confirmed)
        {
            mall.OnPopupButton(GUIShangChengStateHandler.BuyTag, 1);
            return;
        }
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(mall, GUIShangChengStateHandler.BuyTag, BuyQuestion(slot), 1, 1, 2, 1.0f, -1));
    }

    // A button-less pop-up stays up while the notice waits for the store.
    public void UpdateWaitPopup()
    {
        if (mall.notice == null)
            return;
        bool waiting = mall.notice.IsWaiting();
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (waiting && !mall.waitPopupShown)
        {
            mall.waitPopupShown = true;
            if (queue != null)
                queue.Push(GUIPopup.NewRequest(null, GUIShangChengStateHandler.WaitTag,
                    ScreenTexts.Text(GUIShangChengStateHandler.TextSection, 58), 1, 0, 0, 1.0f, -1));
        }
        else if (!waiting && mall.waitPopupShown)
        {
            mall.waitPopupShown = false;
            if (queue != null)
                queue.Dismiss(GUIShangChengStateHandler.WaitTag);
        }
    }

    public bool OnPopupButton(string tag, int button)
    {
        switch (tag)
        {
            case GUIShangChengStateHandler.BuyTag:
                if (button == 1 && mall.pendingBuy != null)
                {
                    mall.StartEggDraw(mall.pendingBuy.productId);
                    if (GameAssets.UseServer)
                        GUIShangChengStateHandler.Enqueue(mall.pendingBuy);
                    else
                        BuyLocally(mall.pendingBuy.productId, false);
                }
                return true;
            case GUIShangChengStateHandler.PackKey:
                if (button == 1)
                    OpenTab(GUIShangChengStateHandler.PackKey, 5, 12);
                return true;
            case GUIShangChengStateHandler.StoreKey:
                if (button == 1)
                    OpenTab(GUIShangChengStateHandler.StoreKey, 7, 14);
                return true;
            case GUIShangChengStateHandler.StoreRequestTag:
                if (button == 1)
                    GUIShangChengStateHandler.Enqueue(new CheckSessionCommand());
                else
                    mall.pendingNoticeSlot = null;
                return true;
            default:
                return false;
        }
    }

    void BuyLocally(string productId, bool prepaid)
    {
        GameService service = GameService.GetInstance();
        if (service == null)
            return;
        if (prepaid)
            service.BuyPrepaidMallItem(productId, mall.catalogue, mall.eggPools, mall.boxGroups, mall.OnBuyResult);
        else
            service.BuyMallItem(productId, mall.catalogue, mall.eggPools, mall.boxGroups, mall.OnBuyResult);
    }

    void OpenTab(string key, int button, int tab)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null && root.child != mall)
        {
            ScreenKeyParam param = new ScreenKeyParam();
            param.key = key;
            root.SetChild(mall, param);
            return;
        }
        mall.SelectTabButton(button);
        mall.ShowTab(tab);
    }

    static int ErrorLine(string code)
    {
        switch (code)
        {
            case GUIShangChengStateHandler.ErrorNothingToGrant:
                return 61;
            case GUIShangChengStateHandler.ErrorSoldOut:
                return 147;
            case GUIShangChengStateHandler.ErrorNotEnough:
                return 149;
            default:
                return 131;
        }
    }

    static string Line(string name, int number)
    {
        return ScreenTexts.Format(ScreenTexts.Text(GUIShangChengStateHandler.TextSection, 51), name, number);
    }

    static void Add(ref string text, string line)
    {
        text = text == null ? line : text + GUIShangChengStateHandler.LineSeparator + line;
    }

    public static string PriceWords(int amount, string currency)
    {
        return string.Format(CultureInfo.CurrentCulture, GUIShangChengStateHandler.PriceFormat, amount, currency);
    }

    // The question before a purchase names the offer and what it costs now.
    public static string BuyQuestion(GUIShangChengStateHandler.ItemmallSlot slot)
    {
        GameItemmallData.Data d = slot.data;
        int gold = d.Cost(CurrencyKind.Currency1, slot.onSale), gems = d.Cost(CurrencyKind.Currency2, slot.onSale);
        string price = gold > 0 && gems > 0
            ? PriceWords(gold, CurrencyName(0)) + GUIShangChengStateHandler.PriceJoin + PriceWords(gems, CurrencyName(1))
            : gold > 0 ? PriceWords(gold, CurrencyName(0)) : gems > 0 ? PriceWords(gems, CurrencyName(1)) : GUIShangChengStateHandler.FreeWord;
        string title = MallOfferRows.RowTitle(slot);
        return string.Format(CultureInfo.CurrentCulture, GUIShangChengStateHandler.BuyQuestionFormat,
            string.IsNullOrEmpty(title) ? GUIShangChengStateHandler.ThisWord : title, price);
    }

    public static string CurrencyName(int which)
    {
        return ScreenTexts.Text(GUIShangChengStateHandler.NameSection, which == 0 ? 8 : which == 1 ? 9 : 12);
    }

    public static string OwnedName(ItemCharSupporterInfo info)
    {
        return info != null ? info.GetKindText(ScreenTexts.CurrentTable()) : "";
    }

    public void OnBuyResult(bool ok, string code, GameBuyItemmallData result)
    {
        GUIEggDrawStateHandler egg = GUIEggDrawStateHandler.GetInstance();
        GameBuyItemmallData.Data part = result != null ? result.data : null;
        if (!ok || part == null)
        {
            if (egg != null)
                egg.ShowResult(null, 1);
            GUIShangChengStateHandler.PostDialog(null, GUIShangChengStateHandler.BuyTag,
                ScreenTexts.Text(GUIShangChengStateHandler.TextSection, ErrorLine(code)), -1);
            return;
        }
        string noObject = GUIShangChengStateHandler.NoObjectKey;
        string text = null;
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            ItemCharSupporterInfo owned = OwnedInfo(data, part.ItemUid, noObject, noObject);
            if (owned != null && part.ItemUid != noObject)
                Add(ref text, Line(OwnedName(owned), part.GrantCount));
            owned = OwnedInfo(data, noObject, part.CharacterUid, noObject);
            if (owned != null && part.CharacterUid != noObject)
                Add(ref text, Line(OwnedName(owned), part.GrantCount));
            owned = OwnedInfo(data, noObject, noObject, part.SupporterUid);
            if (owned != null && part.SupporterUid != noObject)
                Add(ref text, Line(OwnedName(owned), part.GrantCount));
        }
        bool isEgg = false, isBox = false;
        GameItemmallData.Data bought = null;
        if (mall.catalogue != null)
        {
            foreach (GameItemmallData.Data d in mall.catalogue)
            {
                if (d == null || d.Identifier != part.ProductId)
                    continue;
                bought = d;
                isEgg = d.PoolId > 0;
                isBox = d.BundleId > 0;
                if (d.RefillCounter4 > 0)
                    Add(ref text, ScreenTexts.Text(GUIShangChengStateHandler.TextSection, 52));
                if (d.RefillCounter5 > 0)
                    Add(ref text, ScreenTexts.Text(GUIShangChengStateHandler.TextSection, 53));
                if (d.Amount1 > 0)
                    Add(ref text, Line(CurrencyName(0), d.Amount1));
                if (d.Amount2 > 0)
                    Add(ref text, Line(CurrencyName(1), d.Amount2));
                if (d.GrantC > 0)
                    Add(ref text, Line(CurrencyName(2), d.GrantC));
            }
        }
        if (isEgg)
        {
            mall.ShowEggResult(part.ProductId, part.ItemUid, part.CharacterUid, part.SupporterUid, part.GrantCount);
            return;
        }
        if (isBox && bought != null)
        {
            text = null;
            List<CountedItemCharSupporterInfo> contents = mall.BuildBoxContents(bought);
            if (contents != null)
            {
                foreach (CountedItemCharSupporterInfo entry in contents)
                    Add(ref text, Line(OwnedName(entry), entry.count));
            }
        }
        GUIShangChengStateHandler.PostDialog(null, GUIShangChengStateHandler.BuyTag, text ?? "", 0);
    }

    // The owned object of the first key that names one; null when none does or it is not owned.
    public static ItemCharSupporterInfo OwnedInfo(GameDataManager data, string itemKey, string characterKey, string supporterKey)
    {
        string noObject = GUIShangChengStateHandler.NoObjectKey;
        ItemCharSupporterInfo info = new ItemCharSupporterInfo();
        if (itemKey != null && itemKey != noObject)
        {
            InvItemData item = data.FindItem(itemKey);
            if (item == null)
                return null;
            info.InitWithItem(item);
            return info;
        }
        if (characterKey != null && characterKey != noObject)
        {
            CharAttrib c = data.FindCharacter(characterKey);
            if (c == null)
                return null;
            info.InitWithCharacter(c);
            return info;
        }
        if (supporterKey != null && supporterKey != noObject)
        {
            SupporterAttrib s = data.FindSupporter(supporterKey);
            if (s == null)
                return null;
            info.InitWithSupporter(s);
            return info;
        }
        return null;
    }

    // ---- store offers through the notice

    public void BuyThroughNotice(GUIShangChengStateHandler.ItemmallSlot slot)
    {
        if (mall.notice == null || slot == null)
            return;
        if (GameAssets.UseServer)
        {
            mall.pendingNoticeSlot = slot;
            GUIShangChengStateHandler.Enqueue(new CheckSessionCommand());
            return;
        }
        mall.notice.Show(PurchaseNoticeRecord.FromProduct(slot.data), mall);
    }

    // The store did not complete the purchase: told, and nothing is granted.
    public void OnPurchaseNotice2()
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Dismiss(GUIShangChengStateHandler.WaitTag);
        GUIShangChengStateHandler.PostDialog(null, GUIShangChengStateHandler.ResultTag,
            ScreenTexts.Text(GUIShangChengStateHandler.TextSection, GUIShangChengStateHandler.StoreFailedLine), -1);
    }

    // Only the purchase the store stand-in just confirmed to this screen is granted, and only
    // offline (online the server grants it).
    public void OnStorePurchase(string storeProductId)
    {
        if (storeProductId == null || storeProductId != mall.confirmedStoreProductId)
        {
            Debug.Log(string.Format(CultureInfo.InvariantCulture, RefusedStoreProduct, storeProductId));
            return;
        }
        mall.confirmedStoreProductId = null;
        GameItemmallData.Data d = GUIShangChengStateHandler.FindByStoreProductId(storeProductId, mall.catalogue);
        if (d == null)
        {
            Debug.Log(string.Format(CultureInfo.InvariantCulture, UnknownStoreProduct, storeProductId));
            return;
        }
        if (d.GrantKind == GUIShangChengStateHandler.KindStore || Array.IndexOf(MallTiers.TierStoreIds(), d.PackId) >= 0)
        {
            mall.GrantLocally(PurchaseNoticeRecord.FromProduct(d));
            return;
        }
        if (GameAssets.UseServer)
            return;
        mall.StartEggDraw(d.Identifier);
        BuyLocally(d.Identifier, true);
    }

    // The grant of a store offer or a tier bought through the store, offline.
    public void GrantLocally(PurchaseNoticeRecord record)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Dismiss(GUIShangChengStateHandler.WaitTag);
        if (GameAssets.UseServer || record == null)
            return;
        int step = Array.IndexOf(MallTiers.TierStoreIds(), record.productId);
        if (step >= 0)
        {
            if (mall.tierBuyWidget != null)
                mall.tierBuyWidget.visible = false;
            MallTiers.RaiseMaximum(step + 1, true);
            return;
        }
        GameService service = GameService.GetInstance();
        if (service != null)
            service.ProcessRewards(record.productId, mall.catalogue, GUIShangChengStateHandler.OnGrantResult);
    }

    public static void OnGrantResult(bool ok, GameItemmallData.Data record, int bonus, bool first)
    {
        string separator = GUIShangChengStateHandler.LineSeparator;
        string text = "";
        if (!ok || record == null)
            text = ScreenTexts.Text(GUIShangChengStateHandler.TextSection, 55);
        else
        {
            int factor = bonus > 0 ? 2 : 1;
            if (record.Amount2 > 0)
                text += Line(CurrencyName(1), record.Amount2 * factor) + separator;
            if (record.Amount1 > 0)
                text += Line(CurrencyName(0), record.Amount1 * factor) + separator;
            if (first || record.BonusOnce == 0)
            {
                ItemCharSupporterInfo bonusInfo = MallTabs.BuildInfo(record.BonusKind, record.BonusId, record.BonusGrade, record.BonusCount);
                if (bonusInfo != null)
                    text += Line(OwnedName(bonusInfo), record.BonusCount) + separator;
            }
        }
        GUIShangChengStateHandler.PostDialog(null, GUIShangChengStateHandler.ResultTag, text, -1);
    }
}
