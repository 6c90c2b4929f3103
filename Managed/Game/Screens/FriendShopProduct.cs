using System;

// The cells of an item-mall entry as the friend-point shop reads them.
public static class FriendShopProduct
{
    public static string Id(GameItemmallData.Data p) { return p.Cell0; }
    public static string Kind(GameItemmallData.Data p) { return p.Cell1; }
    public static int Price(GameItemmallData.Data p) { return p.Cell2; }
    public static int BonusC(GameItemmallData.Data p) { return p.Cell9; }
    public static int BonusD(GameItemmallData.Data p) { return p.Cell10; }
    public static int BonusE(GameItemmallData.Data p) { return p.Cell11; }
    public static int BonusA(GameItemmallData.Data p) { return p.Cell12; }
    public static int BonusB(GameItemmallData.Data p) { return p.Cell13; }
    public static DateTime Start(GameItemmallData.Data p) { return p.Cell14; }
    public static DateTime End(GameItemmallData.Data p) { return p.Cell15; }
    public static string Name(GameItemmallData.Data p) { return p.Cell18; }
    public static string IconName(GameItemmallData.Data p) { return p.Cell19; }
    public static string StatsText(GameItemmallData.Data p) { return p.Cell20; }
    public static string Note(GameItemmallData.Data p) { return p.Cell23; }
    // 1 or more: a package whose contents are the box-group rows of that id.
    public static int GroupId(GameItemmallData.Data p) { return p.Cell24; }
    public static int LimitedFlag(GameItemmallData.Data p) { return p.Cell30; }
    public static int ExtraFlag(GameItemmallData.Data p) { return p.Cell31; }
}
