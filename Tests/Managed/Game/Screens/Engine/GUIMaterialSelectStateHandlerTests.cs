using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The material selection over a real player state: which rows it offers, the selection limits
// and the answer it sends back through the menu root.
[TestFixture]
public class GUIMaterialSelectStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly GameObject Screens = new GameObject("Menu");
        public readonly GUIMenuRootStateHandler Menu;
        public readonly GUIMaterialSelectStateHandler Select;
        public readonly AnswerRecorder Requester;
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        readonly Func<GameObject, GUIStateHandler> savedRequester = GUIMaterialSelectStateHandler.FindRequester;

        public Rig(bool recording = false)
        {
            Data.Start();
            GUIPanel list = GUIManagerRig.Panel(GUIMaterialSelectStateHandler.ListPanelName, 0, 100, 960, 500,
                GUIManagerRig.Widget(GUIMaterialSelectStateHandler.CellWidgetName, GUIWidgetKind.Custom, 850, 60, 60, 30, 3));
            list.repeated = true;
            list.scroll.vertical = true;
            list.scroll.stepY = 100;
            Gui = new GUIManagerRig(new[] { GUIManagerRig.Panel(GUIMaterialSelectStateHandler.HeaderPanelName, 0, 0, 960, 100,
                GUIManagerRig.Widget(GUIMaterialSelectStateHandler.HeaderWidgetName, GUIWidgetKind.Custom, 0, 0, 400, 40, 0)), list });
            Screens.active = false;
            Menu = Screens.AddComponent<GUIMenuRootStateHandler>();
            Menu.cardRenderer = Screens.AddComponent<GUICardRenderer>();
            Screens.active = true;
            Select = recording ? GUIStateHandler.GetOrAddHandler<RecordingMaterialSelect>(Screens)
                               : GUIStateHandler.GetOrAddHandler<GUIMaterialSelectStateHandler>(Screens);
            Requester = Screens.AddComponent<AnswerRecorder>();
            GUIMaterialSelectStateHandler.FindRequester = owner => Requester;
        }

        public GameDataManager Player { get { return Data.Manager; } }
        public GUIWidget Cell { get { return Gui.Manager.FindWidget(Select.listPanel, GUIMaterialSelectStateHandler.CellWidgetName); } }

        public InvItemData Item(ItemDataTable definition, int count = 1)
        {
            InvItemData item = InvItemData.CreateCopy(definition, count, 0);
            item.uid = (++InvItemData.nextUid).ToString();
            Player.items.Add(item);
            return item;
        }

        public static ItemCharSupporterInfo Info(InvItemData item)
        {
            ItemCharSupporterInfo i = new ItemCharSupporterInfo();
            i.InitWithItem(item);
            return i;
        }

        public bool Pick(int row)
        {
            Assert.IsTrue(Select.OnItemSelected(Select.listPanel, row, Cell));
            return Select.candidates[row].selected;
        }

        public MaterialSelection Click(string widget)
        {
            GUIWidget w = GUIManagerRig.Widget(widget, GUIWidgetKind.Button, 0, 0, 10, 10);
            Assert.IsTrue(Select.OnWidgetClicked(null, 0, w));
            Assert.IsTrue(ReferenceEquals(Requester, Menu.child), "back at the requesting screen");
            return Requester.Last as MaterialSelection;
        }

        public void Dispose()
        {
            GUIMaterialSelectStateHandler.FindRequester = savedRequester;
            VornaEngine.Object.DestroyImmediate(Screens);
            Texts.Dispose();
            Gui.Dispose();
            Data.Dispose();
        }
    }

    // Five copies of a stacked target: the first row stands for its four spares and counts
    // min(4, maxCount); the answer repeats it that often, and back answers no materials.
    [Test]
    public void SpareCopiesCountUpToTheWantedNumber()
    {
        using (Rig rig = new Rig())
        {
            ItemDataTable stacked = Records.ItemDefinition(4100, 4, GUIMaterialSelectStateHandler.StackSubkind);
            InvItemData target = rig.Item(stacked, 5);
            rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(target), sameKindMode = true, maxCount = 3 });
            Assert.AreEqual(1, rig.Select.candidates.Count);
            Assert.AreEqual(4, rig.Select.candidates[0].copies);
            Assert.IsTrue(ReferenceEquals(target, rig.Select.candidates[0].item));
            Assert.IsTrue(rig.Pick(0));
            Assert.AreEqual(3, rig.Select.selectedCount);
            Assert.AreEqual(ScreenTextTable.Text(15, 15), rig.Select.HeaderText());
            MaterialSelection answer = rig.Click(GUIMaterialSelectStateHandler.StartWidgetName);
            Assert.AreEqual(3, answer.chosen.Count);
            foreach (ItemCharSupporterInfo c in answer.chosen)
                Assert.IsTrue(ReferenceEquals(target, c.item));
            Assert.IsTrue(answer.sameKindMode);
            Assert.AreEqual(3, answer.maxCount);

            rig.Menu.SetChild(rig.Select, new MaterialSelection { target = Rig.Info(target), sameKindMode = true, maxCount = 3 });
            rig.Pick(0);
            Assert.IsNull(rig.Click(GUIMaterialSelectStateHandler.BackWidgetName).chosen, "back answers no materials");
        }
    }

    // With another material already counted the spare row adds only what is left, takes only its
    // share off again, and the answer never holds more than the wanted number.
    [Test]
    public void SpareCopiesNeverExceedTheWantedNumber()
    {
        using (Rig rig = new Rig())
        {
            ItemDataTable stacked = Records.ItemDefinition(4100, 4, GUIMaterialSelectStateHandler.StackSubkind);
            InvItemData target = rig.Item(stacked, 5);
            InvItemData other = rig.Item(stacked, 1);
            rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(target), sameKindMode = true, maxCount = 3 });
            Assert.AreEqual(2, rig.Select.candidates.Count);
            int spareRow = rig.Select.candidates[0].copies > 0 ? 0 : 1;
            Assert.IsTrue(rig.Pick(1 - spareRow));
            Assert.IsTrue(rig.Pick(spareRow));
            Assert.AreEqual(3, rig.Select.selectedCount);
            Assert.IsFalse(rig.Pick(spareRow));
            Assert.AreEqual(1, rig.Select.selectedCount, "only the spare row's share is taken off");
            rig.Pick(spareRow);
            MaterialSelection answer = rig.Click(GUIMaterialSelectStateHandler.StartWidgetName);
            Assert.AreEqual(3, answer.chosen.Count);
            int spares = answer.chosen.FindAll(c => ReferenceEquals(c.item, target)).Count;
            Assert.AreEqual(2, spares);
            Assert.IsTrue(answer.chosen.Exists(c => ReferenceEquals(c.item, other)));
        }
    }

    // Outside the modes the sixth material stays unmarked; items a team member holds and the
    // target itself are never offered; an earlier choice comes back marked.
    [Test]
    public void FiveMaterialsAtMostAndHeldItemsHidden()
    {
        using (Rig rig = new Rig())
        {
            InvItemData target = rig.Item(rig.Data.Armor);
            List<InvItemData> spare = new List<InvItemData>();
            for (int i = 0; i < 6; i++)
                spare.Add(rig.Item(rig.Data.Armor));
            InvItemData held = rig.Item(rig.Data.Armor);
            rig.Item(rig.Data.Charm);
            CharAttrib hero = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            InvItemData ignored;
            Assert.IsTrue(hero.CanUse(held, -1, out ignored, true, true) >= 0);
            rig.Player.teamMembers = new List<string> { hero.uid };
            rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(target), chosen = new List<ItemCharSupporterInfo> { Rig.Info(spare[2]) } });
            Assert.AreEqual(6, rig.Select.candidates.Count);
            Assert.IsFalse(rig.Select.candidates.Exists(r => ReferenceEquals(r.item, held) || ReferenceEquals(r.item, target)));
            Assert.AreEqual(1, rig.Select.selectedCount, "the earlier choice is marked");
            Assert.IsTrue(rig.Select.candidates.Find(r => ReferenceEquals(r.item, spare[2])).selected);
            int row = 0;
            for (int picked = 1; picked < 5; ++row)
                if (!rig.Select.candidates[row].selected && rig.Pick(row))
                    ++picked;
            Assert.AreEqual(5, rig.Select.selectedCount);
            int last = rig.Select.candidates.FindIndex(r => !r.selected);
            Assert.IsFalse(rig.Pick(last), "a sixth material is refused");
            Assert.AreEqual(5, rig.Select.selectedCount);
            Assert.AreEqual(ScreenTextTable.Text(15, 14), rig.Select.HeaderText());
            Assert.AreEqual(5, rig.Click(GUIMaterialSelectStateHandler.StartWidgetName).chosen.Count);
        }
    }

    // Single pick offers the materials of the target's kind and keeps one choice at a time.
    [Test]
    public void SinglePickReplacesTheEarlierChoice()
    {
        using (Rig rig = new Rig())
        {
            InvItemData target = rig.Item(rig.Data.Armor);
            ItemDataTable stone = Records.ItemDefinition(4200, ItemDataTable.FixedGradeKind, 0);
            stone.group = rig.Data.Armor.slotKind;
            ItemDataTable otherStone = Records.ItemDefinition(4201, ItemDataTable.FixedGradeKind, 0);
            otherStone.group = rig.Data.Armor.slotKind + 1;
            InvItemData a = rig.Item(stone), b = rig.Item(stone);
            rig.Item(otherStone);
            rig.Item(rig.Data.Armor);
            rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(target), singlePickMode = true });
            Assert.AreEqual(2, rig.Select.candidates.Count);
            Assert.IsTrue(rig.Pick(0));
            Assert.IsTrue(rig.Pick(1));
            Assert.IsFalse(rig.Select.candidates[0].selected);
            Assert.AreEqual(1, rig.Select.selectedCount);
            Assert.AreEqual(ScreenTextTable.Text(15, 50), rig.Select.HeaderText());
            List<ItemCharSupporterInfo> chosen = rig.Click(GUIMaterialSelectStateHandler.StartWidgetName).chosen;
            Assert.AreEqual(1, chosen.Count);
            Assert.IsTrue(ReferenceEquals(chosen[0].item, a) || ReferenceEquals(chosen[0].item, b));
        }
    }

    // Team characters and the chosen supporter never appear among a character's materials.
    [Test]
    public void TeamUnitsAreNeverOffered()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib target = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            CharAttrib member = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            CharAttrib free = rig.Player.CreateCharacter(rig.Data.Mage, 1, 1, false);
            SupporterAttrib chosenOne = rig.Player.CreateSupporter(rig.Data.Helper, 1, false);
            SupporterAttrib spare = rig.Player.CreateSupporter(rig.Data.Helper, 1, false);
            rig.Player.teamMembers = new List<string> { target.uid, member.uid };
            rig.Player.teamSupporter = chosenOne.uid;
            ItemCharSupporterInfo t = new ItemCharSupporterInfo();
            t.InitWithCharacter(target);
            rig.Select.OnEnter(new MaterialSelection { target = t });
            Assert.AreEqual(2, rig.Select.candidates.Count);
            Assert.IsTrue(rig.Select.candidates.Exists(r => ReferenceEquals(r.character, free)));
            Assert.IsTrue(rig.Select.candidates.Exists(r => ReferenceEquals(r.supporter, spare)));
        }
    }

    // The upgrade screen's slot page asks for one fitting item and gets it back on the same page:
    // Start brings the pick for the insert, asking again offers it marked, back brings none.
    [Test]
    public void TheUpgradeScreenAsksForOneItemAndInsertsTheAnswer()
    {
        using (Rig rig = new Rig())
        {
            Func<int> savedRoll = GUIUpgradeStateHandler.Roll;
            bool savedServer = GameAssets.UseServer;
            try
            {
                GUIMaterialSelectStateHandler.FindRequester = owner => GUIStateHandler.GetOrAddHandler<GUIUpgradeStateHandler>(owner);
                GameAssets.UseServer = false;
                GUIUpgradeStateHandler.Roll = () => 0;
                rig.Player.currency1 = 100000;
                ItemDataTable stone = rig.Data.Potion;
                stone.category = ItemDataTable.FixedGradeKind;
                stone.group = rig.Data.Armor.slotKind;
                InvItemData gear = rig.Item(rig.Data.Armor);
                gear.slots = new ItemDataTable[1];
                InvItemData stones = rig.Item(stone, 3);
                rig.Item(rig.Data.Charm);
                GUIUpgradeStateHandler upgrade = GUIStateHandler.GetOrAddHandler<GUIUpgradeStateHandler>(rig.Screens);
                rig.Menu.SetChild(upgrade, new UpgradeEntryParam { pageKey = GUIUpgradeStateHandler.SlotPageKey, entry = Rig.Info(gear) });

                upgrade.ChooseInsertItem();
                Assert.IsTrue(ReferenceEquals(rig.Select, rig.Menu.child), "the selection is shown");
                Assert.IsTrue(rig.Select.singlePickMode);
                Assert.AreEqual(1, rig.Select.candidates.Count);
                Assert.IsTrue(rig.Pick(0));
                Assert.IsTrue(rig.Select.OnWidgetClicked(null, 0, GUIManagerRig.Widget(GUIMaterialSelectStateHandler.StartWidgetName, GUIWidgetKind.Button, 0, 0, 10, 10)));
                Assert.IsTrue(ReferenceEquals(upgrade, rig.Menu.child), "back at the upgrade screen");
                Assert.AreEqual(1, upgrade.page);
                Assert.IsTrue(ReferenceEquals(gear, upgrade.entry.item));
                Assert.IsTrue(ReferenceEquals(stones, upgrade.insertItem));

                upgrade.ChooseInsertItem();
                Assert.AreEqual(1, rig.Select.selectedCount, "the earlier pick comes back marked");
                Assert.IsTrue(rig.Select.OnWidgetClicked(null, 0, GUIManagerRig.Widget(GUIMaterialSelectStateHandler.BackWidgetName, GUIWidgetKind.Button, 0, 0, 10, 10)));
                Assert.IsTrue(ReferenceEquals(upgrade, rig.Menu.child));
                Assert.IsNull(upgrade.insertItem, "back brings nothing");
                Assert.IsTrue(ReferenceEquals(gear, upgrade.entry.item));

                upgrade.ChooseInsertItem();
                rig.Pick(0);
                rig.Select.OnWidgetClicked(null, 0, GUIManagerRig.Widget(GUIMaterialSelectStateHandler.StartWidgetName, GUIWidgetKind.Button, 0, 0, 10, 10));
                upgrade.InsertIntoSlot();
                Assert.IsTrue(gear.slots[0] == stone, "the answer is what goes in");
                Assert.AreEqual(2, stones.count);
            }
            finally
            {
                GUIUpgradeStateHandler.Roll = savedRoll;
                GameAssets.UseServer = savedServer;
            }
        }
    }

    // The rows as drawn: every widget moved by the row's step; a material's lines a widget width
    // plus 20 apart with their values 30 below, a character's a width apart; a spare-copies row
    // shows its copies; a click on the wide choose area around the cell marks that row.
    [Test]
    public IEnumerator TheRowsDrawTheirEntriesAndTheCellChooses()
    {
        using (Rig rig = new Rig(true))
        {
            RecordingMaterialSelect select = (RecordingMaterialSelect)rig.Select;
            TextSection[] sections = GameRoot.GetInstance(null).GetCurrentTable().sections;
            int valueStat = Array.IndexOf(UnitAttrib.KindFlags, false), percentStat = Array.IndexOf(UnitAttrib.KindFlags, true);
            ItemDataTable stone = Records.ItemDefinition(4200, ItemDataTable.FixedGradeKind, 0,
                new AttribBonusData { index = valueStat, amount = 7 }, new AttribBonusData { index = percentStat, amount = 12 });
            stone.group = rig.Data.Armor.slotKind;
            ItemDataTable stacked = Records.ItemDefinition(4100, 1, GUIMaterialSelectStateHandler.StackSubkind);
            Texture2D picture = GUIManagerRig.Picture(8, 8);
            stacked.resource0 = new TextureRef { texture = picture };
            InvItemData target = rig.Item(stacked, 3);
            rig.Item(stacked);
            rig.Item(stone);
            sections[15].values[9] = "Spare";
            sections[15].values[47] = "Fits\n{0}";

            GUIPanel list = rig.Select.listPanel;
            GUIWidget stats = GUIManagerRig.Widget(GUIMaterialSelectStateHandler.StatsWidgetName, GUIWidgetKind.Custom, 300, 20, 100, 20, 0);
            GUIWidget level = GUIManagerRig.Widget(GUIMaterialSelectStateHandler.LevelWidgetName, GUIWidgetKind.Custom, 600, 20, 100, 20, 0);
            GUIWidget icon = GUIManagerRig.Widget(GUIMaterialSelectStateHandler.IconWidgetName, GUIWidgetKind.Custom, 10, 10, 68, 68, 1);
            GUIWidget cell = rig.Cell;
            GUIPassProbe probe = rig.Gui.Holder.AddComponent<GUIPassProbe>();
            Exception failure = null;
            Func<Action, Action> Guarded = step => () =>
            {
                try
                {
                    step();
                }
                catch (Exception e)
                {
                    if (failure == null)
                        failure = e;
                }
            };
            probe.Add(Guarded(() =>
            {
                rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(target), sameKindMode = true, maxCount = 2 });
                Assert.AreEqual(2, rig.Select.candidates.Count, "the spares and the twin");
                int spares = rig.Select.candidates.FindIndex(r => r.copies > 0);
                select.Forget();
                Assert.IsTrue(select.OnDrawElement(list, spares, level));
                Assert.AreEqual("Spare" + GUIMaterialSelectStateHandler.PointsSeparator + "2", select.Labels[0]);
                Assert.AreEqual(20 + spares * 100, select.LabelRects[0].y, "moved by the row's step");

                select.Forget();
                Assert.IsTrue(select.OnDrawElement(list, 1, icon));
                Assert.AreEqual(2, select.Pictures.Count, "frame and icon");
                Assert.AreEqual(new Rect(10, 110, 68, 68), select.PictureRects[0]);
                Assert.AreEqual(new Rect(13, 113, 62, 62), select.PictureRects[1]);
                Assert.IsTrue(picture == select.Pictures[1]);

                select.Forget();
                Assert.IsTrue(select.OnDrawElement(list, 5, icon), "a row past the list");
                Assert.AreEqual(0, select.Pictures.Count);

            }));
            probe.Add(Guarded(() =>
            {
                rig.Player.items.Clear();
                rig.Item(rig.Data.Armor).slots = new ItemDataTable[0];
                InvItemData gear = rig.Player.items[0];
                rig.Item(stone);
                rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(gear), singlePickMode = true });
                Assert.AreEqual(1, rig.Select.candidates.Count);
                select.Forget();
                Assert.IsTrue(select.OnDrawElement(list, 0, stats));
                string fits = "Fits\n" + ScreenTextTable.Text(4, stone.group) + ListTexts.GroupSeparator + ScreenTextTable.Text(4, stone.group2);
                Assert.AreEqual(new[] { ScreenTextTable.Text(14, valueStat), "7", ScreenTextTable.Text(14, percentStat), "12" + GUIMaterialSelectStateHandler.PercentSuffix,
                    fits, fits.Replace("\n", GUIMaterialSelectStateHandler.StatSuffix) }, select.Labels.ToArray());
                Assert.AreEqual("540 20", At(select.LabelRects[4]));
                Assert.AreEqual("300 20", At(select.LabelRects[0]));
                Assert.AreEqual("300 50", At(select.LabelRects[1]));
                Assert.AreEqual("420 20", At(select.LabelRects[2]), "a width and 20 further");

                rig.Select.candidates[0].selected = true;
                select.Forget();
                Assert.IsTrue(select.OnDrawElement(list, 0, cell));
                Assert.AreEqual(new[] { cell.textures[1], cell.textures[2] }, select.Pictures.ToArray(), "the marked cell");
            }));
            probe.Add(Guarded(() =>
            {
                CharAttrib hero = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
                CharAttrib other = rig.Player.CreateCharacter(rig.Data.Mage, 1, 1, false);
                ItemCharSupporterInfo t = new ItemCharSupporterInfo();
                t.InitWithCharacter(hero);
                rig.Select.OnEnter(new MaterialSelection { target = t, sameKindMode = false });
                int row = rig.Select.candidates.FindIndex(c => ReferenceEquals(c.character, other));
                select.Forget();
                Assert.IsTrue(select.OnDrawElement(list, row, stats));
                Assert.AreEqual(4, select.Labels.Count, "two lines");
                Assert.AreEqual(ScreenTextTable.Text(0, 40), select.Labels[0]);
                Assert.AreEqual(ScreenTextTable.Text(0, 41), select.Labels[2]);
                Assert.AreEqual(300 + 100, select.LabelRects[2].x, "a character's lines a width apart");
            }));
            foreach (object step in rig.Gui.Run())
                yield return step;
            for (int frames = 0; frames < 30 && !probe.Idle; ++frames)
                yield return null;
            Assert.IsTrue(probe.Idle, "GUI passes ran");
            if (failure != null)
                throw failure;

            // A real click on the wide choose area of the second row, far left of its picture.
            rig.Player.items.Clear();
            rig.Item(stacked, 3);
            rig.Item(stacked);
            rig.Select.OnEnter(new MaterialSelection { target = Rig.Info(rig.Player.items[0]), sameKindMode = true, maxCount = 2 });
            rig.Gui.Manager.rootHandler = rig.Select;
            rig.Gui.Driver.Click(100, 100 + 60 + 100 - 20);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.IsFalse(rig.Select.candidates[0].selected);
            Assert.IsTrue(rig.Select.candidates[1].selected, "the second row is chosen");
        }
    }

    static string At(Rect r)
    {
        return r.x + " " + r.y;
    }
}
