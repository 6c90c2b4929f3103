using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's shard page (the menu scene after the data scenes, in the sample's data run):
// every panel and widget the screen looks up is there, the upgrade menu's third button leads to
// the page, which shows its marker and draws the sample's cards without a fault, and the sample's
// shard table resolves each kind to what it makes.
[TestFixture]
public class ShardSampleTests
{
    const int HomeLevel = 6;

    static void Resolves(GameDataManager data, ShardEntry e, HashSet<int> types)
    {
        string kind = "shard " + e.shardId;
        Assert.IsNotNull(e.Shard(), kind + " is an item of the set");
        int type = e.ItemType();
        types.Add(type);
        switch (type)
        {
            case GUIShardUpgradeStateHandler.ItemType:
            case GUIShardUpgradeStateHandler.ItemTypeB:
                Assert.IsTrue(e.TargetItem() != null && data.GetShardItem(e.shardId).record == e.TargetItem(), kind);
                break;
            case GUIShardUpgradeStateHandler.CharacterType:
                Assert.IsNotNull(e.TargetCharacter(), kind + " names a character");
                Assert.IsTrue(data.GetShardCharacter(e.shardId).record == e.TargetCharacter(), kind);
                break;
            case GUIShardUpgradeStateHandler.SupporterType:
                Assert.IsTrue(e.TargetSupporter() != null && data.GetShardSupporter(e.shardId).Definition == e.TargetSupporter(), kind);
                break;
            default:
                Assert.Fail(kind + " has the item type " + type);
                break;
        }
    }

    [Test]
    public IEnumerator TheShardPageAndTableMatchTheScreen()
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        SceneLeftovers added = new SceneLeftovers();
        ScreenTextTable texts = null;
        List<string> faults = new List<string>();
        Application.RegisterLogCallback((text, stack, type) =>
        {
            if (type == LogType.Exception || text.StartsWith(GUIShardUpgradeStateHandler.UnknownTypeLog)
                || text.StartsWith(GUIShardUpgradeStateHandler.MissingTargetLog))
                faults.Add(text);
        });
        try
        {
            foreach (string level in new[] { "GameData1", "GameData2", "GameData3" })
                Application.LoadLevelAdditive(level);
            for (int i = 0; i < 100 && !GameDataManager.IsReady(); i++)
                yield return null;
            Assert.IsTrue(GameDataManager.IsReady(), "the game data");
            // The menu's lessons are done, or the first would take the page over.
            for (int i = 5; i <= 10; i++)
                GameDataManager.Instance.progressFlags[i] = true;
            Application.LoadLevelAdditive(HomeLevel);
            GUIMenuRootStateHandler root = null;
            for (int i = 0; i < 100 && (root == null || root.child == null); i++)
            {
                yield return null;
                root = GUIMenuRootStateHandler.GetInstance();
            }
            Assert.IsTrue(root != null && root.child != null, "the menu root with its first screen");
            // The cards read the text table as they draw: the sample's data run has none of its own.
            if (GameRoot.GetInstance(null) == null)
                new GameObject(GameTexts.RootObjectName).AddComponent<TextTables>();
            texts = new ScreenTextTable();
            GameDataManager data = GameDataManager.Instance;
            Assert.IsTrue(data != null && data.shardTable != null && data.shardTable.entries.Length > 0, "the shard table");
            HashSet<int> types = new HashSet<int>();
            foreach (ShardEntry e in data.shardTable.entries)
                Resolves(data, e, types);
            Assert.IsTrue(types.Contains(GUIShardUpgradeStateHandler.CharacterType) && types.Contains(GUIShardUpgradeStateHandler.SupporterType)
                          && (types.Contains(GUIShardUpgradeStateHandler.ItemType) || types.Contains(GUIShardUpgradeStateHandler.ItemTypeB)),
                          "a kind of each target");

            GUIManager manager = GUIManager.GetInstance();
            GUIShardUpgradeStateHandler screen = root.GetComponent<GUIShardUpgradeStateHandler>();
            Assert.IsNotNull(screen);
            Assert.IsTrue(screen.team != null && screen.team == root.GetComponent<GUITeamStateHandler>(), "the team panel beside it");
            Assert.AreEqual(data.shardTable.entries.Length, screen.baseEntries.Count);
            foreach (ShardUpgradeEntry e in screen.baseEntries)
                Assert.IsTrue(ItemCharSupporterInfo.IsSet(e.info), "shard " + e.ShardId + " shows its target");
            GUIPanel tabs = manager.FindPanel(GUIShardUpgradeStateHandler.TabPanelName);
            Assert.IsTrue(screen.listPanel != null && screen.listPanel == manager.FindPanel(GUIShardUpgradeStateHandler.ListPanelName));
            Assert.IsTrue(screen.listPanel.repeated && !screen.listPanel.scroll.vertical && screen.listPanel.scroll.stepX > 0, "a row of cards");
            foreach (string name in new[] { GUIShardUpgradeStateHandler.UnitTab, GUIShardUpgradeStateHandler.ItemTab,
                                            GUIShardUpgradeStateHandler.BackWidget, GUIShardUpgradeStateHandler.TabMarker })
                Assert.IsNotNull(manager.FindWidget(tabs, name), name);
            foreach (string name in new[] { GUIShardUpgradeStateHandler.NamePlate, GUIShardUpgradeStateHandler.Card,
                                            GUIShardUpgradeStateHandler.UpgradeButton, GUIShardUpgradeStateHandler.Counter,
                                            GUIShardUpgradeStateHandler.DetailsButton })
                Assert.IsNotNull(manager.FindWidget(screen.listPanel, name), name);
            Assert.AreEqual(2, manager.FindWidget(screen.listPanel, GUIShardUpgradeStateHandler.UpgradeButton).textures.Length,
                            "the enabled and the disabled look");

            GUIUpgradeMenuStateHandler upgrades = root.GetComponent<GUIUpgradeMenuStateHandler>();
            root.SetChild(upgrades, null);
            Assert.IsTrue(upgrades.OnWidgetClicked(manager.FindPanel(GUIUpgradeMenuStateHandler.MenuPanelName), 0,
                manager.FindWidget(manager.FindPanel(GUIUpgradeMenuStateHandler.MenuPanelName), GUIUpgradeMenuStateHandler.OtherWidgetName)));
            Assert.IsTrue(root.child == screen, "the upgrade menu's third button");
            Assert.IsTrue(tabs.visible && screen.listPanel.visible && SampleDrive.PageUp(screen.GetPageName()));
            foreach (ShardEntry e in data.shardTable.entries)
                data.AddItems(e.Shard(), 15, 0, false);
            screen.RefreshList(0, true);
            Assert.IsTrue(screen.entries.Exists(e => e.canUpgrade), "enough shards for a unit");
            for (int i = 0; i < 5; i++)
                yield return null;
            screen.RefreshList(1, true);
            Assert.IsTrue(screen.entries.Count > 0, "the item kinds with shards");
            for (int i = 0; i < 5; i++)
                yield return null;
            Assert.IsTrue(root.child == screen, "the page was drawn all along");
            Assert.AreEqual("", string.Join("\n", faults.ToArray()));
        }
        finally
        {
            if (texts != null)
                texts.Dispose();
            Application.RegisterLogCallback(null);
            added.Destroy();
        }
    }
}
