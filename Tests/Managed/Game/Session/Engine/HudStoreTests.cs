using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The battle store: a product button or the continue offer asks for the local product list, the
// purchase notice shows the product it lists, and the notice's answer reaches the HUD.
[TestFixture]
public class HudStoreTests
{
    static readonly string Products = GUIShopOverlayStateHandlerTests.Mall(
        "21", HudTexts.CurrencyProducts[0], 100, 0, "Small pack",
        "22", HudTexts.CurrencyProducts[1], 300, 0, "Big pack",
        "23", HudTexts.ContinueProduct, 0, 0, "Carry on");

    static IEnumerable ReplyFrames()
    {
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    [Test]
    public IEnumerator AProductButtonBuysTheListedPackAndAnUnlistedProductShowsNothing()
    {
        bool online = GameAssets.OnlineMode;
        GameAssets.OnlineMode = false;
        System.Func<string, StoreStandIn.Transaction> savedStore = StoreStandIn.Answer;
        List<string> asked = new List<string>();
        StoreStandIn.Answer = id =>
        {
            asked.Add(id);
            return new StoreStandIn.Transaction(id, StoreStandIn.Outcome.Completed, true);
        };
        using (PlayerRig player = new PlayerRig())
        using (SignedAssets assets = new SignedAssets())
        {
            GameDataManager manager = player.Start();
            manager.currency2 = 5;
            assets.Add(LocalServiceTexts.MallAsset, Products);
            using (PartyRig rig = new PartyRig(3))
            {
                GameHUD hud = rig.Hud.Hud;
                rig.Member("a", 1001);
                hud.storePanel = new GameObject("Store");
                hud.reviveOfferPanel = new GameObject("Revive offer");
                FakeHudButton[] buttons = { rig.Hud.Button("Pack 1"), rig.Hud.Button("Pack 2"), rig.Hud.Button("Pack 3") };
                hud.productButtons = buttons;
                foreach (object step in rig.SetUp())
                    yield return step;
                hud.SetState(3);
                hud.storePanel.SetActiveRecursively(true);
                hud.reviveOfferPanel.SetActiveRecursively(false);

                buttons[1].Tapped = true;
                hud.OnProductButton(buttons[1]);
                Assert.AreEqual(HudTexts.CurrencyProducts[1], hud.pendingProduct);
                Assert.AreEqual(0, asked.Count, "the list comes a frame later");
                foreach (object step in ReplyFrames())
                    yield return step;
                Assert.AreEqual(new[] { HudTexts.CurrencyProducts[1] }, asked.ToArray());
                Assert.IsNotNull(hud.productList);
                List<string> lines = GUINotice.GetInstance().lines;
                Assert.AreEqual(GUIShopOverlayStateHandler.FindProduct(hud.productList, HudTexts.CurrencyProducts[1]).NoticeText,
                    lines[lines.Count - 1], "the pack's notice");
                Assert.AreEqual(5 + 300, manager.currency2, "the pack is credited");
                Assert.IsFalse(hud.storePanel.active, "back from the store");
                Assert.IsTrue(hud.reviveOfferPanel.active, "to the revive offer");
                Assert.IsTrue(rig.Data.Count("save") >= 1);

                buttons[2].Tapped = true;
                hud.OnProductButton(buttons[2]);
                foreach (object step in ReplyFrames())
                    yield return step;
                Assert.AreEqual(1, asked.Count, "the third pack is not on the list: no notice, no purchase");
                Assert.AreEqual(5 + 300, manager.currency2);

                foreach (GameObject o in new[] { hud.storePanel, hud.reviveOfferPanel })
                    VornaEngine.Object.DestroyImmediate(o);
            }
        }
        ServiceSingletons.Drop();
        StoreStandIn.Answer = savedStore;
        GameAssets.OnlineMode = online;
    }

    // The continue bought revives the party; a failed one gives up.
    [Test]
    public IEnumerator TheContinueOfferRevivesWhenBoughtAndGivesUpWhenNot()
    {
        bool online = GameAssets.OnlineMode;
        GameAssets.OnlineMode = false;
        System.Func<string, StoreStandIn.Transaction> savedStore = StoreStandIn.Answer;
        StoreStandIn.Outcome outcome = StoreStandIn.Outcome.Completed;
        StoreStandIn.Answer = id => new StoreStandIn.Transaction(id, outcome, outcome == StoreStandIn.Outcome.Completed);
        using (SignedAssets assets = new SignedAssets())
        {
            assets.Add(LocalServiceTexts.MallAsset, Products);
            using (PartyRig rig = new PartyRig(3))
            {
                GameHUD hud = rig.Hud.Hud;
                rig.Member("a", 1001);
                hud.buyOfferButton = rig.Hud.Button("Buy offer");
                foreach (object step in rig.SetUp())
                    yield return step;
                CharacterBase a = hud.partyUnits[0].character;
                a.IsDead = true;
                hud.SetState(3);
                Time.timeScale = 0;
                ((FakeHudButton)hud.buyOfferButton).Tapped = true;
                hud.OnBuyOfferButton(hud.buyOfferButton);
                foreach (object step in ReplyFrames())
                    yield return step;
                Assert.IsFalse(a.IsDead, "revived");
                Assert.AreEqual(2, hud.state);
                Assert.AreEqual(1f, Time.timeScale);

                outcome = StoreStandIn.Outcome.Failed;
                a.IsDead = true;
                hud.SetState(3);
                hud.BuyContinueProduct();
                foreach (object step in ReplyFrames())
                    yield return step;
                Assert.IsTrue(a.IsDead, "not bought: no revive");
                Assert.IsNull(hud.pendingProduct);
                Assert.AreNotEqual(3, hud.state, "given up");
            }
        }
        ServiceSingletons.Drop();
        Time.timeScale = 1;
        StoreStandIn.Answer = savedStore;
        GameAssets.OnlineMode = online;
    }
}
