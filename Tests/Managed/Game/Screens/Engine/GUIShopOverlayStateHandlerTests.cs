using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;
using VornaEngine;
using VornaTest;

// The purchase panel's three products: looked up in the local product list, shown on the
// purchase notice, and credited by the game service only for a completed, paid store purchase.
[TestFixture]
public class GUIShopOverlayStateHandlerTests
{
    sealed class ShopRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly SignedAssets Assets = new SignedAssets();
        public readonly GUIShopOverlayStateHandler Overlay;
        public readonly GUIPopupQueue Popups;
        public readonly GUIPanel Panel;
        public readonly List<string> Asked = new List<string>();
        public readonly List<string> Results = new List<string>();
        public StoreStandIn.Transaction Answer;
        public int Saves;
        readonly Func<string, StoreStandIn.Transaction> m_Store = StoreStandIn.Answer;
        readonly bool m_Server = GameAssets.UseServer;

        public ShopRig(string mallBody)
        {
            Data.Start();
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            Assets.Add(LocalServiceTexts.MallAsset, mallBody);
            StoreStandIn.Answer = id =>
            {
                Asked.Add(id);
                return Answer;
            };
            GUIShopOverlayStateHandler.PurchaseResult = (ok, product, doubled, first) =>
                Results.Add(ok + " " + (product != null ? product.Identifier : "-") + " " + doubled + " " + first);
            Overlay = new GameObject("Shop").AddComponent<GUIShopOverlayStateHandler>();
            Popups = Overlay.gameObject.AddComponent<GUIPopupQueue>();
            Panel = GUIManagerRig.Panel(GUIShopOverlayStateHandler.PurchasePanelName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUIShopOverlayStateHandler.Product1WidgetName, GUIWidgetKind.Button, 100, 100, 80, 40),
                GUIManagerRig.Widget(GUIShopOverlayStateHandler.Product2WidgetName, GUIWidgetKind.Button, 200, 100, 80, 40),
                GUIManagerRig.Widget(GUIShopOverlayStateHandler.Product3WidgetName, GUIWidgetKind.Button, 300, 100, 80, 40));
        }

        public bool Press(int product)
        {
            return Overlay.OnWidgetClicked(Panel, 0, Panel.widgets[product - 1]);
        }

        public IEnumerable ReplyFrames()
        {
            for (int i = 0; i < 3; ++i)
                yield return null;
        }

        public List<string> NoticeLines
        {
            get { return GUINotice.GetInstance().lines; }
        }

        public void Dispose()
        {
            StoreStandIn.Answer = m_Store;
            GameAssets.UseServer = m_Server;
            GUIShopOverlayStateHandler.PurchaseResult = null;
            VornaEngine.Object.DestroyImmediate(Overlay.gameObject);
            ServiceSingletons.Drop();
            Assets.Dispose();
            Data.Dispose();
        }
    }

    // Rows of (identifier, store product id, second-currency amount, first-time marker, notice text).
    internal static string Mall(params object[] rows)
    {
        StringBuilder text = new StringBuilder("[[\"header\"]");
        for (int i = 0; i < rows.Length; i += 5)
        {
            text.Append(",[\"").Append(rows[i]).Append("\",\"none\",0,0,null,0,0,0,1,0,").Append(rows[i + 2])
                .Append(",0,0,0,0,0,0,0,\"Title\",null,\"").Append(rows[i + 4]).Append("\",\"").Append(rows[i + 1]).Append("\",")
                .Append(rows[i + 3]).Append(",null,0,0,0,0,0,\"none\",0,0,0]");
        }
        return "{\"" + LocalServiceTexts.MallKey + "\":" + text.Append("]") + "}";
    }

    static readonly string ThreePacks = Mall("11", GameAssets.ShopProduct1, 100, 0, "Pack one",
                                             "12", GameAssets.ShopProduct2, 300, 1, "Pack two",
                                             "13", GameAssets.ShopProduct3, 900, 0, "Pack three");

    // The store's answers: only a completed, paid purchase of the product shown is credited; one
    // the store did not complete is told in a pop-up, one the player cancelled is not.
    [Test]
    public IEnumerator OnlyACompletedPaidPurchaseOfTheShownProductIsCredited()
    {
        object[] cases =
        {
            new StoreStandIn.Transaction(GameAssets.ShopProduct2, StoreStandIn.Outcome.Failed, false), "failed",
            new StoreStandIn.Transaction(GameAssets.ShopProduct2, StoreStandIn.Outcome.Cancelled, false), "cancelled",
            new StoreStandIn.Transaction(GameAssets.ShopProduct2, StoreStandIn.Outcome.Completed, false), "not paid",
            new StoreStandIn.Transaction(GameAssets.ShopProduct3, StoreStandIn.Outcome.Completed, true), "another product",
            null, "no answer",
        };
        using (ShopRig rig = new ShopRig(ThreePacks))
        {
            GameDataManager data = rig.Data.Manager;
            data.currency2 = 5;
            for (int i = 0; i < cases.Length; i += 2)
            {
                rig.Answer = (StoreStandIn.Transaction)cases[i];
                int saves = rig.Saves;
                Assert.IsTrue(rig.Press(2));
                foreach (object step in rig.ReplyFrames())
                    yield return step;
                Assert.AreEqual(5, data.currency2, (string)cases[i + 1]);
                Assert.AreEqual(saves, rig.Saves, (string)cases[i + 1]);
                Assert.AreEqual(0, rig.Results.Count, (string)cases[i + 1]);
                PopupRequest told = rig.Popups.GetHead();
                Assert.AreEqual((string)cases[i + 1] == "cancelled" ? "none" : GUIShopOverlayStateHandler.PurchaseFailedTag + " Text 16.61",
                                told != null ? told.tag + " " + told.text : "none", (string)cases[i + 1]);
                rig.Popups.queue.Clear();
            }
            Assert.AreEqual(cases.Length / 2, rig.Asked.Count, "the store was asked each time");

            rig.Answer = new StoreStandIn.Transaction(GameAssets.ShopProduct2, StoreStandIn.Outcome.Completed, true);
            int before = rig.Saves;
            rig.Press(2);
            foreach (object step in rig.ReplyFrames())
                yield return step;
            Assert.AreEqual(5 + 2 * 300, data.currency2, "the first purchase of a marked pack counts twice");
            Assert.AreEqual(before + 1, rig.Saves, "saved once");
            Assert.AreEqual(new[] { "True 12 1 True" }, rig.Results.ToArray());
            Assert.AreEqual(rig.Overlay.products[1].NoticeText, rig.NoticeLines[rig.NoticeLines.Count - 1], "the product's notice text");
        }
    }

    // Two presses before the reply: only the second product is looked up and shown.
    [Test]
    public IEnumerator ALaterPressReplacesTheProductWaitingForTheList()
    {
        using (ShopRig rig = new ShopRig(ThreePacks))
        {
            rig.Answer = new StoreStandIn.Transaction(GameAssets.ShopProduct3, StoreStandIn.Outcome.Completed, true);
            int start = rig.Data.Manager.currency2;
            Assert.IsTrue(rig.Press(1));
            Assert.IsTrue(rig.Press(3));
            Assert.AreEqual(GameAssets.ShopProduct3, rig.Overlay.pendingProductId);
            Assert.IsNull(rig.Overlay.products, "the list comes a frame later");
            foreach (object step in rig.ReplyFrames())
                yield return step;
            Assert.AreEqual(new[] { GameAssets.ShopProduct3 }, rig.Asked.ToArray(), "one purchase, of the latest product");
            Assert.AreEqual(new[] { rig.Overlay.products[2].NoticeText }, rig.NoticeLines.ToArray());
            Assert.IsNull(rig.Overlay.pendingProductId);
            Assert.AreEqual(3, rig.Overlay.products.Count);
            Assert.AreEqual(start + 900, rig.Data.Manager.currency2, "credited once");
        }
    }

    // A reply that fails keeps the pending product and shows nothing; an id not in the list shows
    // nothing and is dropped.
    [Test]
    public IEnumerator ABadListKeepsThePendingProductAndAnUnknownOneShowsNothing()
    {
        using (ShopRig rig = new ShopRig(ThreePacks))
        {
            string good = rig.Assets.Texts[LocalServiceTexts.MallAsset];
            rig.Assets.Texts[LocalServiceTexts.MallAsset] = good.Replace("Pack two", "Pack 2");
            rig.Press(2);
            foreach (object step in rig.ReplyFrames())
                yield return step;
            Assert.AreEqual(GameAssets.ShopProduct2, rig.Overlay.pendingProductId, "the pending product stays");
            Assert.IsNull(rig.Overlay.products);
            Assert.AreEqual(0, rig.Asked.Count + rig.NoticeLines.Count, "nothing shown");
        }
        using (ShopRig rig = new ShopRig(Mall("11", "other.pack", 100, 0, "Other")))
        {
            rig.Press(1);
            foreach (object step in rig.ReplyFrames())
                yield return step;
            Assert.IsNull(rig.Overlay.pendingProductId);
            Assert.AreEqual(1, rig.Overlay.products.Count);
            Assert.AreEqual(0, rig.Asked.Count + rig.NoticeLines.Count, "nothing shown");
        }
    }

    // In server mode the buttons ask for nothing and a purchase notification is ignored.
    [Test]
    public IEnumerator InServerModeTheProductsDoNothing()
    {
        using (ShopRig rig = new ShopRig(ThreePacks))
        {
            GameAssets.UseServer = true;
            rig.Data.Manager.currency2 = 5;
            Assert.IsTrue(rig.Press(1));
            foreach (object step in rig.ReplyFrames())
                yield return step;
            Assert.IsNull(rig.Overlay.pendingProductId);
            Assert.AreEqual(0, rig.Assets.ReadsOf(LocalServiceTexts.MallAsset), "no list asked for");
            rig.Overlay.products = new List<GameItemmallData.Data>();
            rig.Overlay.OnProductPurchased(new PurchaseNoticeRecord { productId = GameAssets.ShopProduct1 });
            Assert.AreEqual(5, rig.Data.Manager.currency2);
            Assert.AreEqual(0, rig.Results.Count);
        }
    }
}
