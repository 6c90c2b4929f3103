using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The friend-point shop tab of the friend screen in server mode: its cells, purchases and results.
[TestFixture]
public class GUIFriendShopTests
{
    sealed class RewardRecorder : IRewardDisplay
    {
        public readonly List<string> Calls = new List<string>();

        public void ShowList(object package, List<ItemCharSupporterInfo> contents, Action<object, bool> onConfirm)
        {
            Calls.Add("list " + FriendShopProduct.Id(((GUIShangChengStateHandler.ItemmallSlot)package).data) + " " + (contents != null ? contents.Count : -1));
        }

        public void ShowEntry(ItemCharSupporterInfo entry, int count)
        {
            Calls.Add("entry " + (entry == null ? "none" : entry.hasItem ? "item " + entry.item.uid : "other") + " " + count);
        }
    }

    // id, kind, price, group id, limited flag, whether now lies within its sale time.
    static GameItemmallData.Data Product(string id, string kind, int price, int group, int limited, bool now)
    {
        GameItemmallData.Data p = new GameItemmallData.Data();
        p.Identifier = id;
        p.GrantKind = kind;
        p.Price1 = price;
        p.BundleId = group;
        p.Limited = limited;
        p.SaleStart = DateTime.Now.AddHours(now ? -1 : 1);
        p.SaleEnd = DateTime.Now.AddHours(2);
        p.Title = "name " + id;
        p.IconName = "iconB";
        return p;
    }

    static GameItemmallData Products(params GameItemmallData.Data[] rows)
    {
        return new GameItemmallData { list = new List<GameItemmallData.Data>(rows) };
    }

    static FriendScreenRig ShopRig(RewardRecorder rewards)
    {
        FriendScreenRig rig = new FriendScreenRig(true);
        GUIFriendStateHandler.rewardDisplay = rewards;
        rig.Open();
        rig.Friend.OnEnter(null);
        rig.Requests();
        rig.Start.Player.friendPoints = 100;
        return rig;
    }

    [Test]
    public void SetUpAsksForTheProductsAndContents()
    {
        using (FriendScreenRig rig = new FriendScreenRig(true))
        {
            rig.Open();
            Assert.AreEqual("LoadItemMallCommand|LoadItemMallBoxGroupsCommand|LoadItemMallEggPoolCommand", rig.Requests());
        }
    }

    [Test]
    public void CellsAreTheShopsProductsWithinTheirTime()
    {
        string kind = GUIFriendStateHandler.FriendShopKind;
        using (FriendScreenRig rig = ShopRig(new RewardRecorder()))
        {
            rig.Friend.OnShopProductsLoaded(true, Products(Product("a", kind, 1, 0, 1, true), Product("b", "other", 1, 0, 0, true),
                Product("c", kind, 1, 0, 1, false), Product("d", kind, 1, 0, 0, false), Product("e", kind, 1, 0, 0, true),
                Product("f", kind, 1, 0, 0, true), Product("g", kind, 1, 0, 0, true)));
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabShop);
            List<string> cells = rig.Friend.shopSlots.ConvertAll(c => FriendShopProduct.Id(c.data) + (c.onSale ? "+" : ""));
            Assert.AreEqual("a+ d e+ f+ g+", string.Join(" ", cells.ToArray()), "other kinds and limited ones out of time are left out");
            Assert.AreEqual(3, rig.Shop.scroll.itemCount, "5 cells make 3 rows");
            Assert.IsTrue(rig.Friend.shopSlots[0].icon == rig.Shop.widgets[0].textures[3], "the icon by name");
            Assert.IsNull(rig.Friend.FindIcon(null));
            Assert.IsNull(rig.Friend.FindIcon("none"));
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabFriends);
            Assert.AreEqual(0, rig.Friend.shopSlots.Count);
            Assert.AreEqual(0, rig.Shop.scroll.itemCount);
        }
    }

    [Test]
    public void APurchaseIsAskedThenQueuedAsItsOwnCommand()
    {
        string kind = GUIFriendStateHandler.FriendShopKind;
        RewardRecorder rewards = new RewardRecorder();
        using (FriendScreenRig rig = ShopRig(rewards))
        {
            rig.Friend.OnShopProductsLoaded(true, Products(Product("a", kind, 100, 0, 0, true), Product("b", kind, 30, 4, 0, true),
                Product("c", kind, 101, 0, 0, true)));
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabShop);
            GUIShangChengStateHandler.ItemmallSlot a = rig.Friend.shopSlots[0], b = rig.Friend.shopSlots[1], c = rig.Friend.shopSlots[2];
            rig.Friend.BeginPurchase(c, false);
            Assert.AreEqual(GUIFriendStateHandler.TagShopBuy + ":16.149/1/10", rig.Popups(true));
            Assert.IsNull(rig.Friend.pendingPurchase, "an unaffordable product is never prepared");
            rig.Friend.BeginPurchase(a, false);
            Assert.AreEqual(GUIFriendStateHandler.TagShopBuy + ":16.54/1/12/listener", rig.Popups(true));
            Assert.AreEqual("", rig.Requests(), "nothing before the answer");
            rig.Friend.OnPopupButton(GUIFriendStateHandler.TagShopBuy, 2);
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count);
            rig.Friend.BeginPurchase(a, false);
            rig.Popups();
            rig.Friend.OnPopupButton(GUIFriendStateHandler.TagShopBuy, 1);
            rig.Friend.BeginPurchase(b, true);
            Assert.AreEqual("", rig.Popups(), "a confirmed purchase is not asked again");
            List<string> wire = rig.Mediator.requestQueue.ConvertAll(q => ((BuyItemMallItemCommand)q).productId + " " + ((BuyItemMallItemCommand)q).onSale);
            Assert.AreEqual("a 0|b 0", string.Join("|", wire.ToArray()), "each queued purchase keeps its product");
            Assert.AreEqual("list b -1", string.Join("|", rewards.Calls.ToArray()), "a package shows its contents as it is bought");
            Assert.IsFalse(rig.Friend.OnPopupButton("Other", 1));
        }
    }

    [Test]
    public void AResultShowsItsLinesOrTheReward()
    {
        string kind = GUIFriendStateHandler.FriendShopKind;
        RewardRecorder rewards = new RewardRecorder();
        using (FriendScreenRig rig = ShopRig(rewards))
        {
            GameItemmallData.Data plain = Product("a", kind, 1, 0, 0, true);
            plain.RefillCounter4 = 1;
            GameItemmallData.Data package = Product("p", kind, 1, 3, 0, true);
            GameItemmallData.Data extra = Product("x", kind, 1, 0, 0, true);
            extra.Hot = 1;
            rig.Friend.OnShopProductsLoaded(true, Products(plain, package, extra));
            rig.Click(rig.Tabs, GUIFriendStateHandler.TabShop);
            InvItemData owned = InvItemData.CreateCopy(rig.Start.Data.Armor, 1, 0);
            owned.uid = "i9";
            rig.Start.Player.items.Add(owned);
            string none = GUIFriendStateHandler.NoValueText;

            rig.Friend.OnPurchaseDone(true, null, Result("a", "i9", none, none, 2));
            string item = string.Format("16.51", "11." + rig.Start.Data.Armor.nameIndex, 2);
            Assert.AreEqual(GUIFriendStateHandler.TagShopBuy + ":" + item + GUIFriendStateHandler.LineSeparator + "16.52/1", rig.Popups());
            rig.Friend.OnPurchaseDone(true, null, Result("x", "i9", none, none, 1));
            Assert.AreEqual("", rig.Popups(), "an extra product shows nothing more");
            rig.Friend.OnPurchaseDone(true, null, Result("p", "i9", none, none, 3));
            Assert.AreEqual("", rig.Popups());
            Assert.AreEqual("entry item i9 3", string.Join("|", rewards.Calls.ToArray()), "a package shows what it gave");
            rewards.Calls.Clear();
            rig.Friend.OnPurchaseDone(true, null, Result("gone", none, none, none, 1));
            Assert.AreEqual(GUIFriendStateHandler.TagShopBuy + ":/1", rig.Popups(), "no product: the (empty) text is shown");

            string[] codes = { ServerErrorCodes.ServerCodeG, ServerErrorCodes.ServerCodeH, ServerErrorCodes.ServerCodeI, "other" };
            List<string> lines = new List<string>();
            foreach (string code in codes)
            {
                rig.Friend.OnPurchaseDone(false, code, null);
                lines.Add(rig.Popups());
            }
            string tag = GUIFriendStateHandler.TagShopBuy + ":16.";
            Assert.AreEqual(tag + "61/1|" + tag + "147/1|" + tag + "149/1|" + tag + "131/1", string.Join("|", lines.ToArray()));
            Assert.AreEqual(4, rewards.Calls.FindAll(x => x == "entry none 1").Count, "each failure closes the reward pop-up");
        }
    }

    [Test]
    public void APackageHoldsItsGroupsKnownObjects()
    {
        using (FriendScreenRig rig = ShopRig(new RewardRecorder()))
        {
            GameItemmallData.Data package = Product("p", GUIFriendStateHandler.FriendShopKind, 1, 3, 0, true);
            Assert.IsNull(rig.Friend.CollectContents(package), "no contents reply yet");
            GameItemmallBoxGroupData groups = new GameItemmallBoxGroupData();
            groups.list = new List<GameItemmallEggPoolData.Data>
            {
                Row(3, GUIFriendStateHandler.KindSupporter, 3001, 2), Row(4, GUIFriendStateHandler.KindItem, 4001, 1),
                Row(3, GUIFriendStateHandler.KindItem, 4001, 1), Row(3, GUIFriendStateHandler.KindCharacter, 9999, 1),
                Row(3, "other", 4001, 1), Row(3, GUIFriendStateHandler.KindCharacter, 1002, 3),
            };
            rig.Friend.OnPackageContentsLoaded(true, groups);
            List<ItemCharSupporterInfo> contents = rig.Friend.CollectContents(package);
            List<string> kinds = contents.ConvertAll(i => i.GetKind() + ":" + i.GetId() + ":" + i.GetLevel());
            Assert.AreEqual("2:3001:2 0:4001:1 1:1002:3", string.Join(" ", kinds.ToArray()));
        }
    }

    static GameItemmallEggPoolData.Data Row(int group, string kind, int id, int amount)
    {
        return new GameItemmallEggPoolData.Data { GroupId = group, GrantKind = kind, GrantId = id, GrantGrade = amount, GrantCount = 1 };
    }

    static GameBuyItemmallData Result(string product, string item, string character, string supporter, int count)
    {
        GameBuyItemmallData r = new GameBuyItemmallData();
        r.data = new GameBuyItemmallData.Data { ProductId = product, ItemUid = item, CharacterUid = character, SupporterUid = supporter, GrantCount = count };
        return r;
    }
}
