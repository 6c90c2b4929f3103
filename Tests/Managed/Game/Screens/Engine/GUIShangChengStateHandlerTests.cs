using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Text;
using VornaEngine;
using VornaTest;

// The item mall offline: the signed catalogue in tabs, price checks and confirmation, result
// messages, local grants, tiers and the row drawing.
[TestFixture]
public class GUIShangChengStateHandlerTests
{
    sealed class MallRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly SignedAssets Assets = new SignedAssets();
        public readonly GUIManagerRig Gui;
        public readonly GUIShangChengStateHandler Mall;
        public readonly GUIPopupQueue Queue;
        public readonly GUIPanel List, Tabs, Tier;
        public readonly TextTables Texts;
        readonly TextTable[] m_Tables;
        readonly int m_TableIndex;
        readonly GameObject m_OwnRoot;
        readonly bool m_Server = GameAssets.UseServer;
        readonly bool m_Store = GameAssets.PlatformStore;
        readonly Func<string, StoreStandIn.Transaction> m_Answer = StoreStandIn.Answer;

        public MallRig(string mallBody, string poolBody = null, string boxBody = null)
        {
            GameAssets.UseServer = false;
            Data.Start();
            Assets.Add(LocalServiceTexts.MallAsset, mallBody);
            Assets.Add(LocalServiceTexts.EggPoolAsset, poolBody ?? Pools());
            Assets.Add(LocalServiceTexts.BoxGroupAsset, boxBody ?? Pools().Replace(LocalServiceTexts.EggPoolKey, LocalServiceTexts.BoxGroupKey));
            Texts = GameRoot.GetInstance(null);
            if (Texts == null)
            {
                m_OwnRoot = new GameObject(GameTexts.RootObjectName);
                Texts = m_OwnRoot.AddComponent<TextTables>();
            }
            m_Tables = Texts.tables;
            m_TableIndex = Texts.currentIndex;
            Texts.tables = new[] { MallTexts() };
            Texts.currentIndex = 0;
            Data.Hero.value4 = 1;
            Data.Helper.value4 = 1;
            List = GUIManagerRig.Panel(GUIShangChengStateHandler.ListGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIShangChengStateHandler.IconWidgetName, GUIWidgetKind.Custom, 0, 0, 60, 60, 0),
                GUIManagerRig.Widget(GUIShangChengStateHandler.PriceWidgetName, GUIWidgetKind.Custom, 100, 0, 200, 60, 3));
            List.repeated = true;
            List.scroll.vertical = true;
            List.scroll.stepY = 80;
            Tabs = GUIManagerRig.Panel(GUIShangChengStateHandler.TabBarGroupName, 0, 0, 960, 60,
                GUIManagerRig.Widget(GUIShangChengStateHandler.HighlightWidgetName, GUIWidgetKind.Custom, 10, 0, 100, 40, 1),
                GUIManagerRig.Widget(GUIShangChengStateHandler.TabButtonNames[9], GUIWidgetKind.RadioButton, 10, 0, 100, 40));
            Tier = GUIManagerRig.Panel(GUIShangChengStateHandler.TierGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIShangChengStateHandler.TierBuyWidgetName, GUIWidgetKind.Button, 0, 0, 60, 60),
                GUIManagerRig.Widget(GUIShangChengStateHandler.TierDaysWidgetName, GUIWidgetKind.Custom, 0, 100, 60, 60, 1),
                GUIManagerRig.Widget(GUIShangChengStateHandler.TierOptionPrefix + "0", GUIWidgetKind.RadioButton, 0, 200, 60, 40),
                GUIManagerRig.Widget(GUIShangChengStateHandler.TierOptionPrefix + "1", GUIWidgetKind.RadioButton, 0, 240, 60, 40),
                GUIManagerRig.Widget(GUIShangChengStateHandler.TierOptionPrefix + "2", GUIWidgetKind.RadioButton, 0, 280, 60, 40));
            Gui = new GUIManagerRig(new[] { List, Tabs, Tier });
            Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
            Queue.OnInit();
            Mall = Gui.Holder.AddComponent<GUIShangChengStateHandler>();
        }

        public IEnumerable Open(object arg = null)
        {
            Mall.OnInit();
            Mall.OnEnter(arg);
            for (int i = 0; i < 4; ++i)
                yield return null;
        }

        public string LastDialog
        {
            get { return Queue.queue.Count > 0 ? Queue.queue[Queue.queue.Count - 1].text : null; }
        }

        public string[] Tab(int tab)
        {
            Mall.ShowTab(tab);
            return Mall.slots.ConvertAll(s => s.data.Identifier).ToArray();
        }

        public void Dispose()
        {
            GameAssets.UseServer = m_Server;
            GameAssets.PlatformStore = m_Store;
            StoreStandIn.Answer = m_Answer;
            Gui.Dispose();
            Texts.tables = m_Tables;
            Texts.currentIndex = m_TableIndex;
            if (m_OwnRoot != null)
                VornaEngine.Object.DestroyImmediate(m_OwnRoot);
            ServiceSingletons.Drop();
            Assets.Dispose();
            Data.Dispose();
        }
    }

    // Line 51 names a thing and a number; 54 asks; 55, 61, 131, 147, 149 and 13 are messages, the
    // refusals in the sample's order: 61 not available, 147 sold out, 149 not enough.
    static TextTable MallTexts()
    {
        TextTable table = new TextTable();
        table.sections = new TextSection[17];
        for (int i = 0; i < table.sections.Length; ++i)
            table.sections[i] = new TextSection();
        string[] names = new string[13];
        names[8] = "Gold";
        names[9] = "Gems";
        names[12] = "Stars";
        table.sections[0].values = names;
        string[] messages = new string[150];
        messages[13] = "Tier raised";
        messages[51] = "{0} x{1}";
        messages[52] = "Refilled";
        messages[54] = "Buy this for {0}?";
        messages[55] = "Grant failed";
        messages[60] = "Bad reply";
        messages[58] = "Waiting for the store";
        messages[61] = "Nothing to give";
        messages[131] = "Purchase failed";
        messages[147] = "Sold out";
        messages[149] = "Not enough";
        table.sections[16].values = messages;
        string[] characterNames = new string[8];
        characterNames[1] = "Hero";
        table.sections[7].values = characterNames;
        string[] itemNames = new string[8];
        table.sections[11].values = itemNames;
        return table;
    }

    // A row: identifier, kind, price A, sale price A, object id, grant A, limited, sale start and end
    // in seconds from now, egg pool, box group, store product id.
    internal static string Row(string id, string kind, int priceA, int salePriceA, int objectId, int grantA, int limited,
                               long saleStart, long saleEnd, int pool = 0, int box = 0, string store = null, int count = 1)
    {
        return "[\"" + id + "\",\"" + kind + "\"," + priceA + ",0,null," + pool + "," + objectId + ",0," + count + "," + grantA
               + ",0,0,0,0," + saleStart + "," + saleEnd + "," + salePriceA + ",0,null,null,null,"
               + (store != null ? "\"" + store + "\"" : "null") + ",0,null," + box + ",0,0,0,0,\"none\"," + limited + ",0,0]";
    }

    internal static string Mall(params string[] rows)
    {
        return "{\"" + LocalServiceTexts.MallKey + "\":[[\"header\"]" + (rows.Length > 0 ? "," + string.Join(",", rows) : "") + "]}";
    }

    // Pool or box entries: group, kind, object id, grade, count.
    internal static string Pools(params string[] rows)
    {
        return "{\"" + LocalServiceTexts.EggPoolKey + "\":[[\"header\"]" + (rows.Length > 0 ? "," + string.Join(",", rows) : "") + "]}";
    }

    const long Past = -100000, Future = 100000;

    static string AbcMall()
    {
        return Mall(Row("A", "character", 0, 0, 1001, 0, 0, Past, Past),
                    Row("B", "item", 0, 0, 4001, 0, 0, Past, Past),
                    Row("C", "item", 0, 0, 4002, 0, 0, Past, Past));
    }

    // The character, category-5 item and type-2 item land in their tabs, in catalogue order.
    [Test]
    public IEnumerator OfflineTheSignedCatalogueFillsTheTabs()
    {
        using (MallRig rig = new MallRig(AbcMall()))
        {
            rig.Data.Armor.itemKind = 5;
            foreach (object step in rig.Open())
                yield return step;
            Assert.IsNotNull(rig.Mall.catalogue, "the catalogue arrived");
            Assert.AreEqual(new[] { "A" }, rig.Tab(0));
            Assert.AreEqual(new[] { "B" }, rig.Tab(4));
            Assert.AreEqual(new[] { "B" }, rig.Tab(2), "type-2 items are not in the item tab");
            Assert.AreEqual(new[] { "C" }, rig.Tab(11));
            Assert.AreEqual(3, rig.Tab(99).Length, "any other tab lists everything");
            Assert.AreEqual(3, rig.List.scroll.itemCount, "the list counts the tab's slots");
            rig.Tab(0);
            Assert.AreEqual(1, rig.List.scroll.itemCount);
            Assert.IsNotNull(rig.Mall.eggPools, "the pools are requested as well");
            Assert.IsNotNull(rig.Mall.boxGroups, "the boxes are requested as well");
        }
    }

    // One byte changed after signing: a failure with the error shown, no tabs, no success.
    [Test]
    public IEnumerator ATamperedCatalogueLoadsNothing()
    {
        using (MallRig rig = new MallRig(AbcMall()))
        {
            string signed = rig.Assets.Texts[LocalServiceTexts.MallAsset];
            int at = signed.IndexOf("\"A\"", StringComparison.Ordinal) + 1;
            rig.Assets.Texts[LocalServiceTexts.MallAsset] = signed.Substring(0, at) + "Z" + signed.Substring(at + 1);
            foreach (object step in rig.Open())
                yield return step;
            Assert.IsNull(rig.Mall.catalogue);
            Assert.AreEqual(0, rig.Tab(99).Length);
            Assert.AreEqual("Bad reply", rig.LastDialog);
        }
    }

    // Lists that arrive while another screen is up stay off screen until the mall is entered, and a
    // refusal shows on entry.
    [Test]
    public IEnumerator RepliesBeforeTheEntryWaitForIt()
    {
        using (MallRig rig = new MallRig(AbcMall()))
        {
            rig.List.visible = false;
            rig.Mall.OnInit();
            for (int i = 0; i < 4; ++i)
                yield return null;
            Assert.IsNotNull(rig.Mall.catalogue);
            Assert.IsFalse(rig.List.visible, "no mall group on another screen");
            rig.Mall.OnEnter(null);
            Assert.IsTrue(rig.List.visible);
            Assert.AreEqual(new[] { "A" }, rig.Mall.slots.ConvertAll(s => s.data.Identifier).ToArray());
            rig.Mall.OnLeave();

            int dialogs = rig.Queue.queue.Count;
            rig.Mall.OnCatalogue(false, null);
            Assert.AreEqual(dialogs, rig.Queue.queue.Count, "nothing shows before the entry");
            rig.Mall.OnEnter(null);
            Assert.AreEqual("Bad reply", rig.LastDialog);
            Assert.AreEqual(1, rig.Mall.slots.Count, "the tabs keep the last catalogue");
        }
    }

    // Both ends of a sale are inclusive; a limited offer off sale is in no tab, an unlimited one is
    // listed off sale; tab 16 holds exactly the offers on sale.
    [Test]
    public IEnumerator SalePeriodsAndLimitedOffers()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            DateTime now = rig.Data.Now;
            object[] cases =
            {
                "ended a second ago", 1, now.AddDays(-1), now.AddSeconds(-1), false, false,
                "ended a second ago, unlimited", 0, now.AddDays(-1), now.AddSeconds(-1), true, false,
                "ends now", 1, now.AddDays(-1), now, true, true,
                "starts now", 1, now, now.AddDays(1), true, true,
                "starts in a second", 0, now.AddSeconds(1), now.AddDays(1), true, false,
            };
            for (int i = 0; i < cases.Length; i += 6)
            {
                GameItemmallData.Data d = new GameItemmallData.Data();
                d.Identifier = "S";
                d.GrantKind = GUIShangChengStateHandler.KindSpecial;
                d.Limited = (int)cases[i + 1];
                d.SaleStart = (DateTime)cases[i + 2];
                d.SaleEnd = (DateTime)cases[i + 3];
                rig.Mall.catalogue = new List<GameItemmallData.Data> { d };
                string label = (string)cases[i];
                bool listed = (bool)cases[i + 4], onSale = (bool)cases[i + 5];
                Assert.AreEqual(listed ? 1 : 0, rig.Tab(15).Length, label);
                if (listed)
                    Assert.AreEqual(onSale, rig.Mall.slots[0].onSale, label);
                Assert.AreEqual(onSale ? 1 : 0, rig.Tab(16).Length, label + ": tab 16");
            }
        }
    }

    static GameItemmallData.Data Offer(string id, int priceA, int salePriceA, bool onSale)
    {
        GameItemmallData.Data d = new GameItemmallData.Data();
        d.Identifier = id;
        d.GrantKind = GUIShangChengStateHandler.KindSpecial;
        d.Price1 = priceA;
        d.SalePrice1 = salePriceA;
        return d;
    }

    static GUIShangChengStateHandler.ItemmallSlot Slot(GameItemmallData.Data d, bool onSale)
    {
        GUIShangChengStateHandler.ItemmallSlot s = new GUIShangChengStateHandler.ItemmallSlot();
        s.data = d;
        s.onSale = onSale;
        return s;
    }

    // The sale price is checked on sale, the base price off sale; a base price of 0 checks nothing.
    [Test]
    public IEnumerator PriceChecksAndTheConfirmation()
    {
        GUIOverlay shortfall = new GUIOverlay();
        shortfall.name = GUIManager.ShortfallOverlayName;
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Data.Manager.currency1 = 90;
            shortfall.content = rig.Gui.Set(new GUIPanel(), new GUIPanel(), new GUIPanel());
            rig.Gui.Manager.overlays = new[] { shortfall };

            rig.Mall.BuySlot(Slot(Offer("P", 100, 80, true), true), false);
            Assert.AreEqual("Buy this for 80 Gold?", rig.LastDialog, "the question names the offer and its price now");
            Assert.AreEqual("P", rig.Mall.pendingBuy.productId);
            Assert.AreEqual(1, rig.Mall.pendingBuy.onSale, "bought at the sale price");
            Assert.IsFalse(shortfall.active);

            int dialogs = rig.Queue.queue.Count;
            rig.Mall.BuySlot(Slot(Offer("Q", 100, 80, false), false), false);
            Assert.IsTrue(shortfall.active, "the currency-1 shortage opens");
            Assert.IsTrue(shortfall.content.panels[2].visible);
            Assert.AreEqual(dialogs, rig.Queue.queue.Count, "nothing is asked");
            Assert.AreEqual("P", rig.Mall.pendingBuy.productId, "the pending purchase is left alone");

            shortfall.active = false;
            rig.Mall.BuySlot(Slot(Offer("R", 0, 500, true), true), false);
            Assert.IsTrue(shortfall.active, "on sale an offer costs its sale price, also without a base price");
            Assert.AreEqual("P", rig.Mall.pendingBuy.productId);

            shortfall.active = false;
            rig.Mall.BuySlot(Slot(Offer("S", 60, 0, true), true), false);
            Assert.IsFalse(shortfall.active);
            Assert.AreEqual("Buy this for 60 Gold?", rig.LastDialog, "a sale without a sale price keeps the base price");
            Assert.AreEqual("S", rig.Mall.pendingBuy.productId);
            Assert.AreEqual(90, rig.Data.Manager.currency1, "asking charges nothing");

            // A pack priced in gems is asked in gems, whatever the gold.
            rig.Data.Manager.currency2 = 50;
            GameItemmallData.Data pack = Offer("G", 0, 0, false);
            pack.Price2 = 5;
            rig.Mall.BuySlot(Slot(pack, false), false);
            Assert.AreEqual("Buy this for 5 Gems?", rig.LastDialog);
            pack.Price1 = 30;
            rig.Mall.BuySlot(Slot(pack, false), false);
            Assert.AreEqual("Buy this for 30 Gold + 5 Gems?", rig.LastDialog);
            pack.Price1 = pack.Price2 = 0;
            rig.Mall.BuySlot(Slot(pack, false), false);
            Assert.AreEqual("Buy this for nothing?", rig.LastDialog, "nothing to pay");
        }
    }

    // A confirmed purchase through the game service: the item line first, then the currency line.
    [Test]
    public IEnumerator AnItemPurchaseGivesTwoLinesItemFirst()
    {
        using (MallRig rig = new MallRig(Mall(Row("K", "item", 10, 0, 4001, 500, 0, Past, Past))))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Data.Manager.currency1 = 50;
            rig.Data.Armor.nameIndex = 3;
            rig.Texts.tables[0].sections[11].values[3] = "Armor";
            rig.Tab(2);
            rig.Mall.BuySlot(rig.Mall.slots[0], true);
            Assert.AreEqual("Armor x1\nGold x500", rig.LastDialog);
            Assert.AreEqual(50 - 10 + 500, rig.Data.Manager.currency1, "charged and granted by the service");
        }
    }

    // A box lists only its contents with their counts; an unknown error code gives the generic line;
    // an egg result opens no dialog.
    [Test]
    public IEnumerator BoxesErrorsAndEggs()
    {
        string mall = Mall(Row("X", "special", 0, 0, 0, 700, 0, Past, Past, 0, 5),
                           Row("E", "special", 0, 0, 0, 0, 0, Past, Past, 9));
        string boxes = Pools("[5,\"character\",1001,1,2]", "[5,\"supporter\",3001,1,3]", "[6,\"character\",1002,1,1]")
            .Replace(LocalServiceTexts.EggPoolKey, LocalServiceTexts.BoxGroupKey);
        using (MallRig rig = new MallRig(mall, Pools("[9,\"character\",1001,1]"), boxes))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Data.Helper.value4 = 1;
            GameBuyItemmallData result = new GameBuyItemmallData();
            result.data = new GameBuyItemmallData.Data();
            result.data.ItemUid = result.data.CharacterUid = result.data.SupporterUid = GUIShangChengStateHandler.NoObjectKey;
            result.data.ProductId = "X";
            result.data.GrantCount = 1;
            rig.Mall.OnBuyResult(true, null, result);
            Assert.AreEqual("Hero x2\nHero x3", rig.LastDialog, "the box's two entries, no currency line");

            string[] codes = { GUIShangChengStateHandler.ErrorNotEnough, GUIShangChengStateHandler.ErrorNothingToGrant,
                               GUIShangChengStateHandler.ErrorSoldOut, "E_OTHER", null };
            string[] lines = { "Not enough", "Nothing to give", "Sold out", "Purchase failed", "Purchase failed" };
            for (int i = 0; i < codes.Length; ++i)
            {
                rig.Mall.OnBuyResult(false, codes[i], null);
                Assert.AreEqual(lines[i], rig.LastDialog, codes[i]);
            }

            int dialogs = rig.Queue.queue.Count;
            result.data.ProductId = "E";
            rig.Mall.OnBuyResult(true, null, result);
            Assert.AreEqual(dialogs, rig.Queue.queue.Count, "an egg shows its result on the draw");
        }
    }

    // Buying an egg offline opens the draw with the pool and stops it on the character granted.
    [Test]
    public IEnumerator AnEggPurchaseSpinsToTheGrantedEntry()
    {
        string mall = Mall(Row("E", "character", 0, 0, 1001, 0, 0, Past, Past, 9));
        using (MallRig rig = new MallRig(mall, Pools("[9,\"character\",1002,1]", "[8,\"character\",1001,1]")))
        {
            float clock = 50f;
            Func<float> savedTime = GUIEggDrawStateHandler.RealTime;
            GUIEggDrawStateHandler.RealTime = () => clock;
            GUIEggDrawStateHandler draw = rig.Gui.Holder.AddComponent<GUIEggDrawStateHandler>();
            try
            {
                draw.OnInit();
                foreach (object step in rig.Open())
                    yield return step;
                rig.Mall.BuySlot(rig.Mall.slots[0], true);
                Assert.AreEqual(1, draw.pool.Count, "the pool of the offer only");
                Assert.AreEqual(1002, draw.pool[0].character.record.GetId());
                int dialogs = rig.Queue.queue.Count;
                clock = 53f;
                draw.Step();
                Assert.AreEqual(1, draw.state, "stopped at 3 s");
                Assert.IsTrue(draw.shown.hasCharacter);
                Assert.IsTrue(ReferenceEquals(rig.Data.Manager.FindCharacter(draw.shown.character.uid), draw.shown.character),
                              "the entry shown is the character granted");
                Assert.AreEqual(1002, draw.shown.character.record.GetId());
                Assert.AreEqual(dialogs, rig.Queue.queue.Count, "no message besides the draw");
            }
            finally
            {
                GUIEggDrawStateHandler.RealTime = savedTime;
            }
        }
    }

    // A box's and an egg's contents open the package screen, which comes back to the mall and buys
    // the offer through the mall.
    [Test]
    public IEnumerator ContentsPreviews()
    {
        string mall = Mall(Row("X", "special", 0, 0, 0, 0, 0, Past, Past, 0, 5), Row("E", "special", 0, 0, 0, 0, 0, Past, Past, 9));
        string boxes = Pools("[5,\"character\",1001,1,2]", "[5,\"supporter\",3001,1,3]", "[5,\"item\",9999,1,3]")
            .Replace(LocalServiceTexts.EggPoolKey, LocalServiceTexts.BoxGroupKey);
        using (MallRig rig = new MallRig(mall, Pools("[9,\"character\",1002,1]"), boxes))
        {
            foreach (object step in rig.Open())
                yield return step;
            // A menu root that has not started.
            GameObject screens = new GameObject("Screens");
            screens.active = false;
            GUIMenuRootStateHandler menu = screens.AddComponent<GUIMenuRootStateHandler>();
            screens.active = true;
            try
            {
                menu.shopScreen = rig.Mall;
                rig.Tab(15);
                rig.Mall.ShowBoxContents(rig.Mall.slots[0]);
                GUIPackageContentsStateHandler preview = menu.child as GUIPackageContentsStateHandler;
                Assert.IsTrue(preview != null, "the package screen is open");
                Assert.AreEqual(2, preview.contents.Count, "the box's entries with a table entry");
                Assert.AreEqual(3, ((CountedItemCharSupporterInfo)preview.contents[1]).count);
                Assert.IsTrue(ReferenceEquals(rig.Mall.slots[0].data, preview.packageEntry));
                Assert.AreEqual(GUIShangChengStateHandler.PageName, preview.mode);

                menu.SetChild(rig.Mall, null);
                rig.Mall.ShowEggPoolContents(rig.Mall.slots[1]);
                preview = menu.child as GUIPackageContentsStateHandler;
                Assert.AreEqual(1, preview.contents.Count);
                preview.onConfirm(preview.package, false);
                Assert.AreEqual("E", rig.Mall.pendingBuy.productId, "confirm buys the offer");

                menu.SetChild(rig.Mall, null);
                GUIStateHandler before = menu.child;
                rig.Mall.slots[1].data.PoolId = 77;
                rig.Mall.ShowEggPoolContents(rig.Mall.slots[1]);
                Assert.IsTrue(ReferenceEquals(before, menu.child), "an empty pool opens nothing");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(screens);
            }
        }
    }

    // A doubled grant shows twice the amount; a failed one its own line.
    [Test]
    public IEnumerator GrantResults()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            GameItemmallData.Data d = Offer("G", 0, 0, false);
            d.Amount2 = 50;
            d.BonusKind = "none";
            GUIShangChengStateHandler.OnGrantResult(true, d, 3, true);
            Assert.AreEqual("Gems x100\n", rig.LastDialog);
            GUIShangChengStateHandler.OnGrantResult(true, d, 0, false);
            Assert.AreEqual("Gems x50\n", rig.LastDialog);
            GUIShangChengStateHandler.OnGrantResult(false, null, 0, false);
            Assert.AreEqual("Grant failed", rig.LastDialog);
        }
    }

    // A store offer is granted only for a completed, paid purchase through this screen; a credited
    // pack loses its first-time marker; a bare store message grants nothing.
    [Test]
    public IEnumerator StoreOffersAreGrantedOnlyThroughTheStore()
    {
        string mall = Mall(Row("21", "store", 0, 0, 0, 300, 0, Past, Past, 0, 0, "store.pack"));
        using (MallRig rig = new MallRig(mall))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Mall.catalogue[0].FirstTimeMarker = 1;
            int start = rig.Data.Manager.currency1;
            rig.Mall.OnStorePurchase("store.pack");
            Assert.AreEqual(start, rig.Data.Manager.currency1, "a bare message grants nothing");

            StoreStandIn.Answer = id => new StoreStandIn.Transaction(id, StoreStandIn.Outcome.Failed, false);
            rig.Tab(14);
            rig.Mall.BuySlot(rig.Mall.slots[0], false);
            Assert.AreEqual(start, rig.Data.Manager.currency1, "a failed purchase grants nothing");

            StoreStandIn.Answer = id => new StoreStandIn.Transaction(id, StoreStandIn.Outcome.Completed, true);
            rig.Tab(14);
            rig.Mall.BuySlot(rig.Mall.slots[0], false);
            Assert.AreEqual(start + 600, rig.Data.Manager.currency1, "the first purchase counts twice");
            Assert.AreEqual(0, rig.Mall.catalogue[0].FirstTimeMarker, "the first-time marker is gone");

            GameAssets.PlatformStore = false;
            rig.Mall.BuySlot(rig.Mall.slots[0], false);
            Assert.AreEqual(start + 600, rig.Data.Manager.currency1, "with the store off nothing is bought");
        }
    }

    // The tier: 7 days for the first, 10 more per step, a lapsed expiry counts from today, and a
    // tier the player has already changes nothing.
    [Test]
    public IEnumerator RaisingTheTier()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            GameDataManager data = rig.Data.Manager;
            DateTime today = rig.Data.Now;
            GUIShangChengStateHandler.RaiseMaximum(1, true);
            Assert.AreEqual(1, data.storeLevel);
            Assert.AreEqual(today.AddDays(7), GUIShangChengStateHandler.TierExpiry(data), "now and 7 days, to the second");
            Assert.AreEqual("Tier raised", rig.LastDialog);
            Assert.AreEqual(7, GUIShangChengStateHandler.TierDaysLeft(data));
            GUIShangChengStateHandler.RaiseMaximum(2, false);
            Assert.AreEqual(today.AddDays(17), GUIShangChengStateHandler.TierExpiry(data));
            int dialogs = rig.Queue.queue.Count;
            GUIShangChengStateHandler.RaiseMaximum(1, true);
            GUIShangChengStateHandler.RaiseMaximum(2, true);
            Assert.AreEqual(2, data.storeLevel);
            Assert.AreEqual(today.AddDays(17), GUIShangChengStateHandler.TierExpiry(data), "nothing changes");
            Assert.AreEqual(dialogs, rig.Queue.queue.Count);

            data.storeLevel = 1;
            data.tierExpiryYear = today.AddDays(-20).Year;
            data.tierExpiryMonth = today.AddDays(-20).Month;
            data.tierExpiryDay = today.AddDays(-20).Day;
            new ShopMembership().RaiseMaximum(2, 0);
            Assert.AreEqual(today.AddDays(10), GUIShangChengStateHandler.TierExpiry(data), "a lapsed tier counts from now");
            data.storeLevel = 1;
            GUIShangChengStateHandler.SetTierExpiry(data, today.AddMinutes(-1));
            new ShopMembership().RaiseMaximum(2, 0);
            Assert.AreEqual(today.AddDays(10), GUIShangChengStateHandler.TierExpiry(data), "lapsed a minute ago");
            Assert.AreEqual(2, new ShopMembership().MembershipLevel);
        }
    }

    // The next tier costs its offer's second-currency price; the tier-1 key opens the tier page.
    [Test]
    public IEnumerator TheTierPage()
    {
        string mall = Mall(Row("T1", "store", 0, 0, 0, 0, 0, Past, Past, 0, 0, GameAssets.MembershipProduct2));
        using (MallRig rig = new MallRig(mall))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Data.Manager.storeLevel = 1;
            rig.Mall.catalogue[0].Price2 = 30;
            ScreenKeyParam key = new ScreenKeyParam();
            key.key = GUIShangChengStateHandler.TierChoiceKeys[1];
            rig.Mall.OnEnter(key);
            Assert.AreEqual(13, rig.Mall.currentTab);
            Assert.AreEqual(1, rig.Mall.tierChoice);
            Assert.IsTrue(rig.Mall.tierBuyWidget.visible, "the buy button for the player's own tier");
            Assert.AreEqual(1, rig.Tabs.selection, "the tier button is selected");
            Assert.AreEqual(3, rig.Tier.selection, "the key's option is lit");
            rig.Mall.OnWidgetClicked(rig.Tier, 0, GUIManagerRig.Widget(GUIShangChengStateHandler.TierOptionPrefix + "2", GUIWidgetKind.Button, 0, 0, 1, 1));
            Assert.IsFalse(rig.Mall.tierBuyWidget.visible);
            rig.Mall.ShowTab(0);
            rig.Mall.ShowTab(13);
            Assert.AreEqual(4, rig.Tier.selection, "the option chosen last is lit again");

            rig.Data.Manager.currency2 = 29;
            Assert.IsFalse(GUIShangChengStateHandler.BuyNextTier(rig.Mall.catalogue, rig.Mall));
            Assert.AreEqual(1, rig.Data.Manager.storeLevel);
            rig.Data.Manager.currency2 = 31;
            Assert.IsTrue(GUIShangChengStateHandler.BuyNextTier(rig.Mall.catalogue, rig.Mall));
            Assert.AreEqual(2, rig.Data.Manager.storeLevel);
            Assert.AreEqual(1, rig.Data.Manager.currency2);
            Assert.IsFalse(GUIShangChengStateHandler.BuyNextTier(rig.Mall.catalogue, rig.Mall), "no offer for tier 3");

            rig.Mall.OnEnter("another argument");
            Assert.AreEqual(13, rig.Mall.currentTab, "the last tab again");
            rig.Mall.ShowTab(0);
            rig.Mall.OnEnter(new GUIScreenArg(GUIWeeklyBonusStateHandler.ShopCategory3));
            Assert.AreEqual(13, rig.Mall.currentTab, "the bonus page's membership offer opens the tier page");
        }
    }

    static void Raise(GameMediator mediator, string relay, params object[] args)
    {
        typeof(GameMediator).GetMethod("Raise" + relay, BindingFlags.Instance | BindingFlags.NonPublic).Invoke(mediator, args);
    }

    // Online the lists are asked of the server, a purchase is sent and its result arrives through
    // the mediator while the screen is entered; store messages grant nothing locally.
    [Test]
    public IEnumerator OnlinePurchasesGoThroughTheMediator()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            GameObject holder = new GameObject("Mediator");
            holder.active = false;
            GameMediator mediator = holder.AddComponent<GameMediator>();
            try
            {
                mediator.Setup();
                GameAssets.UseServer = true;
                rig.Mall.OnInit();
                string[] sent = mediator.requestQueue.ConvertAll(c => c.GetType().Name).ToArray();
                Assert.AreEqual(new[] { "LoadItemMallCommand", "LoadItemMallEggPoolCommand", "LoadItemMallBoxGroupsCommand" }, sent);
                mediator.requestQueue.Clear();
                Assert.AreEqual(0, rig.Assets.ReadsOf(LocalServiceTexts.MallAsset), "no local catalogue online");

                rig.Mall.OnEnter(null);
                GameItemmallData.Data d = Offer("K", 10, 8, true);
                d.Amount1 = 500;
                rig.Mall.catalogue = new List<GameItemmallData.Data> { d };
                rig.Data.Manager.currency1 = 9;
                rig.Mall.BuySlot(Slot(d, true), true);
                Assert.AreEqual(1, mediator.requestQueue.Count);
                BuyItemMallItemCommand buy = mediator.requestQueue[0] as BuyItemMallItemCommand;
                Assert.IsTrue(buy != null && buy.productId == "K" && buy.onSale == 1, "the product and the sale flag are sent");
                Assert.AreEqual(9, rig.Data.Manager.currency1, "the server charges");

                GameBuyItemmallData result = new GameBuyItemmallData();
                result.data = new GameBuyItemmallData.Data();
                result.data.ItemUid = result.data.CharacterUid = result.data.SupporterUid = GUIShangChengStateHandler.NoObjectKey;
                result.data.ProductId = "K";
                Raise(mediator, "Relay24", true, null, result);
                Assert.AreEqual("Gold x500", rig.LastDialog);

                d.PackId = "store.pack";
                d.GrantKind = GUIShangChengStateHandler.KindSpecial;
                rig.Mall.OnStorePurchase("store.pack");
                Assert.AreEqual(9, rig.Data.Manager.currency1);

                rig.Mall.OnLeave();
                int dialogs = rig.Queue.queue.Count;
                Raise(mediator, "Relay24", true, null, result);
                Assert.AreEqual(dialogs, rig.Queue.queue.Count, "not listening once left");
            }
            finally
            {
                rig.Mall.OnLeave();
                GameAssets.UseServer = false;
                mediator.Shutdown();
                VornaEngine.Object.DestroyImmediate(holder);
            }
            yield return null;
        }
    }

    [Test]
    public void FindByStoreProductIdTakesTheFirstMatch()
    {
        GameItemmallData.Data a = Offer("1", 0, 0, false), b = Offer("2", 0, 0, false);
        a.PackId = b.PackId = "same";
        List<GameItemmallData.Data> list = new List<GameItemmallData.Data> { null, a, b };
        Assert.IsTrue(ReferenceEquals(a, GUIShangChengStateHandler.FindByStoreProductId("same", list)));
        Assert.IsNull(GUIShangChengStateHandler.FindByStoreProductId(null, list));
        Assert.IsNull(GUIShangChengStateHandler.FindByStoreProductId("same", null));
        Assert.IsNull(GUIShangChengStateHandler.FindByStoreProductId("other", list));
    }

    // Prices: the text alone when set; the sale price of currency A in red with the colour restored;
    // only a sale price of currency B takes the B branch.
    [Test]
    public IEnumerator PricesAndRows()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            GUIPassProbe probe = rig.Gui.Holder.AddComponent<GUIPassProbe>();
            GUIWidget price = rig.List.widgets[1];
            List<int> drawn = new List<int>();
            Color before = Color.clear, during = Color.clear, after = Color.clear;
            probe.Add(() =>
            {
                GameItemmallData.Data text = Offer("t", 100, 80, true);
                text.PriceText = "Free";
                drawn.Add(GUIShangChengStateHandler.DrawPrice(price.rect, price, Slot(text, true)));
                GUIStyle style = GUIManager.valueStyle;
                before = style.normal.textColor;
                drawn.Add(GUIShangChengStateHandler.DrawPrice(price.rect, price, Slot(Offer("a", 100, 80, true), true)));
                after = style.normal.textColor;
                drawn.Add(GUIShangChengStateHandler.DrawPrice(price.rect, price, Slot(Offer("a", 100, 80, false), false)));
                GameItemmallData.Data b = Offer("b", 0, 0, true);
                b.SalePrice2 = 7;
                drawn.Add(GUIShangChengStateHandler.DrawPrice(price.rect, price, Slot(b, true)));
                drawn.Add(GUIShangChengStateHandler.DrawPrice(price.rect, price, Slot(Offer("n", 0, 0, false), false)));
            });
            while (!probe.Idle)
                yield return null;
            Assert.AreEqual(new[] { -1, 80, 100, 7, 0 }, drawn.ToArray());
            Assert.AreEqual(before, after, "the style's colour is restored");

            GameItemmallData.Data counted = Offer("c", 0, 0, false);
            counted.GrantKind = GUIShangChengStateHandler.KindCharacter;
            counted.GrantId = 1001;
            counted.GrantCount = 3;
            GUIShangChengStateHandler.ItemmallSlot slot = Slot(counted, false);
            slot.info = GUIShangChengStateHandler.BuildInfo("character", 1001, 1, 3);
            Assert.AreEqual("Hero x3", GUIShangChengStateHandler.RowTitle(slot));
            counted.Title = "Own title";
            Assert.AreEqual("Own title", GUIShangChengStateHandler.RowTitle(slot));

            int[] tabs = { 0, 1, 2, 10, 11, 12, 13, 14, 15, 16, 17 };
            int[] positions = { 0, 1, 2, 2, 3, 4, 5, 6, 0, 0, 0 };
            for (int i = 0; i < tabs.Length; ++i)
                Assert.AreEqual(positions[i], GUIShangChengStateHandler.HighlightPosition(tabs[i]), "tab " + tabs[i]);
        }
    }

    static List<GUIShangChengStateHandler.ItemmallSlot> Slots(int count)
    {
        List<GUIShangChengStateHandler.ItemmallSlot> list = new List<GUIShangChengStateHandler.ItemmallSlot>();
        for (int i = 0; i < count; ++i)
            list.Add(Slot(Offer("s" + i, 0, 0, false), false));
        return list;
    }

    // One press (down, then up) at a point on a drawn widget: whether the down was taken, and the
    // identifier the press left to buy.
    static IEnumerable Press(MallRig rig, GUIPanel panel, int row, GUIWidget widget, Vector2 at, List<string> result)
    {
        ResultGuiPass pass = rig.Gui.Holder.GetComponent<ResultGuiPass>() ?? rig.Gui.Holder.AddComponent<ResultGuiPass>();
        bool taken = false;
        rig.Mall.pendingBuy = null;
        pass.Run(EventType.MouseDown, at, e => { rig.Mall.OnDrawElement(panel, row, widget); taken = e.type == EventType.Used; });
        pass.Run(EventType.MouseUp, at, e => rig.Mall.OnDrawElement(panel, row, widget));
        for (int frame = 0; frame < 600 && !pass.Idle; ++frame)
            yield return null;
        result.Add((taken ? "down " : "free ") + (rig.Mall.pendingBuy != null ? rig.Mall.pendingBuy.productId : "-"));
    }

    // Rows past the slot count stay empty, and with one row chosen only that row answers.
    [Test]
    public IEnumerator EmptyRowsAndTheSingleRowTakeNoPress()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Mall.ShowTab(0);
            rig.Mall.slots = Slots(2);
            GUIWidget buy = GUIManagerRig.Widget(GUIShangChengStateHandler.BuyWidgetName, GUIWidgetKind.Custom, 100, 10, 200, 60, 1);
            GUIPanel list = GUIManagerRig.Panel(GUIShangChengStateHandler.ListGroupName, 0, 0, 960, 640, buy);
            list.scroll.vertical = true;
            list.scroll.stepY = 80;
            List<string> result = new List<string>();
            for (int row = 0; row < 3; ++row)
                foreach (object step in Press(rig, list, row, buy, new Vector2(200, 40 + 80 * row), result))
                    yield return step;
            rig.Mall.SetSingleRow(1);
            for (int row = 0; row < 2; ++row)
                foreach (object step in Press(rig, list, row, buy, new Vector2(200, 40 + 80 * row), result))
                    yield return step;
            Assert.AreEqual(new[] { "down s0", "down s1", "free -", "free -", "down s1" }, result.ToArray());
        }
    }

    // The 2 x 2 grid of the pack page buys slots 3, 2, 1, 0 and its big offer slot 4; the store page
    // draws nothing unless it has exactly five slots.
    [Test]
    public IEnumerator OfferPageGridsBuyTheirCellsSlots()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            rig.Mall.ShowTab(12);
            rig.Mall.slots = Slots(5);
            GUIWidget grid = GUIManagerRig.Widget(GUIShangChengStateHandler.GridBuyWidgetName, GUIWidgetKind.Custom, 10, 10, 200, 200, 4);
            GUIWidget big = GUIManagerRig.Widget(GUIShangChengStateHandler.BigBuyWidgetName, GUIWidgetKind.Custom, 700, 10, 100, 100, 1);
            GUIPanel pack = GUIManagerRig.Panel(GUIShangChengStateHandler.PackPageGroupName, 0, 0, 960, 640, grid, big);
            List<string> result = new List<string>();
            Vector2[] cells = { new Vector2(110, 110), new Vector2(400, 110), new Vector2(110, 350), new Vector2(400, 350) };
            foreach (Vector2 at in cells)
                foreach (object step in Press(rig, pack, 0, grid, at, result))
                    yield return step;
            foreach (object step in Press(rig, pack, 0, big, new Vector2(750, 60), result))
                yield return step;
            foreach (object step in Press(rig, pack, 0, grid, new Vector2(250, 110), result))
                yield return step;
            Assert.AreEqual(new[] { "down s3", "down s2", "down s1", "down s0", "down s4", "free -" }, result.ToArray());

            GUIPanel store = GUIManagerRig.Panel(GUIShangChengStateHandler.StorePageGroupName, 0, 0, 960, 640, grid, big);
            rig.Mall.currentTab = 14;
            GameAssets.PlatformStore = false;
            result.Clear();
            foreach (int count in new[] { 5, 4, 6 })
            {
                rig.Mall.slots = Slots(count);
                foreach (object step in Press(rig, store, 0, grid, cells[3], result))
                    yield return step;
                foreach (object step in Press(rig, store, 0, big, new Vector2(750, 60), result))
                    yield return step;
            }
            Assert.AreEqual(new[] { "down -", "down -", "free -", "free -", "free -", "free -" }, result.ToArray());
        }
    }

    sealed class PurchaseRecorder : IPurchaseListener
    {
        public readonly List<string> Heard = new List<string>();
        public void OnProductPurchased(PurchaseNoticeRecord record) { Heard.Add("bought " + record.productId); }
        public void OnPurchaseNotice2() { Heard.Add("failed"); }
        public void OnPurchaseNotice3() { Heard.Add("cancelled"); }
    }

    static int WaitPopups(MallRig rig)
    {
        return rig.Queue.queue.FindAll(r => r.tag == GUIShangChengStateHandler.WaitTag && r.text == "Waiting for the store").Count;
    }

    // A purchase the store has not answered yet keeps one wait pop-up up; a second purchase is
    // refused meanwhile, and the late answer reaches the listener and takes the pop-up down.
    [Test]
    public IEnumerator AWaitingStorePurchaseShowsTheWaitPopupUntilItsAnswer()
    {
        using (MallRig rig = new MallRig(Mall()))
        {
            foreach (object step in rig.Open())
                yield return step;
            int asked = 0;
            StoreStandIn.Answer = id => { ++asked; return new StoreStandIn.Transaction(id, StoreStandIn.Outcome.Waiting, false); };
            PurchaseRecorder listener = new PurchaseRecorder();
            PurchaseNoticeRecord record = new PurchaseNoticeRecord();
            record.productId = "pack";
            GUINotice notice = rig.Mall.notice;
            Assert.IsNotNull(notice);
            Assert.AreEqual(0, WaitPopups(rig));
            notice.Show(record, listener);
            Assert.IsTrue(notice.IsWaiting());
            yield return null;
            yield return null;
            Assert.AreEqual(1, WaitPopups(rig), "posted once while waiting");
            notice.Show(record, listener);
            Assert.AreEqual(1, asked, "the store is not asked again while it waits");
            Assert.AreEqual(new[] { "failed" }, listener.Heard.ToArray());

            notice.Finish(new StoreStandIn.Transaction("pack", StoreStandIn.Outcome.Completed, true));
            Assert.IsFalse(notice.IsWaiting());
            yield return null;
            Assert.AreEqual(0, WaitPopups(rig));
            Assert.IsFalse(rig.Mall.waitPopupShown);
            notice.Finish(new StoreStandIn.Transaction("pack", StoreStandIn.Outcome.Completed, true));
            Assert.AreEqual(new[] { "failed", "bought pack" }, listener.Heard.ToArray(), "one answer per purchase");

            notice.Show(record, listener);
            notice.Finish(null);
            Assert.AreEqual("failed", listener.Heard[listener.Heard.Count - 1], "a missing answer fails");
        }
    }

    // The day count is the whole days from the start of today to the expiry, cut.
    [Test]
    public void TheTierDayCountCutsPartDays()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            rig.Now = new DateTime(2026, 5, 6, 23, 30, 0, DateTimeKind.Local);
            rig.Start();
            GameDataManager data = rig.Manager;
            DateTime today = rig.Now.Date;
            object[] cases =
            {
                "2 days and 1 hour", today.AddDays(2).AddHours(1), 2,
                "2 days", today.AddDays(2), 2,
                "a second short of 2 days", today.AddDays(2).AddSeconds(-1), 1,
                "later today", today.AddHours(23).AddMinutes(59), 0,
                "across a month end", new DateTime(2026, 6, 1, 0, 0, 1), 26,
            };
            for (int i = 0; i < cases.Length; i += 3)
            {
                GUIShangChengStateHandler.SetTierExpiry(data, (DateTime)cases[i + 1]);
                Assert.AreEqual((int)cases[i + 2], GUIShangChengStateHandler.TierDaysLeft(data), (string)cases[i]);
            }
            data.tierExpiryYear = 0;
            Assert.AreEqual(0, GUIShangChengStateHandler.TierDaysLeft(data), "no expiry");
        }
    }
}
