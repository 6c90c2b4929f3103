using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using VornaEngine;
using VornaTest;

// The inventory screen over a real player state and save folder: tabs, filters, sorting and the
// slot actions, with the menu root taking the screen back to a stand-in formation screen.
[TestFixture]
public class GUIInventoryStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly GameObject Screens = new GameObject("Menu");
        public readonly GUIMenuRootStateHandler Menu;
        public readonly GUIInventoryStateHandler Inventory;
        public readonly RecordingScreen Formation;
        public readonly GUIPopupQueue Popups;
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public int Saves;
        readonly bool savedServer = GameAssets.UseServer;
        readonly Func<GameObject, GUIStateHandler> savedFormation = GUIInventoryStateHandler.FindFormation;

        // Without the menu root, frames may pass: its start-up would take the scene elsewhere.
        public Rig(bool withMenu = true)
        {
            Data.Hero.value4 = 10;
            Data.Mage.value4 = 11;
            Data.Helper.value4 = 12;
            Data.Start();
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            GameAssets.UseServer = false;
            List<GUIWidget> tabs = new List<GUIWidget>();
            foreach (string t in GUIInventoryStateHandler.TabWidgetNames)
                tabs.Add(GUIManagerRig.Widget(t, GUIWidgetKind.RadioButton, 0, 0, 80, 40));
            tabs.Add(GUIManagerRig.Widget(GUIInventoryStateHandler.SortWidgetName, GUIWidgetKind.Button, 500, 0, 80, 40));
            GUIPanel list = GUIManagerRig.Panel(GUIInventoryStateHandler.ListPanelName, 0, 100, 960, 200,
                GUIManagerRig.Widget(GUIInventoryStateHandler.FrameWidgetName, GUIWidgetKind.Custom, 0, 0, 450, 90),
                GUIManagerRig.Widget(GUIInventoryStateHandler.AssignWidgetName, GUIWidgetKind.Custom, 300, 10, 60, 30),
                GUIManagerRig.Widget(GUIInventoryStateHandler.DiscardWidgetName, GUIWidgetKind.Custom, 380, 10, 60, 30));
            list.repeated = true;
            list.scroll.vertical = true;
            list.scroll.stepY = 100;
            Gui = new GUIManagerRig(new[] { GUIManagerRig.Panel(GUIInventoryStateHandler.TabPanelName, 0, 0, 960, 100, tabs.ToArray()), list });
            Popups = Gui.Holder.AddComponent<GUIPopupQueue>();
            if (withMenu)
            {
                Screens.active = false;
                Menu = Screens.AddComponent<GUIMenuRootStateHandler>();
                Menu.cardRenderer = Screens.AddComponent<GUICardRenderer>();
                Screens.active = true;
            }
            Inventory = GUIStateHandler.GetOrAddHandler<GUIInventoryStateHandler>(Screens);
            Formation = Screens.AddComponent<RecordingScreen>();
            GUIInventoryStateHandler.FindFormation = owner => Formation;
        }

        public GameDataManager Player { get { return Data.Manager; } }

        // Saved uids are numbers: the tests name what they make and read the names back.
        readonly Dictionary<string, string> names = new Dictionary<string, string>();

        public CharAttrib Character(DataTable template, string name)
        {
            CharAttrib c = Player.CreateCharacter(template, 1, 1, false);
            names[c.uid] = name;
            return c;
        }

        public SupporterAttrib Supporter(string name)
        {
            SupporterAttrib s = Player.CreateSupporter(Data.Helper, 1, false);
            names[s.uid] = "S:" + name;
            return s;
        }

        public InvItemData Item(ItemDataTable definition, string name, int grade = 0)
        {
            InvItemData item = InvItemData.CreateCopy(definition, 1, grade);
            item.uid = (++InvItemData.nextUid).ToString();
            Player.items.Add(item);
            names[item.uid] = name;
            return item;
        }

        public string Name(string uid)
        {
            string n;
            return uid != null && names.TryGetValue(uid, out n) ? n : uid;
        }

        public string Team()
        {
            return string.Join(" ", Data.Manager.teamMembers.ConvertAll(Name).ToArray());
        }

        public static ItemCharSupporterInfo Info(CharAttrib c)
        {
            ItemCharSupporterInfo i = new ItemCharSupporterInfo();
            i.InitWithCharacter(c);
            return i;
        }

        public void Open(string mode, ItemCharSupporterInfo target, string slot, bool assign = true)
        {
            Inventory.OnEnter(new ListEntryParam { key = mode, entry = target, origin = slot, browse = assign });
        }

        public string Listed()
        {
            List<string> shown = new List<string>();
            foreach (InventoryEntry e in Inventory.entries)
                shown.Add(Name(e.hasItem ? e.item.uid : e.hasCharacter ? e.character.uid : e.supporter.uid));
            return string.Join(" ", shown.ToArray());
        }

        public InventoryEntry Entry(string uid)
        {
            foreach (InventoryEntry e in Inventory.entries)
                if (Name(e.hasItem ? e.item.uid : e.hasCharacter ? e.character.uid : e.supporter.uid) == uid)
                    return e;
            return null;
        }

        public void Dispose()
        {
            GameAssets.UseServer = savedServer;
            GUIInventoryStateHandler.FindFormation = savedFormation;
            VornaEngine.Object.DestroyImmediate(Screens);
            Texts.Dispose();
            Gui.Dispose();
            Data.Dispose();
        }
    }

    // Characters come before supporters on tab 0; a gear mode empties tab 0 and the unit modes the
    // item tabs, while the battle-item tab lists all its items in any mode; seven entries make four
    // rows; a tab beyond the last changes nothing.
    [Test]
    public void TabsListByKindAndMode()
    {
        using (Rig rig = new Rig())
        {
            rig.Supporter("helper");
            rig.Character(rig.Data.Hero, "hero");
            rig.Character(rig.Data.Mage, "mage");
            for (int i = 0; i < 7; i++)
                rig.Item(rig.Data.Potion, "potion" + i);
            rig.Item(rig.Data.Armor, "armor");
            rig.Item(rig.Data.Charm, "charm");
            rig.Inventory.OnEnter(null);
            Assert.AreEqual("hero mage S:helper", rig.Listed());
            rig.Inventory.SelectTab(1, true, false);
            Assert.AreEqual("charm", rig.Listed());
            rig.Inventory.SelectTab(4, true, false);
            Assert.AreEqual("armor", rig.Listed());

            rig.Open(GUIInventoryStateHandler.Gear1Mode, null, null, false);
            Assert.AreEqual(1, rig.Inventory.tab);
            Assert.AreEqual("", rig.Listed(), "no subkind-1 gear is owned");
            rig.Inventory.SelectTab(0, true, false);
            Assert.AreEqual("", rig.Listed(), "a gear mode lists no units");
            rig.Inventory.SelectTab(3, true, false);
            Assert.AreEqual(7, rig.Inventory.entries.Count);
            Assert.AreEqual(4, rig.Inventory.listPanel.scroll.itemCount);

            rig.Open(GUIInventoryStateHandler.SupporterSlotMode, null, null, false);
            Assert.AreEqual("S:helper", rig.Listed());
            rig.Inventory.SelectTab(4, true, false);
            Assert.AreEqual("", rig.Listed(), "a unit mode lists no gear");
            rig.Inventory.SelectTab(3, true, false);
            Assert.AreEqual(7, rig.Inventory.entries.Count, "battle items whatever the mode");

            rig.Inventory.SelectTab(5, true, false);
            Assert.AreEqual(3, rig.Inventory.tab);
            Assert.AreEqual(7, rig.Inventory.entries.Count);
            Assert.AreEqual(3, rig.Inventory.listMode, "an unknown tab without reset keeps the arguments");
        }
    }

    // A mode the screen does not know keeps tab and list mode but still takes target and filters.
    [Test]
    public void UnknownModeKeepsTabButTakesArguments()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib hero = rig.Character(rig.Data.Hero, "hero");
            rig.Open(GUIInventoryStateHandler.Gear7Mode, null, null, false);
            ItemCharSupporterInfo target = Rig.Info(hero);
            rig.Inventory.OnEnter(new ListEntryParam { key = "NoSuchMode", entry = target, pickForChoice = true, category = 4 });
            Assert.AreEqual(1, rig.Inventory.tab);
            Assert.AreEqual(1, rig.Inventory.listMode);
            Assert.AreEqual(7, rig.Inventory.subkindFilter);
            Assert.IsTrue(ReferenceEquals(target, rig.Inventory.target));
            Assert.IsTrue(rig.Inventory.materialOnly);
            Assert.AreEqual(4, rig.Inventory.materialKind);
            rig.Inventory.OnLeave();
            Assert.IsNull(rig.Inventory.target);
            Assert.AreEqual(0, rig.Inventory.listMode);
            Assert.AreEqual(0, rig.Inventory.entries.Count);
        }
    }

    // Upgradable pairs by grade downwards, then stackable pairs by level downwards, then table id upwards.
    [Test]
    public void SortOrdersGradeThenLevelThenTableId()
    {
        using (Rig rig = new Rig())
        {
            ItemDataTable low = Records.ItemDefinition(4010, 1, 3);
            ItemDataTable high = Records.ItemDefinition(4011, 1, 3);
            high.sortValue = 2;
            ItemDataTable same = Records.ItemDefinition(4009, 1, 3);
            rig.Item(low, "low-g0");
            rig.Item(low, "low-g3", 3);
            rig.Item(same, "same-g3", 3);
            rig.Item(high, "high");
            rig.Inventory.OnEnter(null);
            rig.Inventory.SelectTab(4, true, false);
            Assert.AreEqual("high same-g3 low-g3 low-g0", rig.Listed());
            rig.Item(rig.Data.Potion, "p1");
            ItemDataTable other = Records.ItemDefinition(4001 - 1, 2, 0);
            rig.Item(other, "p0");
            rig.Inventory.SelectTab(3, true, false);
            Assert.AreEqual("p0 p1", rig.Listed(), "battle items are not upgradable: table id upwards");
        }
    }

    // A character slot hides every character that shares a team member's name, except the one the
    // slot's own occupant has; an action click without a recorded press is swallowed.
    [Test]
    public void CharacterSlotHidesNamesAlreadyInTheTeam()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Character(rig.Data.Hero, "a");
            CharAttrib b = rig.Character(rig.Data.Mage, "b");
            rig.Character(rig.Data.Hero, "a2");
            rig.Character(rig.Data.Mage, "b2");
            DataTable third = Records.Character(1003, 3);
            third.value4 = 13;
            rig.Character(third, "c");
            rig.Player.teamMembers = new List<string> { a.uid, b.uid };
            rig.Open(GUIInventoryStateHandler.CharacterSlotMode, Rig.Info(a), GUIInventoryStateHandler.CharacterSlotNames[0]);
            List<string> shown = new List<string>(rig.Listed().Split(' '));
            shown.Sort(StringComparer.Ordinal);
            Assert.AreEqual("a a2 c", string.Join(" ", shown.ToArray()));
            Assert.IsTrue(rig.Entry("a").isAssigned);
            Assert.IsFalse(rig.Entry("a2").isAssigned);
            Assert.IsTrue(rig.Entry("c").canAssign);
            Assert.IsFalse(rig.Entry("c").canDiscard, "no discard while filling a slot");

            rig.Saves = 0;
            GUIWidget assign = rig.Gui.Manager.FindWidget(rig.Inventory.listPanel, GUIInventoryStateHandler.AssignWidgetName);
            Assert.IsTrue(rig.Inventory.OnWidgetClicked(rig.Inventory.listPanel, 0, assign));
            Assert.AreEqual(2, rig.Player.teamMembers.Count, "nothing done");
            Assert.AreEqual(0, rig.Saves);
        }
    }

    // Replacing a member strips the old member's gear and writes the new one into its slot; the
    // save read back names it there; the screen goes back to the formation.
    [Test]
    public void ReplacingAMemberIsSavedInItsSlot()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Character(rig.Data.Hero, "a");
            CharAttrib b = rig.Character(rig.Data.Mage, "b");
            rig.Character(rig.Data.Mage, "m2");
            InvItemData armor = rig.Item(rig.Data.Armor, "armor");
            InvItemData ignored;
            Assert.IsTrue(b.CanUse(armor, -1, out ignored, true, true) >= 0);
            rig.Player.teamMembers = new List<string> { a.uid, b.uid };
            rig.Open(GUIInventoryStateHandler.CharacterSlotMode, Rig.Info(b), GUIInventoryStateHandler.CharacterSlotNames[1]);
            InventoryEntry m2 = rig.Entry("m2");
            Assert.IsNotNull(m2);
            rig.Saves = 0;
            rig.Inventory.pressedIndex = rig.Inventory.entries.IndexOf(m2);
            GUIWidget assign = rig.Gui.Manager.FindWidget(rig.Inventory.listPanel, GUIInventoryStateHandler.AssignWidgetName);
            Assert.IsTrue(rig.Inventory.OnWidgetClicked(rig.Inventory.listPanel, 0, assign));
            Assert.AreEqual(-1, rig.Inventory.pressedIndex);
            Assert.AreEqual("a m2", rig.Team());
            Assert.IsFalse(b.IsEquipped(armor), "the old member's gear is taken off");
            Assert.AreEqual(1, rig.Saves);
            Assert.IsTrue(ReferenceEquals(rig.Formation, rig.Menu.child));

            rig.Data.Start();
            Assert.AreEqual("a m2", rig.Team());
        }
    }

    // The last real member cannot be taken out; another can, leaving its slot empty in place, and
    // in server mode the request names the empty slot rather than moving the others up.
    [Test]
    public void RemovingKeepsSlotsAndTheLastMember()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Character(rig.Data.Hero, "a");
            CharAttrib b = rig.Character(rig.Data.Mage, "b");
            rig.Player.teamMembers = new List<string> { ServerTexts.NoChange, a.uid };
            rig.Open(GUIInventoryStateHandler.CharacterSlotMode, Rig.Info(a), GUIInventoryStateHandler.CharacterSlotNames[1]);
            rig.Saves = 0;
            rig.Inventory.Unassign(rig.Entry("a"));
            Assert.AreEqual(ServerTexts.NoChange + " a", rig.Team());
            Assert.AreEqual(0, rig.Saves);

            rig.Player.teamMembers = new List<string> { a.uid, b.uid, "" };
            rig.Open(GUIInventoryStateHandler.CharacterSlotMode, Rig.Info(a), GUIInventoryStateHandler.CharacterSlotNames[0]);
            rig.Inventory.Unassign(rig.Entry("a"));
            Assert.AreEqual(ServerTexts.NoChange + " b ", rig.Team());
            Assert.IsNull(rig.Inventory.target);
            Assert.AreEqual(1, rig.Saves);
        }
    }

    // Offline: answer 2 does nothing; answer 1 removes the entry, saves once, refreshes the same
    // tab with its scroll kept and drops the arguments. A unit in the team cannot be discarded.
    [Test]
    public void DiscardAsksThenRemovesAndSaves()
    {
        using (Rig rig = new Rig())
        {
            for (int i = 0; i < 8; i++)
                rig.Item(rig.Data.Armor, "armor" + i);
            rig.Inventory.OnEnter(new ListEntryParam { key = GUIInventoryStateHandler.Gear2Mode, pickForInsert = true });
            Assert.AreEqual(8, rig.Inventory.entries.Count);
            rig.Inventory.ScrollToRow(1);
            Assert.AreEqual(-100f, rig.Inventory.listPanel.scroll.offsetY);
            InventoryEntry victim = rig.Entry("armor3");
            Assert.IsTrue(victim.canDiscard);
            rig.Saves = 0;
            rig.Inventory.AskDiscard(victim);
            PopupRequest asked = rig.Popups.queue[rig.Popups.queue.Count - 1];
            Assert.AreEqual(GUIInventoryStateHandler.ItemDiscardTag, asked.tag);
            Assert.AreEqual(ScreenTextTable.Text(16, 18) + ScreenTextTable.Text(3, 1), asked.text);

            Assert.IsTrue(rig.Inventory.OnPopupButton(asked.tag, 2));
            Assert.AreEqual(8, rig.Player.items.Count);
            Assert.IsFalse(rig.Inventory.OnPopupButton("SomeOtherTag", 1));

            Assert.IsTrue(rig.Inventory.OnPopupButton(asked.tag, 1));
            Assert.AreEqual(7, rig.Player.items.Count);
            Assert.IsNull(rig.Entry("armor3"));
            Assert.AreEqual(1, rig.Saves);
            Assert.AreEqual(4, rig.Inventory.tab);
            Assert.AreEqual(-100f, rig.Inventory.listPanel.scroll.offsetY, "the scroll is kept");
            Assert.IsFalse(rig.Inventory.gearOnly);
            Assert.AreEqual(0, rig.Inventory.listMode);

            CharAttrib a = rig.Character(rig.Data.Hero, "a");
            rig.Player.teamMembers = new List<string> { a.uid };
            InventoryEntry unit = new InventoryEntry();
            unit.InitWithCharacter(a);
            rig.Saves = 0;
            rig.Inventory.AskDiscard(unit);
            Assert.IsTrue(rig.Inventory.OnPopupButton(GUIInventoryStateHandler.CharacterDiscardTag, 1));
            Assert.IsTrue(rig.Player.characters.Contains(a));
            Assert.AreEqual(0, rig.Saves);
        }
    }

    // Gear through the gear button goes into the target's matching slot and the screen returns;
    // taking it off empties the slot and the screen stays.
    [Test]
    public void EquipAndUnequipTheTarget()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Character(rig.Data.Hero, "a");
            rig.Player.teamMembers = new List<string> { a.uid };
            InvItemData armor = rig.Item(rig.Data.Armor, "armor");
            rig.Open(GUIInventoryStateHandler.Gear2Mode, Rig.Info(a), GUIInventoryStateHandler.GearButtonName);
            InventoryEntry e = rig.Entry("armor");
            Assert.IsTrue(e.canAssign);
            rig.Saves = 0;
            rig.Inventory.Assign(e);
            Assert.IsTrue(ReferenceEquals(armor, a.equipment[1]));
            Assert.AreEqual(1, rig.Saves);
            Assert.IsTrue(ReferenceEquals(rig.Formation, rig.Menu.child));

            rig.Menu.SetChild(rig.Inventory, new ListEntryParam { key = GUIInventoryStateHandler.Gear2Mode, entry = Rig.Info(a), origin = GUIInventoryStateHandler.GearButtonName, browse = true });
            e = rig.Entry("armor");
            Assert.IsTrue(e.inUse && e.isAssigned);
            Assert.AreEqual(10, e.holderNameIndex);
            rig.Inventory.Unassign(e);
            Assert.IsNull(a.equipment[1]);
            Assert.AreEqual(2, rig.Saves);
            Assert.IsTrue(ReferenceEquals(rig.Inventory, rig.Menu.child));
        }
    }

    // A battle item into the third slot pads the list with zeros first; taking it out writes 0.
    [Test]
    public void BattleItemSlotPadsTheList()
    {
        using (Rig rig = new Rig())
        {
            rig.Item(rig.Data.Potion, "potion");
            rig.Player.markedIds = new List<int> { 7 };
            rig.Open(GUIInventoryStateHandler.BattleItemSlotMode, null, GUIInventoryStateHandler.BattleItemSlotNames[2]);
            InventoryEntry e = rig.Entry("potion");
            Assert.IsTrue(e.canAssign);
            rig.Saves = 0;
            rig.Inventory.Assign(e);
            Assert.AreEqual("7 0 " + rig.Data.Potion.GetId(), string.Join(" ", rig.Player.markedIds.ConvertAll(i => i.ToString()).ToArray()));
            Assert.AreEqual(1, rig.Saves);
            Assert.IsTrue(ReferenceEquals(rig.Formation, rig.Menu.child));
            rig.Data.Start();
            Assert.AreEqual(3, rig.Data.Manager.markedIds.Count);
        }
    }

    // Inside real GUI passes: the action button of the second column of the second row asks
    // about the fourth entry; a row with one entry leaves its second cell empty, so a tap there
    // does nothing.
    [Test]
    public IEnumerator ActionButtonsActOnTheirOwnCell()
    {
        using (Rig rig = new Rig(false))
        {
            for (int i = 0; i < 4; i++)
                rig.Item(rig.Data.Armor, "armor" + i);
            foreach (object step in rig.Gui.Run())
                yield return step;
            rig.Gui.Manager.rootHandler = rig.Inventory;
            rig.Inventory.OnEnter(null);
            rig.Inventory.SelectTab(4, true, false);
            float x = 380 + rig.Inventory.columnWidth + 30, y = 100 + 100 + 10 + 15;
            rig.Gui.Driver.Click(x, y);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual(-1, rig.Inventory.pressedIndex, "the click came back and was used");
            Assert.IsTrue(ReferenceEquals(rig.Inventory.entries[3], rig.Inventory.pendingDiscard), "asked about entry " + rig.Inventory.entries.IndexOf(rig.Inventory.pendingDiscard));
            Assert.AreEqual(1, rig.Popups.queue.Count);
            rig.Popups.Dismiss(GUIInventoryStateHandler.ItemDiscardTag);
            Assert.AreEqual(0, rig.Popups.queue.Count);
            Assert.IsFalse(rig.Gui.Manager.modal);

            rig.Player.items.Remove(rig.Inventory.entries[3].item);
            rig.Inventory.SelectTab(4, true, false);
            rig.Gui.Driver.Click(x, y);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual(0, rig.Popups.queue.Count, "no cell, no button");
            rig.Gui.Driver.Click(380 + 30, y);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual(1, rig.Popups.queue.Count);
            Assert.IsTrue(ReferenceEquals(rig.Inventory.entries[2], rig.Inventory.pendingDiscard));
        }
    }

    // Opening a pack grants one of its rewards, shows it in the detail overlay, uses one pack and
    // saves; with a server the open button is not offered and nothing is granted here.
    [Test]
    public void OpeningAPackGrantsShowsAndSaves()
    {
        using (Rig rig = new Rig())
        {
            GameObject overlay = new GameObject("Detail");
            GUIInfoDetailStateHandler detail = overlay.AddComponent<GUIInfoDetailStateHandler>();
            try
            {
                ItemDataTable packed = Records.ItemDefinition(4300, 6, GUIInventoryStateHandler.PackSubkind);
                packed.rewards = new[] { new RewardSlot { item = rig.Data.Potion, value = 3 } };
                InvItemData pack = rig.Item(packed, "pack");
                pack.count = 2;
                rig.Inventory.OnEnter(null);
                rig.Inventory.SelectTab(2, true, false);
                InventoryEntry e = rig.Entry("pack");
                Assert.IsTrue(e.canOpen);
                rig.Saves = 0;
                rig.Inventory.OpenPack(e);
                Assert.AreEqual(1, pack.count);
                Assert.AreEqual(3, rig.Player.CountItems(rig.Data.Potion.GetId()));
                Assert.AreEqual(1, rig.Saves);
                Assert.IsTrue(detail.Info != null && ReferenceEquals(rig.Data.Potion, detail.Info.item.record), "the reward is shown");

                rig.Inventory.OpenPack(rig.Entry("pack"));
                Assert.IsFalse(rig.Player.items.Contains(pack), "the last pack is used up");
                Assert.IsNull(rig.Entry("pack"), "and leaves the list");
                Assert.AreEqual(6, rig.Player.CountItems(rig.Data.Potion.GetId()));

                InvItemData online = rig.Item(packed, "online");
                GameAssets.UseServer = true;
                rig.Saves = 0;
                rig.Inventory.SelectTab(2, true, false);
                Assert.IsFalse(rig.Entry("online").canOpen);
                rig.Inventory.OpenPack(rig.Entry("online"));
                Assert.AreEqual(1, online.count);
                Assert.AreEqual(6, rig.Player.CountItems(rig.Data.Potion.GetId()));
                Assert.AreEqual(0, rig.Saves);
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(overlay);
            }
        }
    }

    // With a server every change is a request and the game data stays as it is: a removed
    // member's slot is sent empty in place, a new member goes into its slot, a discard names the
    // unit; the discard relays refresh the list while the screen is shown, and only then.
    [Test]
    public void OnlineChangesAreRequests()
    {
        using (Rig rig = new Rig())
        {
            GameObject holder = GameMediator.Instance == null ? new GameObject("Mediator") : null;
            GameMediator mediator = holder != null ? holder.AddComponent<GameMediator>() : GameMediator.Instance;
            try
            {
                CharAttrib a = rig.Character(rig.Data.Hero, "a");
                CharAttrib b = rig.Character(rig.Data.Mage, "b");
                DataTable third = Records.Character(1003, 3);
                third.value4 = 13;
                CharAttrib c = rig.Character(third, "c");
                rig.Item(rig.Data.Potion, "potion");
                rig.Player.teamMembers = new List<string> { a.uid, b.uid };
                GameAssets.UseServer = true;
                mediator.ResetRequests();
                rig.Saves = 0;

                rig.Open(GUIInventoryStateHandler.CharacterSlotMode, Rig.Info(a), GUIInventoryStateHandler.CharacterSlotNames[0]);
                rig.Inventory.Unassign(rig.Entry("a"));
                SetCharacterSlotsCommand removal = mediator.requestQueue[0] as SetCharacterSlotsCommand;
                Assert.AreEqual(new[] { ServerTexts.NoChange, b.uid, ServerTexts.NoChange }, removal.texts, "b keeps its slot");
                Assert.AreEqual(new[] { 0, rig.Data.Mage.GetId(), 0 }, removal.numbers);

                rig.Open(GUIInventoryStateHandler.CharacterSlotMode, null, GUIInventoryStateHandler.CharacterSlotNames[2]);
                rig.Inventory.Assign(rig.Entry("c"));
                SetCharacterSlotsCommand joining = mediator.requestQueue[1] as SetCharacterSlotsCommand;
                Assert.AreEqual(new[] { a.uid, b.uid, c.uid }, joining.texts);
                Assert.AreEqual(new[] { rig.Data.Hero.GetId(), rig.Data.Mage.GetId(), 1003 }, joining.numbers);

                rig.Open(GUIInventoryStateHandler.BattleItemSlotMode, null, GUIInventoryStateHandler.BattleItemSlotNames[1]);
                rig.Inventory.Assign(rig.Entry("potion"));
                SaveFormationCommand items = mediator.requestQueue[2] as SaveFormationCommand;
                Assert.AreEqual(new[] { 0, rig.Data.Potion.GetId(), 0 }, items.numbers);

                rig.Inventory.OnLeave();
                rig.Inventory.OnEnter(null);
                rig.Inventory.SelectTab(0, true, false);
                rig.Inventory.AskDiscard(rig.Entry("c"));
                Assert.IsTrue(rig.Inventory.OnPopupButton(GUIInventoryStateHandler.CharacterDiscardTag, 1));
                AddCharacterCommand discard = mediator.requestQueue[3] as AddCharacterCommand;
                Assert.AreEqual(c.uid, discard.characterId);
                Assert.AreEqual(1003, discard.value);

                Assert.AreEqual("a b", rig.Team(), "the game data waits for the server");
                Assert.IsFalse(rig.Player.markedIds.Contains(rig.Data.Potion.GetId()));
                Assert.IsTrue(rig.Player.characters.Contains(c));
                Assert.AreEqual(0, rig.Saves);

                MethodInfo relay4 = typeof(GameMediator).GetMethod("RaiseRelay4", BindingFlags.Instance | BindingFlags.NonPublic);
                rig.Player.characters.Remove(c);
                relay4.Invoke(mediator, null);
                Assert.IsNull(rig.Entry("c"), "the relay refreshed the list");
                Assert.AreEqual(0, rig.Saves);
                rig.Inventory.OnLeave();
                rig.Player.characters.Add(c);
                rig.Inventory.SelectTab(0, true, false);
                relay4.Invoke(mediator, null);
                Assert.IsNotNull(rig.Entry("c"), "no refresh once the screen is left");
            }
            finally
            {
                GameAssets.UseServer = false;
                mediator.ResetRequests();
                if (holder != null)
                    VornaEngine.Object.DestroyImmediate(holder);
            }
        }
    }
}
