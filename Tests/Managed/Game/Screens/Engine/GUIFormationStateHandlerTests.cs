using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The team screen's character cards, noted instead of drawn: whether a compact one shows its body art.
public class FormationCardLog : GUITeamStateHandler
{
    public readonly List<bool> bodyArt = new List<bool>();

    public override void DrawCharacterCard(Rect r, CharAttrib character, bool compact, bool option)
    {
        if (compact)
            bodyArt.Add(option);
    }
}

// The formation screen over a real player state, with the inventory screen on the same object:
// totals and the best power, the viewer switch, the weapon picture and the inventory openings.
[TestFixture]
public class GUIFormationStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly GameObject Screens = new GameObject("Menu");
        public readonly GUIMenuRootStateHandler Menu;
        public readonly CharacterPreview Viewer;
        public readonly GUIFormationStateHandler Formation;
        public readonly GUIInventoryStateHandler Inventory;
        public readonly FormationCardLog Cards;
        public readonly ScreenTextTable Texts = new ScreenTextTable();

        public Rig(bool withViewer = true, bool logCards = false)
        {
            Data.Hero.value4 = 10;
            Data.Mage.value4 = 11;
            Data.Start();
            GameAssets.UseServer = false;
            Gui = new GUIManagerRig(new[] {
                GUIManagerRig.Panel(GUIFormationStateHandler.MemberPanelName, 0, 0, 400, 600,
                    GUIManagerRig.Widget(GUIFormationStateHandler.ViewerOnWidgetName, GUIWidgetKind.RadioButton, 0, 0, 40, 40),
                    GUIManagerRig.Widget(GUIFormationStateHandler.ViewerOffWidgetName, GUIWidgetKind.RadioButton, 40, 0, 40, 40)),
                GUIManagerRig.Panel(GUIFormationStateHandler.ActionPanelName, 400, 0, 400, 600),
                GUIManagerRig.Panel(GUIFormationStateHandler.SlotPanelName, 800, 0, 160, 600),
                GUIManagerRig.Panel(GUIInventoryStateHandler.TabPanelName, 0, 0, 960, 100),
                GUIManagerRig.Panel(GUIInventoryStateHandler.ListPanelName, 0, 100, 960, 500) });
            Screens.active = false;
            Menu = Screens.AddComponent<GUIMenuRootStateHandler>();
            Menu.cardRenderer = Screens.AddComponent<GUICardRenderer>();
            if (withViewer)
                Viewer = Screens.AddComponent<CharacterPreview>();
            Screens.active = true;
            Formation = GUIStateHandler.GetOrAddHandler<GUIFormationStateHandler>(Screens);
            Inventory = GUIStateHandler.GetOrAddHandler<GUIInventoryStateHandler>(Screens);
            if (logCards)
                Formation.team = Cards = GUIStateHandler.GetOrAddHandler<FormationCardLog>(Screens);
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public bool Click(string panel, string widget)
        {
            GUIPanel p = Gui.Manager.FindPanel(panel);
            return Formation.OnWidgetClicked(p, 0, GUIManagerRig.Widget(widget, GUIWidgetKind.Button, 0, 0, 10, 10));
        }

        public void Dispose()
        {
            VornaEngine.Object.DestroyImmediate(Screens);
            Texts.Dispose();
            Gui.Dispose();
            Data.Dispose();
        }
    }

    // The compact card leaves its frame to the 3D viewer while the viewer is on; with the viewer
    // off, or with no viewer on the menu to fill the frame, the card shows the body art, and the
    // viewer's switch, which would change nothing, is hidden.
    [Test]
    public void TheCompactCardShowsTheBodyArtUnlessAViewerFillsItsFrame()
    {
        foreach (bool withViewer in new[] { true, false })
        {
            using (Rig rig = new Rig(withViewer, true))
            {
                CharAttrib a = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
                rig.Player.teamMembers = new List<string> { a.uid };
                rig.Menu.SetChild(rig.Formation, null);
                Assert.AreEqual(withViewer, rig.Formation.viewerToggle.visible, withViewer ? "the switch with the viewer" : "the switch with no viewer");
                GUIPanel member = rig.Gui.Manager.FindPanel(GUIFormationStateHandler.MemberPanelName);
                GUIWidget card = GUIManagerRig.Widget(GUIFormationStateHandler.CompactCardWidgetName, GUIWidgetKind.Custom, 0, 0, 288, 407);
                Assert.IsTrue(rig.Formation.OnDrawElement(member, 0, card));
                rig.Click(GUIFormationStateHandler.MemberPanelName, GUIFormationStateHandler.ViewerOffWidgetName);
                rig.Formation.OnDrawElement(member, 0, card);
                rig.Click(GUIFormationStateHandler.MemberPanelName, GUIFormationStateHandler.ViewerOnWidgetName);
                rig.Formation.OnDrawElement(member, 0, card);
                bool[] expected = withViewer ? new[] { false, true, false } : new[] { true, true, true };
                Assert.AreEqual(expected, rig.Cards.bodyArt.ToArray(), withViewer ? "with the viewer" : "with no viewer");
            }
        }
    }

    // Entering computes the totals and records the best team power, which a weaker team later
    // does not lower.
    [Test]
    public void EnteringRecordsTheBestPower()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            CharAttrib b = rig.Player.CreateCharacter(rig.Data.Mage, 1, 1, false);
            rig.Data.Hero.statTemplate.Attack = 40;
            rig.Data.Mage.statTemplate.Attack = 30;
            rig.Player.teamMembers = new List<string> { a.uid, b.uid };
            rig.Menu.SetChild(rig.Formation, null);
            int best = rig.Formation.teamPower;
            Assert.IsTrue(best > 0, "a team of two has power");
            Assert.AreEqual(best, rig.Player.statistics[GUIFormationStateHandler.BestPowerRecord]);
            Assert.AreEqual(best, rig.Player.teamPower);
            int attack = rig.Formation.totalA;
            Assert.IsTrue(attack >= 70, "the attack total adds both members");

            rig.Player.teamMembers = new List<string> { b.uid };
            rig.Menu.SetChild(rig.Formation, null);
            Assert.IsTrue(rig.Formation.teamPower < best);
            Assert.AreEqual(best, rig.Player.statistics[GUIFormationStateHandler.BestPowerRecord], "the best power is kept");
        }
    }

    // The supporter slot hides the viewer switch and turns the viewer off; a character slot
    // turns it on again for that character; leaving switches it off.
    [Test]
    public void SupporterSlotTurnsTheViewerOff()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            SupporterAttrib s = rig.Player.CreateSupporter(rig.Data.Helper, 1, false);
            rig.Player.teamMembers = new List<string> { a.uid };
            rig.Player.teamSupporter = s.uid;
            rig.Menu.SetChild(rig.Formation, null);
            Assert.IsTrue(rig.Viewer.enabled);
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.SlotPanelName, GUIFormationStateHandler.SlotWidgetPrefix + "3"));
            Assert.AreEqual(3, rig.Formation.currentSlot);
            Assert.IsFalse(rig.Formation.viewerToggle.visible);
            Assert.IsFalse(rig.Viewer.enabled);
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.SlotPanelName, GUIFormationStateHandler.SlotWidgetPrefix + "0"));
            Assert.IsTrue(rig.Formation.viewerToggle.visible);
            Assert.IsTrue(rig.Viewer.enabled);
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.MemberPanelName, GUIFormationStateHandler.ViewerOffWidgetName));
            Assert.IsFalse(rig.Formation.showViewer);
            Assert.IsFalse(rig.Click(GUIFormationStateHandler.SlotPanelName, GUIFormationStateHandler.SlotWidgetPrefix + "4"));
            rig.Formation.OnLeave();
            Assert.IsFalse(rig.Viewer.enabled);
        }
    }

    // The weapon picture is the first subkind-1 item's; the gear button does nothing on an
    // empty slot and otherwise opens the inventory on the weapon tab for that member.
    [Test]
    public void GearButtonOpensTheInventoryForAFilledSlotOnly()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            ItemDataTable sword = Records.ItemDefinition(4050, 1, GUIFormationStateHandler.WeaponSubkind);
            Texture2D picture = new Texture2D(4, 4);
            sword.resource0 = new TextureRef { texture = picture };
            InvItemData held = InvItemData.CreateCopy(sword, 1, 0);
            a.equipment[0] = held;
            rig.Player.teamMembers = new List<string> { "", a.uid };
            rig.Menu.SetChild(rig.Formation, null);
            Assert.IsNull(rig.Formation.weaponIcon);
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.ActionPanelName, GUIInventoryStateHandler.GearButtonName));
            Assert.IsTrue(ReferenceEquals(rig.Formation, rig.Menu.child), "nothing opens for an empty slot");

            rig.Click(GUIFormationStateHandler.SlotPanelName, GUIFormationStateHandler.SlotWidgetPrefix + "1");
            Assert.IsTrue(ReferenceEquals(picture, rig.Formation.weaponIcon));
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.ActionPanelName, GUIInventoryStateHandler.GearButtonName));
            Assert.IsTrue(ReferenceEquals(rig.Inventory, rig.Menu.child));
            Assert.AreEqual(1, rig.Inventory.tab);
            Assert.AreEqual(GUIInventoryStateHandler.GearButtonName, rig.Inventory.slotName);
            Assert.IsTrue(rig.Inventory.assignMode);
            Assert.IsTrue(ReferenceEquals(a, rig.Inventory.target.character));
        }
    }

    // The member button on an empty slot opens the inventory with no target; assigning a
    // character there goes back to the formation, which shows it in that slot, and the save read
    // back names it in that slot. The supporter slot opens the supporter list.
    [Test]
    public void AssigningFromTheMemberButtonIsSavedInThatSlot()
    {
        using (Rig rig = new Rig())
        {
            CharAttrib a = rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            CharAttrib b = rig.Player.CreateCharacter(rig.Data.Mage, 1, 1, false);
            rig.Player.CreateSupporter(rig.Data.Helper, 1, false);
            rig.Player.teamMembers = new List<string> { a.uid };
            rig.Menu.SetChild(rig.Formation, null);
            rig.Click(GUIFormationStateHandler.SlotPanelName, GUIFormationStateHandler.SlotWidgetPrefix + "2");
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.ActionPanelName, GUIInventoryStateHandler.MemberSlotName));
            Assert.IsTrue(ReferenceEquals(rig.Inventory, rig.Menu.child));
            Assert.IsNull(rig.Inventory.target);
            Assert.AreEqual(GUIInventoryStateHandler.CharacterSlotNames[2], rig.Inventory.slotName);
            Assert.AreEqual(1, rig.Inventory.entries.Count, "only the character not in the team");
            rig.Inventory.Assign(rig.Inventory.entries[0]);
            Assert.IsTrue(ReferenceEquals(rig.Formation, rig.Menu.child));
            Assert.IsTrue(ReferenceEquals(b, rig.Formation.team.GetSlot(2).character));

            rig.Data.Start();
            List<string> saved = rig.Data.Manager.teamMembers;
            Assert.AreEqual(3, saved.Count);
            Assert.AreEqual(a.uid, saved[0]);
            Assert.IsNull(rig.Data.Manager.FindCharacter(saved[1]), "slot 1 stays empty");
            Assert.AreEqual(b.uid, saved[2]);

            rig.Menu.SetChild(rig.Formation, null);
            rig.Click(GUIFormationStateHandler.SlotPanelName, GUIFormationStateHandler.SlotWidgetPrefix + "3");
            rig.Click(GUIFormationStateHandler.ActionPanelName, GUIInventoryStateHandler.MemberSlotName);
            Assert.AreEqual(GUIInventoryStateHandler.SupporterSlotName, rig.Inventory.slotName);
            Assert.AreEqual(3, rig.Inventory.listMode);
        }
    }

    // A battle-item slot opens the battle-item tab for that slot.
    [Test]
    public void BattleItemSlotOpensTheBattleItemTab()
    {
        using (Rig rig = new Rig())
        {
            rig.Menu.SetChild(rig.Formation, null);
            string slot = GUIInventoryStateHandler.BattleItemSlotNames[1];
            Assert.IsTrue(rig.Click(GUIFormationStateHandler.ActionPanelName, slot));
            Assert.IsTrue(ReferenceEquals(rig.Inventory, rig.Menu.child));
            Assert.AreEqual(3, rig.Inventory.tab);
            Assert.AreEqual(slot, rig.Inventory.slotName);
            Assert.IsFalse(rig.Click(GUIFormationStateHandler.ActionPanelName, "NoSuchWidget"));
        }
    }
}
