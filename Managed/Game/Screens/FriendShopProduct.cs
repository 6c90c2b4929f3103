using System;

// The fields of an item-mall entry as the friend-point shop reads them.
public static class FriendShopProduct
{
    public static string Id(GameItemmallData.Data p) { return p.Identifier; }
    public static string Kind(GameItemmallData.Data p) { return p.GrantKind; }
    public static int Price(GameItemmallData.Data p) { return p.Price1; }
    public static int BonusA(GameItemmallData.Data p) { return p.RefillCounter4; }
    public static int BonusB(GameItemmallData.Data p) { return p.RefillCounter5; }
    public static int BonusC(GameItemmallData.Data p) { return p.Amount1; }
    public static int BonusD(GameItemmallData.Data p) { return p.Amount2; }
    public static int BonusE(GameItemmallData.Data p) { return p.GrantC; }
    public static DateTime Start(GameItemmallData.Data p) { return p.SaleStart; }
    public static DateTime End(GameItemmallData.Data p) { return p.SaleEnd; }
    public static string Name(GameItemmallData.Data p) { return p.Title; }
    public static string IconName(GameItemmallData.Data p) { return p.IconName; }
    public static string StatsText(GameItemmallData.Data p) { return p.NoticeText; }
    public static string Note(GameItemmallData.Data p) { return p.Description; }
    // 1 or more: a package whose contents are the box-group rows of that id.
    public static int GroupId(GameItemmallData.Data p) { return p.BundleId; }
    public static int LimitedFlag(GameItemmallData.Data p) { return p.Limited; }
    public static int ExtraFlag(GameItemmallData.Data p) { return p.Hot; }
}
