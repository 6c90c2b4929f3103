using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The shard upgrade screen over a player with shard kinds for an item, a character, a supporter,
// a second item, one of an unknown item type and a disabled one, at costs 2, 3 and 5: what each
// tab lists, the owned-copy rows, the look-up of an upgradable row, the upgrades and their order.
[TestFixture]
public class GUIShardUpgradeStateHandlerTests
{
    const int ArmorShard = 4101, MageShard = 4102, HelperShard = 4103, PotionShard = 4104, OddShard = 4105, OffShard = 4106;

    sealed class ShardRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIManagerRig Gui;
        public readonly ShardTable Table;
        public readonly GUIPanel Tabs, List;
        public readonly GUIWidget UpgradeWidget;
        public readonly Dictionary<int, ItemDataTable> Shards = new Dictionary<int, ItemDataTable>();
        // The owned records at each save.
        public readonly List<string> Saves = new List<string>();
        public GUIShardUpgradeStateHandler Screen;
        readonly int[] m_Costs = GameDataManager.ShardCostTable;
        readonly bool m_Server = GameAssets.UseServer;

        public ShardRig(bool withMenu = false)
        {
            GameDataManager.ShardCostTable = new[] { 2, 3, 5 };
            List<ItemDataTable> items = new List<ItemDataTable>(Data.Items.entries);
            int[,] kinds = { { ArmorShard, 21 }, { MageShard, 22 }, { HelperShard, 23 }, { PotionShard, 24 }, { OddShard, 99 }, { OffShard, 21 } };
            for (int k = 0; k < kinds.GetLength(0); k++)
            {
                ItemDataTable shard = Records.ItemDefinition(kinds[k, 0], ItemDataTable.FixedGradeKind, 0);
                shard.itemKind = kinds[k, 1];
                Shards[shard.id] = shard;
                items.Add(shard);
            }
            Data.Items.entries = items.ToArray();
            Data.Items.BuildIndex();
            GameDataManager m = Data.Start();
            Table = Records.Component<ShardTable>("Shards");
            Table.entries = new[] {
                Kind(ArmorShard, 4001, 0), Kind(MageShard, 0, 1002), Kind(HelperShard, 0, 3001), Kind(PotionShard, 4002, 0),
                Kind(OddShard, 4001, 0), Kind(OffShard, 4003, 0) };
            Table.entries[5].disabled = true;
            m.shardTable = Table;
            m.characters.Clear();
            m.supporters.Clear();
            m.items.Clear();
            m.teamMembers.Clear();
            string[] messages = ScreenTexts.CurrentTable().sections[16].values;
            messages[51] = "{0}|{1}";
            messages[136] = "{0}|{1}|{2}";
            messages[154] = "<{0}>";

            Tabs = GUIManagerRig.Panel(GUIShardUpgradeStateHandler.TabPanelName, 0, 0, 960, 50,
                W(GUIShardUpgradeStateHandler.UnitTab, GUIWidgetKind.RadioButton, 0, 0, 160, 44, 2),
                W(GUIShardUpgradeStateHandler.ItemTab, GUIWidgetKind.RadioButton, 171, 0, 160, 44, 2),
                W(GUIShardUpgradeStateHandler.BackWidget, GUIWidgetKind.Button, 800, 0, 120, 44, 2),
                W(GUIShardUpgradeStateHandler.TabMarker, GUIWidgetKind.Custom, 0, 44, 160, 4, 1));
            UpgradeWidget = W(GUIShardUpgradeStateHandler.UpgradeButton, GUIWidgetKind.Custom, 10, 240, 60, 48, 2);
            List = GUIManagerRig.Panel(GUIShardUpgradeStateHandler.ListPanelName, 0, 60, 150, 300,
                W(GUIShardUpgradeStateHandler.NamePlate, GUIWidgetKind.Custom, 0, 0, 140, 28, 1),
                W(GUIShardUpgradeStateHandler.Card, GUIWidgetKind.Custom, 0, 30, 140, 200, 0), UpgradeWidget,
                W(GUIShardUpgradeStateHandler.Counter, GUIWidgetKind.Custom, 80, 240, 60, 28, 0),
                W(GUIShardUpgradeStateHandler.DetailsButton, GUIWidgetKind.Custom, 80, 270, 60, 28, 2));
            List.repeated = true;
            List.scroll.locked = false;
            List.scroll.stepX = 150;
            Gui = new GUIManagerRig(new[] { Tabs, List });
            Gui.Holder.active = false;
            Gui.Holder.AddComponent<GUIPopupQueue>();
            GUIStateHandler.GetOrAddHandler<GUITeamStateHandler>(Gui.Holder);
            if (withMenu)
                Gui.Manager.rootHandler = Gui.Holder.AddComponent<GUIMenuRootStateHandler>();
            Gui.Holder.active = true;
            PlayerSaveFile.BeforeReplace = () => Saves.Add(Owned());
            // The live service saves its ownership counts itself; recorded instead, only the
            // screen's own saves are counted.
            GameService.GetInstance();
            GameDataManager.Reporter = () => Data.Reports;
        }

        static GUIWidget W(string name, GUIWidgetKind kind, float x, float y, float width, float height, int textures)
        {
            return GUIManagerRig.Widget(name, kind, x, y, width, height, textures);
        }

        static ShardEntry Kind(int shard, int item, int unit)
        {
            return new ShardEntry { shardId = shard, targetItemId = item, targetUnitId = unit };
        }

        public GameDataManager M { get { return Data.Manager; } }

        public GUIShardUpgradeStateHandler Open()
        {
            Screen = GUIStateHandler.GetOrAddHandler<GUIShardUpgradeStateHandler>(Gui.Holder);
            Screen.OnEnter(null);
            return Screen;
        }

        public void Own(int shard, int count)
        {
            M.AddItems(Shards[shard], count, 0, false);
        }

        // The rows as shard:level, an owned copy as shard*level.
        public string Rows()
        {
            List<string> parts = new List<string>();
            foreach (ShardUpgradeEntry e in Screen.entries)
                parts.Add(e.ShardId + (e.isOwnedCopy ? "*" : ":") + e.level);
            return string.Join(",", parts.ToArray());
        }

        public string Owned()
        {
            List<string> parts = new List<string>();
            foreach (InvItemData i in M.items)
                parts.Add("i" + i.record.GetId() + "g" + i.grade + "x" + i.count);
            foreach (CharAttrib c in M.characters)
                parts.Add("c" + c.record.GetId() + "r" + c.rank);
            foreach (SupporterAttrib s in M.supporters)
                parts.Add("s" + s.Definition.GetId() + "g" + s.grade);
            return string.Join(",", parts.ToArray());
        }

        public bool Click(GUIPanel panel, string widget, int row = 0)
        {
            GUIWidget target = GUIManagerRig.Widget(widget, GUIWidgetKind.Custom, 0, 0, 1, 1);
            return Screen.OnWidgetClicked(panel, row, widget == GUIShardUpgradeStateHandler.UpgradeButton ? UpgradeWidget : target);
        }

        // The queued pop-ups as tag:text, dismissed.
        public string Popups()
        {
            GUIPopupQueue queue = GUIPopupQueue.GetInstance();
            List<string> parts = new List<string>();
            foreach (PopupRequest r in queue.queue)
                parts.Add(r.tag + ":" + r.text);
            while (queue.HasPending())
                queue.RemoveByTag(null);
            return string.Join(",", parts.ToArray());
        }

        public void Dispose()
        {
            GameDataManager.ShardCostTable = m_Costs;
            GameAssets.UseServer = m_Server;
            PlayerSaveFile.BeforeReplace = null;
            Gui.Dispose();
            Texts.Dispose();
            Data.Dispose();
        }
    }

    [Test]
    public void TheItemTabListsOnlyKindsWithOwnedShards()
    {
        using (ShardRig rig = new ShardRig())
        {
            rig.Own(PotionShard, 3);
            GUIShardUpgradeStateHandler screen = rig.Open();
            Assert.AreEqual(0, screen.mode);
            Assert.AreEqual("4102:0,4103:0", rig.Rows(), "every unit kind, none with a shard");
            Assert.IsTrue(screen.entries[0].info.GetCharacter().record == rig.Data.Mage);
            Assert.IsTrue(screen.entries[1].info.GetSupporter().Definition == rig.Data.Helper);
            Assert.AreEqual(2, rig.List.scroll.itemCount);

            Assert.IsTrue(rig.Click(rig.Tabs, GUIShardUpgradeStateHandler.ItemTab));
            Assert.AreEqual(1, screen.mode);
            Assert.AreEqual("4104:0", rig.Rows(), "the armour kind has no shard yet");
            Assert.IsTrue(screen.entries[0].info.GetItem().record == rig.Data.Potion);
            rig.Own(ArmorShard, 1);
            rig.Own(OffShard, 4);
            screen.RefreshList(1, true);
            Assert.AreEqual("4101:0,4104:0", rig.Rows(), "the disabled kind stays out");
            Assert.IsTrue(rig.Click(rig.Tabs, GUIShardUpgradeStateHandler.UnitTab));
            Assert.AreEqual("4102:0,4103:0", rig.Rows());
            Assert.IsFalse(rig.Click(rig.Tabs, "Other"));
            Assert.IsFalse(rig.Click(rig.List, "Other"));
        }
    }

    [Test]
    public void AnUnknownItemTypeOrTargetLogsAndShowsInNeitherTab()
    {
        using (ShardRig rig = new ShardRig())
        {
            rig.Table.entries[2].targetUnitId = 3999;
            rig.Own(OddShard, 5);
            rig.Own(HelperShard, 5);
            GUIShardUpgradeStateHandler screen;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                screen = rig.Open();
                Assert.AreEqual(GUIShardUpgradeStateHandler.MissingTargetLog + HelperShard + "\n" + GUIShardUpgradeStateHandler.UnknownTypeLog + OddShard,
                                string.Join("\n", errors.Messages.ToArray()));
            }
            Assert.AreEqual(5, screen.baseEntries.Count, "kept, with an empty info");
            Assert.AreEqual("4102:0", rig.Rows());
            screen.RefreshList(1, true);
            Assert.AreEqual("", rig.Rows());
        }
    }

    [Test]
    public void AUnitAtTheLastGradeGetsNoOwnedCopyEntry()
    {
        using (ShardRig rig = new ShardRig())
        {
            GameDataManager m = rig.M;
            CharAttrib second = m.CreateCharacter(rig.Data.Mage, 1, 1, false);
            m.CreateCharacter(rig.Data.Mage, 2, 1, false);
            m.CreateSupporter(rig.Data.Helper, 2, false);
            SupporterAttrib first = m.CreateSupporter(rig.Data.Helper, 0, false);
            m.CreateCharacter(rig.Data.Hero, 0, 1, false);
            GUIShardUpgradeStateHandler screen = rig.Open();
            Assert.AreEqual("4102:0,4102*2,4103:0,4103*1", rig.Rows(), "equal counts and progress: the smaller cost first");
            ShardUpgradeEntry copy = screen.entries[1];
            Assert.IsTrue(copy.ownedInfo.GetCharacter() == second);
            Assert.AreEqual(1, second.rank, "the owned copy is not touched by its preview");
            Assert.AreEqual(5, copy.required);
            Assert.IsTrue(screen.entries[3].ownedInfo.GetSupporter() == first);

            rig.Own(ArmorShard, 1);
            m.AddItems(rig.Data.Armor, 1, 2, false);
            m.AddItems(rig.Data.Armor, 1, 0, false);
            InvItemData low = m.items[m.items.Count - 1];
            screen.RefreshList(1, true);
            Assert.AreEqual("4101:0,4101*1", rig.Rows(), "the larger share of the cost owned first");
            Assert.IsTrue(screen.entries[1].ownedInfo.GetItem() == low);
            Assert.AreEqual(0, low.grade);
        }
    }

    // Shard, the index found, scrolled so that it comes first; -1 leaves the list at its start.
    [Test]
    public void ShowItemEntryFindsOnlyAnUpgradableShard()
    {
        object[][] cases = {
            new object[] { 9999, -1 },
            new object[] { ArmorShard, -1 },
            new object[] { PotionShard, 2 },
        };
        using (ShardRig rig = new ShardRig())
        {
            rig.Own(PotionShard, 3);
            rig.Own(ArmorShard, 1);
            rig.M.AddItems(rig.Data.Armor, 1, 0, false);
            GUIShardUpgradeStateHandler screen = rig.Open();
            foreach (object[] c in cases)
            {
                rig.Tabs.selection = 0;
                rig.Gui.Manager.ScrollPanelBy(rig.List, -150, 0);
                Assert.AreEqual(-150, rig.List.scroll.offsetX, "scrolled away from the start");
                int idx = screen.ShowItemEntry((int)c[0]);
                Assert.AreEqual((int)c[1], idx, "shard " + c[0]);
                Assert.AreEqual("4101:0,4101*1,4104:0", rig.Rows());
                Assert.AreEqual(1, rig.Tabs.selection, "the item tab");
                Assert.AreEqual(idx == -1 ? 0 : -150 * idx, rig.List.scroll.offsetX, "shard " + c[0]);
                Assert.AreEqual(idx == -1 ? 0 : -150 * idx, rig.UpgradeWidget.rect.x - 10, "the widgets follow");
            }
        }
    }

    // Shard kind, tab, and what is owned besides the shards after the upgrade.
    [Test]
    public void AnUpgradeUsesTheRequiredShardsAndCreatesTheTarget()
    {
        object[][] cases = {
            new object[] { ArmorShard, 1, "i4001g0x1", "<1>11.0|1" },
            new object[] { MageShard, 0, "c1002r0", "<1>7.0|1" },
            new object[] { HelperShard, 0, "s3001g0", "<1>7.0|1" },
        };
        foreach (object[] c in cases)
        {
            using (ShardRig rig = new ShardRig())
            {
                int shard = (int)c[0];
                rig.Own(shard, 3);
                GUIShardUpgradeStateHandler screen = rig.Open();
                screen.RefreshList((int)c[1], true);
                int row = screen.entries.FindIndex(e => e.ShardId == shard);
                Assert.IsTrue(row >= 0 && !screen.entries[row].isOwnedCopy && screen.entries[row].canUpgrade);
                Assert.IsTrue(rig.Click(rig.List, GUIShardUpgradeStateHandler.UpgradeButton, row));
                string owned = "i" + shard + "g0x1," + c[2];
                Assert.AreEqual(owned, rig.Owned(), "shard " + shard);
                Assert.AreEqual(1, rig.Saves.Count);
                Assert.AreEqual(owned, rig.Saves[0], "saved after the change");
                Assert.AreEqual(GUIShardUpgradeStateHandler.UpgradeTag + ":" + c[3], rig.Popups());
                Assert.IsFalse(screen.entries.Find(e => e.ShardId == shard).canUpgrade, "the list follows: one shard left");
            }
        }
    }

    [Test]
    public void AnUpgradeRaisesTheOwnedCopyByOne()
    {
        using (ShardRig rig = new ShardRig())
        {
            CharAttrib mage = rig.M.CreateCharacter(rig.Data.Mage, 0, 1, false);
            InvItemData armor = InvItemData.CreateCopy(rig.Data.Armor, 1, 1);
            rig.M.AddItemInstance(armor, false);
            rig.Own(MageShard, 4);
            rig.Own(ArmorShard, 5);
            GUIShardUpgradeStateHandler screen = rig.Open();
            Assert.AreEqual("4102:0,4102*1,4103:0", rig.Rows());
            Assert.IsTrue(rig.Click(rig.List, GUIShardUpgradeStateHandler.UpgradeButton, 1));
            Assert.AreEqual(1, mage.rank);
            Assert.AreEqual(1, rig.M.characters.Count, "raised, not made");
            Assert.AreEqual(1, rig.M.CountItems(MageShard), "3 used");
            Assert.AreEqual(GUIShardUpgradeStateHandler.UpgradeTag + ":0|7.0|1", rig.Popups(), "from the owned grade to the next");
            Assert.AreEqual("4102:0,4102*2,4103:0", rig.Rows());

            screen.RefreshList(1, true);
            Assert.AreEqual("4101:0,4101*2", rig.Rows());
            Assert.IsTrue(rig.Click(rig.List, GUIShardUpgradeStateHandler.UpgradeButton, 1));
            Assert.AreEqual(2, armor.grade);
            Assert.AreEqual(0, rig.M.CountItems(ArmorShard));
            Assert.AreEqual(GUIShardUpgradeStateHandler.UpgradeTag + ":1|11.0|2", rig.Popups());
            Assert.AreEqual(2, rig.Saves.Count);
            Assert.AreEqual("", rig.Rows(), "no shard left, the item tab is empty");
        }
    }

    [Test]
    public void TooFewShardsOrServerModeChangeNothing()
    {
        using (ShardRig rig = new ShardRig())
        {
            rig.Own(MageShard, 1);
            GUIShardUpgradeStateHandler screen = rig.Open();
            Assert.IsFalse(screen.entries[0].canUpgrade);
            Assert.IsTrue(rig.Click(rig.List, GUIShardUpgradeStateHandler.UpgradeButton));
            Assert.AreEqual("i4102g0x1", rig.Owned(), "one of two");
            GameAssets.UseServer = true;
            rig.Own(MageShard, 1);
            screen.RefreshList(0, true);
            Assert.IsTrue(screen.entries[0].canUpgrade);
            screen.Upgrade(screen.entries[0]);
            Assert.AreEqual("i4102g0x2", rig.Owned(), "the server's to change");
            Assert.AreEqual(0, rig.Saves.Count);
            Assert.AreEqual("", rig.Popups());
        }
    }

    [Test]
    public void AnUngrantableTargetUsesNoShards()
    {
        using (ShardRig rig = new ShardRig())
        {
            rig.Own(MageShard, 2);
            Assert.IsTrue(rig.Open().entries[0].canUpgrade);
            rig.Data.Characters.entries = new[] { rig.Data.Hero };
            rig.Data.Characters.BuildIndex();
            using (LogCapture warnings = new LogCapture(LogType.Warning))
            {
                Assert.IsTrue(rig.Click(rig.List, GUIShardUpgradeStateHandler.UpgradeButton));
                Assert.AreEqual(1, warnings.Messages.Count);
            }
            Assert.AreEqual("i4102g0x2", rig.Owned());
            Assert.AreEqual(0, rig.Saves.Count);
            Assert.AreEqual("", rig.Popups());
        }
    }

    static ShardUpgradeEntry Entry(int count, int owned, int required)
    {
        ShardUpgradeEntry e = new ShardUpgradeEntry { ownedShards = owned, required = required, info = new ItemCharSupporterInfo() };
        CharAttrib c = new CharAttrib();
        c.level = count;
        e.info.InitWithCharacter(c);
        return e;
    }

    // x as count:owned:required, y alike, and the sign of Compare(x, y).
    [Test]
    public void TheComparerOrdersByCountThenProgressThenCost()
    {
        object[][] cases = {
            new object[] { "3:0:2", "1:5:2", -1 },
            new object[] { "1:9:2", "3:0:2", 1 },
            new object[] { "1:1:2", "1:3:4", 1 },
            new object[] { "1:1:3", "1:1:4", -1 },
            new object[] { "1:1:3", "1:2:6", -1 },
            new object[] { "1:2:4", "1:1:2", 1 },
            new object[] { "2:1:2", "2:1:2", 0 },
        };
        ShardUpgradeEntryComparer order = new ShardUpgradeEntryComparer();
        foreach (object[] c in cases)
        {
            ShardUpgradeEntry[] pair = new ShardUpgradeEntry[2];
            for (int k = 0; k < 2; k++)
            {
                string[] v = ((string)c[k]).Split(':');
                pair[k] = Entry(int.Parse(v[0]), int.Parse(v[1]), int.Parse(v[2]));
            }
            Assert.AreEqual((int)c[2], Math.Sign(order.Compare(pair[0], pair[1])), c[0] + " vs " + c[1]);
            Assert.AreEqual(-(int)c[2], Math.Sign(order.Compare(pair[1], pair[0])), c[1] + " vs " + c[0]);
        }
    }

    [Test]
    public void TheHighestOwnedItemLevelStaysAtOrBelowTheLimit()
    {
        using (ShardRig rig = new ShardRig())
        {
            GUIShardUpgradeStateHandler screen = rig.Open();
            Assert.AreEqual(-1, screen.HighestOwnedItemLevel(rig.Data.Armor, 5));
            foreach (int grade in new[] { 1, 4, 2 })
                rig.M.AddItems(rig.Data.Armor, 1, grade, false);
            rig.M.AddItems(rig.Data.Charm, 1, 3, false);
            Assert.AreEqual(4, screen.HighestOwnedItemLevel(rig.Data.Armor, 5));
            Assert.AreEqual(2, screen.HighestOwnedItemLevel(rig.Data.Armor, 3));
            Assert.AreEqual(-1, screen.HighestOwnedItemLevel(rig.Data.Armor, 0));
            Assert.AreEqual(-1, screen.HighestOwnedItemLevel(null, 5));
        }
    }

    [Test]
    public void TheBackWidgetOpensTheMenusStartScreen()
    {
        using (ShardRig rig = new ShardRig(true))
        {
            GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
            menu.firstScreen = GUIStateHandler.GetOrAddHandler<GUIBlankStateHandler>(rig.Gui.Holder);
            menu.SetChild(rig.Open(), null);
            Assert.IsTrue(rig.Click(rig.Tabs, GUIShardUpgradeStateHandler.BackWidget));
            Assert.IsTrue(menu.child == menu.firstScreen);
        }
    }

    static string Rgb(Color c)
    {
        return (c.r > 0.5f ? "1" : "0") + (c.g > 0.5f ? "1" : "0") + (c.b > 0.5f ? "1" : "0");
    }

    static Texture2D Filled(Color c)
    {
        return GUIDrawUtilCaptureTests.Filled(4, 4, c);
    }

    // In real GUI passes: an upgradable row's button shows its first picture and takes a click,
    // a row short of shards the second picture; the tab marker stands under the current tab.
    [Test]
    public IEnumerator TheUpgradeButtonLooksAndAnswersByItsRow()
    {
        using (ShardRig rig = new ShardRig(true))
        {
            rig.UpgradeWidget.textures = new[] { Filled(Color.green), Filled(Color.red) };
            GUIWidget marker = rig.Tabs.widgets[3];
            marker.textures = new[] { Filled(Color.blue) };
            rig.Own(MageShard, 3);
            foreach (object step in rig.Gui.Run())
                yield return step;
            GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
            GUIShardUpgradeStateHandler screen = rig.Open();
            menu.SetChild(screen, null);
            Assert.AreEqual("4102:0,4103:0", rig.Rows());
            Texture2D black = Filled(Color.black);
            GUIPassProbe probe = rig.Gui.Holder.AddComponent<GUIPassProbe>();
            Texture2D frame = null;
            int h = 0;
            probe.Add(() =>
            {
                h = Screen.height;
                GUI.DrawTexture(new Rect(0, 0, Screen.width, h), black);
                screen.OnDrawElement(rig.List, 0, rig.UpgradeWidget);
                screen.OnDrawElement(rig.List, 1, rig.UpgradeWidget);
                screen.OnDrawElement(rig.Tabs, 0, marker);
                frame = new Texture2D(Screen.width, h);
                frame.ReadPixels(new Rect(0, 0, Screen.width, h), 0, 0);
            });
            for (int i = 0; i < 20 && !probe.Idle; ++i)
                yield return null;
            Assert.IsTrue(probe.Idle, "a GUI pass ran");
            // Drawn without the panel's group: row 0's button at (10, 240), row 1's 150 to the right.
            Assert.AreEqual("010", Rgb(frame.GetPixel(40, h - 1 - 264)), "upgradable");
            Assert.AreEqual("100", Rgb(frame.GetPixel(190, h - 1 - 264)), "short of shards");
            Assert.AreEqual("001", Rgb(frame.GetPixel(80, h - 1 - 46)), "the marker under the first tab");
            Assert.AreEqual("000", Rgb(frame.GetPixel(251, h - 1 - 46)));

            // The list panel at (0, 60): row 0's button centre at (40, 324).
            rig.Gui.Driver.Click(40, 324);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("i4102g0x1,c1002r0", rig.Owned(), "the click went through");
            Assert.AreEqual(GUIShardUpgradeStateHandler.UpgradeTag + ":<1>7.0|1", rig.Popups());
            Assert.IsFalse(screen.entries[0].canUpgrade);
            Assert.IsFalse(rig.Gui.Manager.modal, "the message is gone");
            rig.Gui.Driver.Click(40, 324);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("i4102g0x1,c1002r0", rig.Owned(), "a disabled button takes no click");
            Assert.AreEqual(1, rig.Saves.Count);

            rig.Gui.Driver.Click(171 + 80, 22);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual(1, screen.mode, "the item tab through the manager");
        }
    }
}
