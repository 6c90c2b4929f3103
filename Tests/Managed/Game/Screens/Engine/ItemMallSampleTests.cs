using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's item mall catalogue, egg pools and boxes against its three data scenes, in the
// run of the sample's data (VORNA_GAME_SAMPLE_RUN=1): every object they name exists, the
// catalogue fills the mall's tabs and prices each membership step.
[TestFixture]
public class ItemMallSampleTests
{
    static readonly string[] Levels = { "GameData1", "GameData2", "GameData3" };

    static bool SampleRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") == "1"; }
    }

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static IEnumerable DataScenes()
    {
        foreach (string level in Levels)
            Application.LoadLevelAdditive(level);
        for (int frames = 0; frames < 100 && (Find<DataTableSet>() == null || Find<ItemTableSet>() == null || Find<SupporterTableSet>() == null); frames++)
            yield return null;
    }

    // The body of a signed text asset of the sample (its signature is checked by the sample's own
    // openssl check).
    static JsonNode Body(string asset, string key)
    {
        TextAsset text = Resources.Load(asset, typeof(TextAsset)) as TextAsset;
        Assert.IsNotNull(text, asset);
        string signed = text.text;
        return GameConnectionData.Member(new JsonNode(signed.Substring(signed.IndexOf(LocalServiceTexts.SignatureSeparator) + 1)), key);
    }

    static bool Exists(string kind, int id)
    {
        switch (kind)
        {
            case GUIShangChengStateHandler.KindItem:
                return DataTableBase.IsPresent(Find<ItemTableSet>().LocateEntry(id));
            case GUIShangChengStateHandler.KindCharacter:
                return DataTableBase.IsPresent(Find<DataTableSet>().LocateEntry(id));
            case GUIShangChengStateHandler.KindSupporter:
                return DataTableBase.IsPresent(Find<SupporterTableSet>().LocateEntry(id));
            default:
                return true;
        }
    }

    [Test]
    public IEnumerator TheSampleCatalogueNamesObjectsOfTheDataScenesAndFillsTheTabs()
    {
        if (!SampleRun)
            yield break;
        foreach (object f in DataScenes())
            yield return f;
        GameItemmallData mall = new GameItemmallData();
        mall.Parse(Body(LocalServiceTexts.MallAsset, LocalServiceTexts.MallKey));
        GameItemmallEggPoolData pools = new GameItemmallEggPoolData();
        pools.Parse(Body(LocalServiceTexts.EggPoolAsset, LocalServiceTexts.EggPoolKey));
        GameItemmallBoxGroupData boxes = new GameItemmallBoxGroupData();
        boxes.Parse(Body(LocalServiceTexts.BoxGroupAsset, LocalServiceTexts.BoxGroupKey));

        HashSet<string> kinds = new HashSet<string>();
        foreach (GameItemmallData.Data d in mall.list)
        {
            kinds.Add(d.GrantKind);
            if (d.GrantId > 0)
                Assert.IsTrue(Exists(d.GrantKind, d.GrantId), "offer " + d.Identifier + ": " + d.GrantKind + " " + d.GrantId);
            if (d.PoolId > 0)
                Assert.IsTrue(pools.list.Exists(p => p.GroupId == d.PoolId), "offer " + d.Identifier + "'s pool");
            if (d.BundleId > 0)
                Assert.IsTrue(boxes.list.Exists(b => b.GroupId == d.BundleId), "offer " + d.Identifier + "'s box");
        }
        foreach (List<GameItemmallEggPoolData.Data> entries in new[] { pools.list, boxes.list })
        {
            foreach (GameItemmallEggPoolData.Data e in entries)
                Assert.IsTrue(Exists(e.GrantKind, e.GrantId), "pool or box entry " + e.GrantKind + " " + e.GrantId);
        }
        foreach (string kind in new[] { GUIShangChengStateHandler.KindItem, GUIShangChengStateHandler.KindCharacter,
                                        GUIShangChengStateHandler.KindSupporter, GUIShangChengStateHandler.KindPack,
                                        GUIShangChengStateHandler.KindStore, GUIShangChengStateHandler.KindSpecial })
            Assert.IsTrue(kinds.Contains(kind), "the sample has a " + kind + " offer");
        // The tier page's buy button raises the membership one step at the price of that step's offer.
        foreach (string id in GUIShangChengStateHandler.TierStoreIds())
        {
            GameItemmallData.Data step = GUIShangChengStateHandler.FindByStoreProductId(id, mall.list);
            Assert.IsTrue(step != null && step.Price2 > 0, "the membership step " + id + " has an offer priced in gems");
        }

        // A second after the replies were read: offers whose sale ends are both 0 have ended.
        DateTime read = DateTime.Now;
        PlayerClock.Source = () => read.AddSeconds(1);
        GameObject holder = new GameObject("Sample mall");
        try
        {
            GUIShangChengStateHandler shop = holder.AddComponent<GUIShangChengStateHandler>();
            shop.slots = new List<GUIShangChengStateHandler.ItemmallSlot>();
            shop.eggPools = pools.list;
            shop.boxGroups = boxes.list;
            shop.catalogue = mall.list;
            int[] tabs = { 0, 1, 12, 14, 15, 16 };
            string[] shown = { "101", "102", "110 111 112 113 114", "120 121 122 123 124", "106 108", "3 103 106" };
            for (int i = 0; i < tabs.Length; ++i)
            {
                shop.ShowTab(tabs[i]);
                Assert.AreEqual(shown[i], string.Join(" ", shop.slots.ConvertAll(s => s.data.Identifier).ToArray()), "tab " + tabs[i]);
            }
            shop.ShowTab(99);
            Assert.IsFalse(shop.slots.Exists(s => s.data.Identifier == "107"), "the ended limited offer is in no tab");
            GUIShangChengStateHandler.ItemmallSlot box = shop.slots.Find(s => s.data.BundleId > 0 && s.data.Identifier == "105");
            Assert.AreEqual(2, shop.BuildBoxContents(box.data).Count, "the box lists a hero and a sword");
            GUIShangChengStateHandler.ItemmallSlot egg = shop.slots.Find(s => s.data.Identifier == "104");
            Assert.AreEqual(3, shop.BuildEggPoolContents(egg.data).Count, "the draw holds three entries");
        }
        finally
        {
            PlayerClock.Source = null;
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
