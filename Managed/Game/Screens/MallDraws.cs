using System.Collections.Generic;

// The item mall's draws and contents: the egg-draw screen's pool and result for an egg offer, and
// the contents lists of egg pools and boxes with their previews on the package screen.
public class MallDraws
{
    readonly GUIShangChengStateHandler mall;

    public MallDraws(GUIShangChengStateHandler mall)
    {
        this.mall = mall;
    }

    public GUIShangChengStateHandler.ItemmallSlot FindEggSlot(string productId)
    {
        if (mall.slots == null)
            return null;
        return mall.slots.Find(s => s.data.Identifier == productId && s.data.PoolId > 0);
    }

    public void StartEggDraw(string productId)
    {
        GUIShangChengStateHandler.ItemmallSlot s = FindEggSlot(productId);
        GUIEggDrawStateHandler egg = GUIEggDrawStateHandler.GetInstance();
        if (s == null || egg == null)
            return;
        List<ItemCharSupporterInfo> contents = AsInfos(BuildEggPoolContents(s.data));
        if (contents == null || contents.Count == 0)
            return;
        egg.ShowPool(s, contents, mall.BuySlot);
    }

    public void ShowEggResult(string productId, string itemKey, string characterKey, string supporterKey, int count)
    {
        GUIShangChengStateHandler.ItemmallSlot s = FindEggSlot(productId);
        GUIEggDrawStateHandler egg = GUIEggDrawStateHandler.GetInstance();
        if (s == null || egg == null)
            return;
        GameDataManager data = GameDataManager.Instance;
        ItemCharSupporterInfo info = data != null ? MallPurchases.OwnedInfo(data, itemKey, characterKey, supporterKey) : null;
        egg.ShowResult(info ?? new ItemCharSupporterInfo(), count);
    }

    public List<CountedItemCharSupporterInfo> BuildEggPoolContents(GameItemmallData.Data record)
    {
        return Contents(mall.eggPools, record != null ? record.PoolId : 0, false);
    }

    // A box whose groups did not arrive lists nothing.
    public List<CountedItemCharSupporterInfo> BuildBoxContents(GameItemmallData.Data record)
    {
        return Contents(mall.boxGroups, record != null ? record.BundleId : 0, true);
    }

    static List<CountedItemCharSupporterInfo> Contents(List<GameItemmallEggPoolData.Data> entries, int group, bool counted)
    {
        if (entries == null)
            return null;
        List<CountedItemCharSupporterInfo> list = new List<CountedItemCharSupporterInfo>();
        foreach (GameItemmallEggPoolData.Data e in entries)
        {
            if (e == null || e.GroupId != group)
                continue;
            int count = counted ? e.GrantCount : 1;
            CountedItemCharSupporterInfo info = MallTabs.Fill(new CountedItemCharSupporterInfo(), e.GrantKind, e.GrantId, e.GrantGrade, count);
            if (info == null)
                continue;
            info.count = count;
            list.Add(info);
        }
        return list;
    }

    // The contents preview of an egg offer: the package screen's first request.
    public void ShowEggPoolContents(GUIShangChengStateHandler.ItemmallSlot slot)
    {
        List<ItemCharSupporterInfo> list = AsInfos(BuildEggPoolContents(slot != null ? slot.data : null));
        if (list == null || list.Count == 0)
            return;
        PackageViewRequest request = new PackageViewRequest();
        request.mode = GUIShangChengStateHandler.PageName;
        request.source = slot;
        request.contents = list;
        request.onResult = mall.OnBuyResult;
        request.onConfirm = mall.BuySlot;
        ShowContents(request);
    }

    // The contents preview of a box: the package screen's second request.
    public void ShowBoxContents(GUIShangChengStateHandler.ItemmallSlot slot)
    {
        List<ItemCharSupporterInfo> list = AsInfos(BuildBoxContents(slot != null ? slot.data : null));
        if (list == null || list.Count == 0)
            return;
        PackageViewRequestAlt request = new PackageViewRequestAlt();
        request.mode = GUIShangChengStateHandler.PageName;
        request.source = slot;
        request.contents = list;
        request.onResult = mall.OnBuyResult;
        request.onConfirm = mall.BuySlot;
        ShowContents(request);
    }

    static List<ItemCharSupporterInfo> AsInfos(List<CountedItemCharSupporterInfo> list)
    {
        return list != null ? list.ConvertAll(c => (ItemCharSupporterInfo)c) : null;
    }

    void ShowContents(object request)
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null)
            root.SetChild(GUIStateHandler.GetOrAddHandler<GUIPackageContentsStateHandler>(mall.gameObject), request);
    }
}
