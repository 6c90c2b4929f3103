using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIUpgradeStateHandlerTests
{
    sealed class UpgradeRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly RecordingUpgradeScreen Screen;
        public readonly GUIPopupQueue Popups;
        public readonly GUIOverlay Shortfall;
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly ItemDataTable Rune;
        public int Saves;
        readonly Func<int> savedRoll = GUIUpgradeStateHandler.Roll;
        readonly bool savedServer = GameAssets.UseServer;

        public UpgradeRig()
        {
            Rune = Data.Potion;
            Data.Start();
            Data.Manager.currency1 = 100000;
            Data.Manager.currency2 = 100;
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            Shortfall = new GUIOverlay { name = GUIManager.ShortfallOverlayName };
            Gui = new GUIManagerRig(new[] {
                GUIManagerRig.Panel(GUIUpgradeStateHandler.CardPanelName, 0, 0, 300, 420,
                    GUIManagerRig.Widget("Card", GUIWidgetKind.Custom, 0, 0, 288, 407, 0)),
                GUIManagerRig.Panel(GUIUpgradeStateHandler.CardPanelBName, 300, 0, 300, 420,
                    GUIManagerRig.Widget("Card", GUIWidgetKind.Custom, 0, 0, 288, 407, 0)),
                GUIManagerRig.Panel(GUIUpgradeStateHandler.UpgradePanelName, 600, 0, 360, 640,
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.Cost1WidgetName, GUIWidgetKind.Custom, 0, 0, 100, 30, 0),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.Cost2WidgetName, GUIWidgetKind.Custom, 0, 40, 100, 30, 0),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.StatAWidgetName, GUIWidgetKind.Custom, 0, 80, 100, 30, 0)),
                GUIManagerRig.Panel(GUIUpgradeStateHandler.EffectPanelName, 0, 0, 960, 640),
                GUIManagerRig.Panel(GUIUpgradeStateHandler.SlotPanelName, 600, 0, 360, 640,
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.RowTab1WidgetName, GUIWidgetKind.RadioButton, 0, 0, 60, 30),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.RowTab2WidgetName, GUIWidgetKind.RadioButton, 60, 0, 60, 30),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.RowTab3WidgetName, GUIWidgetKind.RadioButton, 120, 0, 60, 30),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.OpenWidgetName, GUIWidgetKind.Button, 0, 300, 100, 40),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.InsertWidgetName, GUIWidgetKind.Button, 0, 300, 100, 40),
                    GUIManagerRig.Widget(GUIUpgradeStateHandler.RemoveWidgetName, GUIWidgetKind.Button, 0, 300, 100, 40)),
            }, null, new[] { Shortfall });
            Shortfall.content = Gui.Set(new GUIPanel(), new GUIPanel(), new GUIPanel());
            Popups = Gui.Holder.AddComponent<GUIPopupQueue>();
            Screen = GUIStateHandler.GetOrAddHandler<RecordingUpgradeScreen>(Gui.Holder);
            GUIUpgradeStateHandler.Roll = () => { throw new InvalidOperationException("no roll expected"); };
            GameAssets.UseServer = false;
        }

        public GUIPanel Panel(string name) { return Gui.Manager.FindPanel(name); }
        public GUIWidget Widget(string panel, string name) { return Gui.Manager.FindWidget(Panel(panel), name); }

        public ItemCharSupporterInfo Enter(ItemCharSupporterInfo entry, string pageKey)
        {
            Screen.OnEnter(new UpgradeEntryParam { pageKey = pageKey, entry = entry });
            return entry;
        }

        public ItemCharSupporterInfo Item(ItemDataTable definition, int level, int slots)
        {
            InvItemData item = InvItemData.CreateCopy(definition, 1, 0);
            item.level = level;
            item.uid = "item-" + definition.GetId() + "-" + level;
            if (slots >= 0)
                item.slots = new ItemDataTable[slots];
            Data.Manager.items.Add(item);
            ItemCharSupporterInfo e = new ItemCharSupporterInfo();
            e.InitWithItem(item);
            return e;
        }

        public ItemCharSupporterInfo Character(int level)
        {
            CharAttrib c = CharAttrib.CreateSnapshot(Data.Hero, 0);
            c.level = level;
            c.uid = "hero";
            Data.Manager.characters.Add(c);
            ItemCharSupporterInfo e = new ItemCharSupporterInfo();
            e.InitWithCharacter(c);
            return e;
        }

        public IEnumerable Run(GUIPassProbe probe)
        {
            for (int frames = 0; frames < 30 && !probe.Idle; ++frames)
                yield return null;
            Assert.IsTrue(probe.Idle, "GUI passes ran");
        }

        public string LastPopupText()
        {
            return Popups.queue.Count > 0 ? Popups.queue[Popups.queue.Count - 1].text : null;
        }

        public void Dispose()
        {
            GUIUpgradeStateHandler.Roll = savedRoll;
            GameAssets.UseServer = savedServer;
            Texts.Dispose();
            Gui.Dispose();
            Data.Dispose();
        }
    }

    static string T(int section, int index)
    {
        return ScreenTextTable.Text(section, index);
    }

    // The second currency is charged from level 6 on; the label shows the very price charged.
    [Test]
    public void CostsFollowTheLevelAndTheLabelsShowWhatIsCharged()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            GUIWidget cost2 = rig.Widget(GUIUpgradeStateHandler.UpgradePanelName, GUIUpgradeStateHandler.Cost2WidgetName);
            // (character level, second cost)
            int[][] cases = { new[] { 5, 0 }, new[] { 6, 2 }, new[] { 7, 4 }, new[] { 10, 10 } };
            foreach (int[] c in cases)
            {
                rig.Data.Manager.characters.Clear();
                rig.Enter(rig.Character(c[0]), GUIUpgradeStateHandler.UpgradePageKey);
                rig.Screen.Labels.Clear();
                Assert.IsTrue(rig.Screen.OnDrawElement(rig.Panel(GUIUpgradeStateHandler.UpgradePanelName), 0, cost2));
                Assert.AreEqual(c[1].ToString(), rig.Screen.Labels[0], "label at level " + c[0]);
                int before1 = rig.Data.Manager.currency1, before2 = rig.Data.Manager.currency2;
                rig.Screen.Upgrade();
                Assert.AreEqual(before2 - c[1], rig.Data.Manager.currency2, "charged at level " + c[0]);
                Assert.AreEqual(before1 - CharAttrib.levelExp[c[0]], rig.Data.Manager.currency1, "first cost at level " + c[0]);
            }
            // An item at stored level 5 is shown as level 6 and pays from the sixth entry.
            rig.Enter(rig.Item(rig.Data.Armor, 5, -1), GUIUpgradeStateHandler.UpgradePageKey);
            Assert.AreEqual(ItemDataTable.ExperienceTable[5].ToString(), rig.Screen.cost1Text);
            Assert.AreEqual("2", rig.Screen.cost2Text);
        }
    }

    [Test]
    public void AnOfflineUpgradeSpendsRaisesOneLevelReportsAndSavesOnce()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            ItemDataTable blade = Records.ItemDefinition(4020, 1, 1, Records.Bonus(6, 10), Records.Bonus(42, 2), Records.Bonus(43, 5));
            ItemCharSupporterInfo sword = rig.Enter(rig.Item(blade, 6, -1), GUIUpgradeStateHandler.UpgradePageKey);
            int[] now = new int[44], next = new int[44];
            sword.item.ComputeStats(now, true);
            sword.item.level = 7;
            sword.item.ComputeStats(next, true);
            sword.item.level = 6;
            Assert.IsTrue(next[42] > now[42], "a weapon's range grows with its level");
            rig.Screen.OnDrawElement(rig.Panel(GUIUpgradeStateHandler.UpgradePanelName), 0,
                rig.Widget(GUIUpgradeStateHandler.UpgradePanelName, GUIUpgradeStateHandler.StatAWidgetName));
            Assert.AreEqual((now[6] + now[42]) + "|" + (next[6] + next[42]), string.Join("|", rig.Screen.Digits.ToArray()), "now and after the upgrade");
            int cost1 = ItemDataTable.ExperienceTable[6];
            rig.Screen.Upgrade();
            Assert.AreEqual(7, sword.item.level);
            Assert.AreEqual(100000 - cost1, rig.Data.Manager.currency1);
            Assert.AreEqual(100 - 4, rig.Data.Manager.currency2);
            Assert.AreEqual(1, rig.Saves, "saved once");
            Assert.AreEqual("Equipment 8 0", string.Join("|", rig.Data.Reports.Calls.ToArray()));
            Assert.IsTrue(Time.realtimeSinceStartup - rig.Screen.effectStart < 1f, "the effect starts");
            Assert.AreEqual(ItemDataTable.ExperienceTable[7].ToString(), rig.Screen.cost1Text, "the next price");

            rig.Data.Reports.Calls.Clear();
            ItemCharSupporterInfo hero = rig.Enter(rig.Character(3), GUIUpgradeStateHandler.UpgradePageKey);
            rig.Screen.Upgrade();
            Assert.AreEqual(4, hero.character.level);
            Assert.AreEqual(2, rig.Saves);
            Assert.AreEqual("CharLevel 4 0", string.Join("|", rig.Data.Reports.Calls.ToArray()));
        }
    }

    // A type-3 item has no count of its own: it is priced by its level and upgrades.
    [Test]
    public void ABonusItemUpgradesAndTheTablesEndRefuses()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            ItemDataTable bonus = Records.ItemDefinition(4010, ItemDataTable.FixedGradeKind, 0);
            ItemCharSupporterInfo charm = rig.Enter(rig.Item(bonus, 0, -1), GUIUpgradeStateHandler.UpgradePageKey);
            Assert.IsTrue(GUIUpgradeStateHandler.CanUpgrade(charm));
            rig.Screen.Upgrade();
            Assert.AreEqual(1, charm.item.level);
            Assert.AreEqual(100000 - ItemDataTable.ExperienceTable[0], rig.Data.Manager.currency1);

            int last = ItemDataTable.ExperienceTable.Length - 1;
            ItemCharSupporterInfo top = rig.Enter(rig.Item(rig.Data.Armor, last, -1), GUIUpgradeStateHandler.UpgradePageKey);
            Assert.IsFalse(GUIUpgradeStateHandler.CanUpgrade(top));
            Assert.IsTrue(GUIUpgradeStateHandler.CanUpgrade(rig.Item(rig.Data.Armor, last - 1, -1)));
            Assert.AreEqual(GUIUpgradeStateHandler.Placeholder, rig.Screen.cost1Text);
            int saves = rig.Saves, money = rig.Data.Manager.currency1;
            rig.Screen.Upgrade();
            Assert.AreEqual(last, top.item.level);
            Assert.AreEqual(money, rig.Data.Manager.currency1);
            Assert.AreEqual(saves, rig.Saves);
            Assert.AreEqual(T(16, 71), rig.LastPopupText(), "the maximum toast");

            Assert.IsFalse(GUIUpgradeStateHandler.CanUpgrade(rig.Character(CharAttrib.levelExp.Length - 1)));
            ItemCharSupporterInfo helper = new ItemCharSupporterInfo();
            helper.InitWithSupporter(SupporterAttrib.CreateSnapshot(rig.Data.Helper, 0));
            Assert.IsFalse(GUIUpgradeStateHandler.CanUpgrade(helper) || GUIUpgradeStateHandler.CanUpgrade(null));
        }
    }

    [Test]
    public void AShortageOpensItsOverlayAndSpendsNothing()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            rig.Data.Manager.currency2 = 1;
            ItemCharSupporterInfo hero = rig.Enter(rig.Character(8), GUIUpgradeStateHandler.UpgradePageKey);
            rig.Screen.Upgrade();
            Assert.AreEqual(8, hero.character.level);
            Assert.AreEqual(100000, rig.Data.Manager.currency1);
            Assert.IsTrue(rig.Shortfall.active && rig.Shortfall.content.panels[1].visible, "the second currency's overlay");
            Assert.AreEqual(0, rig.Saves);
        }
    }

    // Rows whose tab is disabled fall back to the first row; only the next slot in order opens.
    [Test]
    public void OnlyTheNextSlotOpensAndAChanceIsMetAtItsRoll()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            ItemCharSupporterInfo sword = rig.Enter(rig.Item(rig.Data.Armor, 0, 0), GUIUpgradeStateHandler.SlotPageKey);
            GUIWidget open = rig.Widget(GUIUpgradeStateHandler.SlotPanelName, GUIUpgradeStateHandler.OpenWidgetName);
            GUIWidget tab2 = rig.Widget(GUIUpgradeStateHandler.SlotPanelName, GUIUpgradeStateHandler.RowTab2WidgetName);
            Assert.IsTrue(rig.Panel(GUIUpgradeStateHandler.SlotPanelName).visible && !rig.Panel(GUIUpgradeStateHandler.UpgradePanelName).visible);
            rig.Screen.SelectRow(1);
            Assert.AreEqual(0, rig.Screen.selectedRow, "row 2 has no tab yet");
            Assert.IsTrue(tab2.locked && open.visible);

            GUIUpgradeStateHandler.Roll = () => 100;
            rig.Screen.OpenSlot();
            Assert.AreEqual(1, sword.item.GetSlotCount(), "a chance of 100 meets a roll of 100");
            Assert.AreEqual(100000 - GUIUpgradeStateHandler.slotTable[1], rig.Data.Manager.currency1);
            Assert.AreEqual(T(16, 91), rig.LastPopupText());
            Assert.IsFalse(tab2.locked, "row 2 exists now");

            sword.item.slots = new ItemDataTable[2];
            rig.Screen.SelectRow(2);
            Assert.AreEqual(2, rig.Screen.selectedRow);
            int chance = GUIUpgradeStateHandler.slotTable[9 * 2 + 2], price = GUIUpgradeStateHandler.slotTable[9 * 2 + 1];
            GUIUpgradeStateHandler.Roll = () => chance + 1;
            rig.Screen.OpenSlot();
            Assert.AreEqual(2, sword.item.GetSlotCount(), "missed");
            Assert.AreEqual(100 - price, rig.Data.Manager.currency2, "a miss still costs");
            Assert.AreEqual(T(16, 90), rig.LastPopupText());
            GUIUpgradeStateHandler.Roll = () => chance;
            rig.Screen.OpenSlot();
            Assert.AreEqual(3, sword.item.GetSlotCount());
            Assert.AreEqual(3, rig.Saves);

            int money = rig.Data.Manager.currency1;
            rig.Screen.OpenSlot();
            Assert.AreEqual(3, sword.item.GetSlotCount(), "three at most");
            Assert.AreEqual(money, rig.Data.Manager.currency1);

            // A row past the next slot in order opens nothing.
            ItemCharSupporterInfo other = rig.Enter(rig.Item(rig.Data.Charm, 0, 1), GUIUpgradeStateHandler.SlotPageKey);
            rig.Screen.selectedRow = 2;
            rig.Screen.OpenSlot();
            Assert.AreEqual(1, other.item.GetSlotCount());
        }
    }

    [Test]
    public void AFailedInsertSpendsAndKeepsTheItemASuccessFillsTheSlot()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            InvItemData runes = InvItemData.CreateCopy(rig.Rune, 2, 0);
            rig.Data.Manager.items.Add(runes);
            ItemCharSupporterInfo chosen = new ItemCharSupporterInfo();
            chosen.InitWithItem(runes);
            ItemCharSupporterInfo sword = rig.Item(rig.Data.Armor, 0, 1);

            rig.Enter(sword, GUIUpgradeStateHandler.SlotPageKey);
            rig.Screen.InsertIntoSlot();
            Assert.AreEqual(T(16, 88), rig.LastPopupText(), "nothing chosen");
            Assert.AreEqual(0, rig.Saves);

            rig.Screen.OnEnter(new UpgradeEntryParam { pageKey = GUIUpgradeStateHandler.SlotPageKey, entry = sword, chosen = chosen });
            Assert.IsTrue(rig.Screen.insertItem == runes);
            Assert.IsTrue(rig.Widget(GUIUpgradeStateHandler.SlotPanelName, GUIUpgradeStateHandler.InsertWidgetName).visible);
            int chance = GUIUpgradeStateHandler.slotTable[5], price = GUIUpgradeStateHandler.slotTable[4];
            GUIUpgradeStateHandler.Roll = () => chance + 1;
            rig.Screen.InsertIntoSlot();
            Assert.AreEqual(100000 - price, rig.Data.Manager.currency1);
            Assert.AreEqual(2, runes.count, "kept");
            Assert.IsFalse(DataTableBase.IsPresent(sword.item.slots[0]));
            Assert.AreEqual(1, rig.Saves);

            GUIUpgradeStateHandler.Roll = () => chance;
            rig.Screen.InsertIntoSlot();
            Assert.IsTrue(sword.item.slots[0] == rig.Rune);
            Assert.AreEqual(1, runes.count, "one consumed");
            Assert.AreEqual("SlotsFilled 1 0", string.Join("|", rig.Data.Reports.Calls.ToArray()));
            Assert.IsTrue(rig.Widget(GUIUpgradeStateHandler.SlotPanelName, GUIUpgradeStateHandler.RemoveWidgetName).visible);

            int money = rig.Data.Manager.currency1;
            rig.Screen.InsertIntoSlot();
            Assert.AreEqual(1, runes.count, "a filled slot takes nothing more");
            Assert.AreEqual(money, rig.Data.Manager.currency1);
        }
    }

    [Test]
    public void RemovingAsksThenEmptiesTheSlotReturnsTheItemAndSaves()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            ItemCharSupporterInfo sword = rig.Item(rig.Data.Armor, 0, 2);
            sword.item.slots[0] = rig.Rune;
            rig.Enter(sword, GUIUpgradeStateHandler.SlotPageKey);
            rig.Screen.SelectRow(0);
            rig.Screen.AskRemoveFromSlot();
            PopupRequest ask = rig.Popups.queue[rig.Popups.queue.Count - 1];
            Assert.AreEqual(GUIUpgradeStateHandler.ConfirmTag, ask.tag);
            Assert.AreEqual(T(16, 89), ask.text);
            Assert.IsTrue(ask.listener == (IPopupListener)rig.Screen && ask.firstButton == 1 && ask.secondButton == 2);

            Assert.IsTrue(rig.Screen.OnPopupButton(GUIUpgradeStateHandler.ConfirmTag, 2));
            Assert.IsTrue(sword.item.slots[0] == rig.Rune, "the second answer keeps it");
            Assert.AreEqual(0, rig.Saves);

            int held = rig.Data.Manager.CountItems(rig.Rune.GetId());
            Assert.IsTrue(rig.Screen.OnPopupButton(GUIUpgradeStateHandler.ConfirmTag, 1));
            Assert.IsFalse(DataTableBase.IsPresent(sword.item.slots[0]));
            Assert.AreEqual(2, sword.item.GetSlotCount(), "the slot stays open");
            Assert.AreEqual(held + 1, rig.Data.Manager.CountItems(rig.Rune.GetId()), "back in the inventory");
            Assert.AreEqual(100 - GUIUpgradeStateHandler.slotTable[7], rig.Data.Manager.currency2);
            Assert.AreEqual(1, rig.Saves);
            Assert.AreEqual(T(16, 91), rig.LastPopupText());

            rig.Screen.AskRemoveFromSlot();
            Assert.AreEqual(T(16, 91), rig.LastPopupText(), "an empty slot asks nothing");
        }
    }

    // Online the actions become requests and the mediator's results reach the entered screen only.
    [Test]
    public void OnlineActionsGoToTheMediatorAndItsResultsComeBack()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            GameObject holder = GameMediator.Instance == null ? new GameObject("Mediator") : null;
            GameMediator mediator = holder != null ? holder.AddComponent<GameMediator>() : GameMediator.Instance;
            try
            {
                GameAssets.UseServer = true;
                ItemCharSupporterInfo sword = rig.Enter(rig.Item(rig.Data.Armor, 6, 0), GUIUpgradeStateHandler.UpgradePageKey);
                mediator.requestQueue.Clear();
                rig.Screen.Upgrade();
                EnhanceUnitCommand up = mediator.requestQueue[0] as EnhanceUnitCommand;
                Assert.IsTrue(up != null && up.targetKind == 1 && up.targetId == sword.item.uid && up.action == 0 && up.option == 0 && up.passedOn == 0);
                Assert.AreEqual(ItemDataTable.ExperienceTable[6], up.cost1);
                Assert.AreEqual(4, up.cost2);
                Assert.AreEqual(6, sword.item.level, "the server decides");
                Assert.AreEqual(100000, rig.Data.Manager.currency1);

                rig.Screen.SetPage(1);
                rig.Screen.OpenSlot();
                EquipUnitItemCommand slot = mediator.requestQueue[1] as EquipUnitItemCommand;
                Assert.IsTrue(slot != null && slot.action == 0 && slot.socketIndex == 0 && slot.itemId == sword.item.uid && slot.gemId == GUIUpgradeStateHandler.Placeholder);
                Assert.AreEqual(GUIUpgradeStateHandler.slotTable[1], slot.cost1);
                Assert.AreEqual(0, slot.cost2);
                Assert.AreEqual(0, sword.item.GetSlotCount());

                MethodInfo relay20 = typeof(GameMediator).GetMethod("RaiseRelay20", BindingFlags.Instance | BindingFlags.NonPublic);
                MethodInfo relay18 = typeof(GameMediator).GetMethod("RaiseRelay18", BindingFlags.Instance | BindingFlags.NonPublic);
                relay20.Invoke(mediator, new object[] { true, 0, 1 });
                Assert.AreEqual(T(16, 91), rig.LastPopupText());
                relay18.Invoke(mediator, new object[] { false, 0, 0 });
                Assert.AreEqual(T(16, 132), rig.LastPopupText(), "a failed reply");
                rig.Screen.OnLeave();
                int count = rig.Popups.queue.Count;
                relay18.Invoke(mediator, new object[] { false, 0, 0 });
                Assert.AreEqual(count, rig.Popups.queue.Count, "not after leaving");
                Assert.IsTrue(rig.Screen.sound == null);
            }
            finally
            {
                mediator.requestQueue.Clear();
                if (holder != null)
                    VornaEngine.Object.DestroyImmediate(holder);
            }
        }
    }

    // The slot page's info follows the selected row: removal, insertion or opening with the row's
    // price, currency and chance or value; the stars count the content's level.
    [Test]
    public IEnumerator TheSlotInfoFollowsTheSelectedRow()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            TextSection[] sections = GameRoot.GetInstance(null).GetCurrentTable().sections;
            sections[15].values[42] = "{0}/{1}/{2}";
            sections[15].values[41] = "v{0}";
            sections[11].values[7] = "Ruby";
            rig.Rune.nameIndex = 7;
            rig.Rune.copiedValue = 2;
            ItemCharSupporterInfo sword = rig.Item(rig.Data.Armor, 0, 2);
            sword.item.slots[0] = rig.Rune;
            rig.Enter(sword, GUIUpgradeStateHandler.SlotPageKey);
            GUIPanel slots = rig.Panel(GUIUpgradeStateHandler.SlotPanelName);
            GUIWidget info = new GUIWidget { name = GUIUpgradeStateHandler.InfoWidgetName, rect = new Rect(10, 180, 280, 60), textures = new Texture2D[3] };
            GUIWidget stars = new GUIWidget { name = GUIUpgradeStateHandler.StarsWidgetName, rect = new Rect(190, 20, 18, 18),
                                              textures = new[] { GUIManagerRig.Picture(2, 2), GUIManagerRig.Picture(2, 2) } };
            List<string> shown = new List<string>();
            GUIPassProbe probe = rig.Gui.Holder.AddComponent<GUIPassProbe>();
            int[] table = GUIUpgradeStateHandler.slotTable;
            for (int row = 0; row < 3; ++row)
            {
                int r = row;
                probe.Add(() =>
                {
                    rig.Screen.SelectRow(r);
                    rig.Screen.Labels.Clear();
                    Assert.IsTrue(rig.Screen.OnDrawElement(slots, 0, info));
                    Assert.IsTrue(rig.Screen.OnDrawElement(slots, 0, stars));
                    shown.Add(string.Join("|", rig.Screen.Labels.ToArray()));
                });
            }
            foreach (object step in rig.Run(probe))
                yield return step;
            Assert.AreEqual(3, shown.Count);
            string removal = T(15, 44) + "/" + table[7] + "/" + T(0, 9) + "\nv" + table[8] + "|Ruby|";
            Assert.IsTrue(shown[0].StartsWith(removal), "a filled row: removal, " + shown[0]);
            Assert.AreEqual(T(15, 39) + "/" + table[13] + "/" + T(0, 8) + "\nv" + table[14] + "|" + T(15, 46), shown[1], "an empty row: insertion");
            Assert.AreEqual(T(15, 43) + "/" + table[19] + "/" + T(0, 9) + "\nv" + table[20], shown[2], "a closed row: opening");
        }
    }

    // The card groups draw the entry through the card renderer: the plain group its front.
    [Test]
    public void TheCardGroupsDrawTheEntry()
    {
        using (UpgradeRig rig = new UpgradeRig())
        {
            RecordingCardRenderer cards = rig.Gui.Holder.AddComponent<RecordingCardRenderer>();
            cards.itemFrames = new CardFrameSet();
            cards.itemFrames.front = new Texture2D(4, 4);
            cards.itemFrames.back = new Texture2D(4, 4);
            cards.layout = new CardLayout();
            rig.Screen.cardRenderer = cards;
            rig.Enter(rig.Item(rig.Data.Armor, 0, -1), GUIUpgradeStateHandler.UpgradePageKey);
            GUIPanel plain = rig.Panel(GUIUpgradeStateHandler.CardPanelBName), detail = rig.Panel(GUIUpgradeStateHandler.CardPanelName);
            Assert.IsTrue(rig.Screen.OnDrawElement(plain, 0, plain.widgets[0]));
            Assert.IsTrue(cards.With(cards.itemFrames.front).Count > 0 && cards.With(cards.itemFrames.back).Count == 0);
            Assert.IsTrue(rig.Screen.OnDrawElement(detail, 0, detail.widgets[0]));
            Assert.IsTrue(cards.With(cards.itemFrames.back).Count > 0);
            Assert.IsFalse(rig.Screen.OnDrawElement(rig.Panel(GUIUpgradeStateHandler.SlotPanelName), 0, new GUIWidget { name = "Unknown" }));
        }
    }
}
