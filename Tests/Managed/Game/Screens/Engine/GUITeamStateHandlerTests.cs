using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The team panel over a real player state: slots from the saved team, battle items, drawing.
[TestFixture]
public class GUITeamStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GameObject Holder = new GameObject("Screens");
        public readonly GUIMenuRootStateHandler Menu;
        public readonly RecordingTeamScreen Team;
        public readonly CharAttrib A, B, C;
        public readonly SupporterAttrib S;
        public readonly ScreenTextTable Texts = new ScreenTextTable();

        public Rig()
        {
            GameDataManager data = Data.Start();
            A = data.CreateCharacter(Data.Hero, 1, 1, false);
            B = data.CreateCharacter(Data.Mage, 1, 1, false);
            C = data.CreateCharacter(Data.Mage, 1, 1, false);
            S = data.CreateSupporter(Data.Helper, 1, false);
            Data.Hero.resource0 = Picture("hero icon");
            Data.Hero.resource2 = Picture("hero picture");
            Data.Hero.resource3 = Picture("hero figure", 30, 50);
            Data.Mage.resource0 = Picture("mage icon");
            Data.Helper.resource0 = Picture("helper icon");
            Data.Potion.resource0 = Picture("potion icon");
            Holder.active = false;
            Menu = Holder.AddComponent<GUIMenuRootStateHandler>();
            Menu.emptySlotPictures = new[] { Named("empty character"), Named("empty supporter") };
            Menu.cardRenderer = Holder.AddComponent<GUICardRenderer>();
            Holder.active = true;
            Team = GUIStateHandler.GetOrAddHandler<RecordingTeamScreen>(Holder);
        }

        static Texture2D Named(string name, int w = 4, int h = 4)
        {
            Texture2D t = new Texture2D(w, h);
            t.name = name;
            return t;
        }

        static TextureRef Picture(string name, int w = 4, int h = 4)
        {
            TextureRef r = new TextureRef();
            r.texture = Named(name, w, h);
            return r;
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public void Dispose()
        {
            VornaEngine.Object.DestroyImmediate(Holder);
            Texts.Dispose();
            Data.Dispose();
        }
    }

    static string Slots(GUITeamStateHandler team)
    {
        List<string> parts = new List<string>();
        foreach (ItemCharSupporterInfo s in team.teamSlots)
            parts.Add(s == null ? "null" : s.character != null ? s.character.uid : "S" + s.supporter.uid);
        return string.Join(" ", parts.ToArray());
    }

    // A missing id keeps its place; without a supporter slot 3 is empty and shows the
    // empty-supporter picture; out-of-range slots answer null or false.
    [Test]
    public void SlotsFollowTheSavedTeam()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.A.uid, "999999", rig.C.uid };
            rig.Player.teamSupporter = "";
            rig.Team.OnEnter(null);
            Assert.IsTrue(rig.Team.cardRenderer != null && rig.Team.cardRenderer == rig.Menu.cardRenderer, "the menu root's card renderer");
            Assert.AreEqual(rig.A.uid + " null " + rig.C.uid + " null", Slots(rig.Team));
            GUIWidget icon = GUIManagerRig.Widget("Icon", GUIWidgetKind.Custom, 10, 20, 30, 40);
            Assert.IsTrue(rig.Team.DrawSlotIcon(icon, 3));
            Assert.IsTrue(rig.Team.DrawSlotIcon(icon, 1));
            Assert.IsTrue(rig.Team.DrawSlotIcon(icon, 0));
            Assert.IsFalse(rig.Team.DrawSlotIcon(icon, 4));
            Assert.AreEqual("picture empty supporter 10,20,30,40|picture empty character 10,20,30,40|picture hero icon 10,20,30,40",
                            string.Join("|", rig.Team.Drawn.ToArray()));
            Assert.IsNull(rig.Team.GetSlot(-1));
            Assert.IsNull(rig.Team.GetSlot(4));
            Assert.IsNull(rig.Team.GetSlot(1));

            rig.Player.teamMembers = new List<string> { rig.B.uid };
            rig.Player.teamSupporter = rig.S.uid;
            rig.Team.OnEnter(null);
            Assert.AreEqual(rig.B.uid + " null null S" + rig.S.uid, Slots(rig.Team), "a short team still has three character slots");
        }
    }

    // Three filled slots come out in slot order; the sequence reads the slots when it is walked.
    [Test]
    public void TeamSequencesAreLazyAndSkipEmptySlots()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.C.uid, "none", rig.A.uid };
            rig.Player.teamSupporter = rig.S.uid;
            rig.Team.OnEnter(null);
            IEnumerable<CharAttrib> team = rig.Team.GetTeamCharacters();
            IEnumerable<SupporterAttrib> supporters = rig.Team.GetTeamSupporters();
            List<string> uids = new List<string>();
            foreach (CharAttrib c in team)
                uids.Add(c.uid);
            Assert.AreEqual(rig.C.uid + " " + rig.A.uid, string.Join(" ", uids.ToArray()));
            rig.Player.teamMembers = new List<string> { rig.A.uid, rig.B.uid, rig.C.uid };
            rig.Player.teamSupporter = "";
            rig.Team.RefreshTeam();
            uids.Clear();
            foreach (CharAttrib c in team)
                uids.Add(c.uid);
            Assert.AreEqual(rig.A.uid + " " + rig.B.uid + " " + rig.C.uid, string.Join(" ", uids.ToArray()));
            Assert.IsFalse(supporters.GetEnumerator().MoveNext());
        }
    }

    // Counts over all stacks of the type, capped at 99; an unknown id is an empty slot.
    [Test]
    public void BattleItemsCountUpTo99()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.AddItemInstance(InvItemData.CreateCopy(rig.Data.Potion, 200, 0), true);
            rig.Player.AddItemInstance(InvItemData.CreateCopy(rig.Data.Potion, 50, 0), true);
            rig.Player.AddItemInstance(InvItemData.CreateCopy(rig.Data.Charm, 7, 0), true);
            rig.Player.markedIds = new List<int> { rig.Data.Potion.id, 12345 };
            rig.Team.OnEnter(null);
            Assert.AreEqual(3, rig.Team.battleItems.Count);
            Assert.AreEqual(99, rig.Team.GetBattleItemCount(0));
            Assert.AreEqual(0, rig.Team.GetBattleItemCount(1));
            Assert.AreEqual(0, rig.Team.GetBattleItemCount(3));
            Assert.AreEqual(0, rig.Team.GetBattleItemCount(-1));
            rig.Player.markedIds = new List<int> { rig.Data.Charm.id };
            rig.Team.RefreshBattleItems();
            Assert.AreEqual(7, rig.Team.GetBattleItemCount(0));
            Assert.IsFalse(rig.Team.DrawBattleItemIcon(new Rect(0, 0, 8, 8), 1));
            rig.Player.markedIds = new List<int> { rig.Data.Potion.id };
            rig.Team.RefreshBattleItems();
            Assert.IsTrue(rig.Team.DrawBattleItemIcon(new Rect(1, 2, 8, 8), 0));
            Assert.AreEqual("picture potion icon 1,2,8,8", rig.Team.Drawn[0]);
        }
    }

    // Names from text section 7, the figure at its own size, cards by the kind each slot holds.
    [Test]
    public void SlotsDrawTheirNamesFiguresAndCards()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.A.uid };
            rig.Player.teamSupporter = rig.S.uid;
            rig.Team.OnEnter(null);
            Rect r = new Rect(5, 6, 100, 100);
            Assert.IsTrue(rig.Team.DrawSlotName(r, 0));
            Assert.IsTrue(rig.Team.DrawSlotFigure(r, 0));
            Assert.IsTrue(rig.Team.DrawSlotPicture(r, 0));
            Assert.IsFalse(rig.Team.DrawSlotName(r, 1));
            Assert.IsFalse(rig.Team.DrawSlotFigure(r, 2));
            Assert.IsTrue(rig.Team.DrawSlotFigure(r, 3), "no figure picture still answers true");
            GUIWidget card = GUIManagerRig.Widget("Card", GUIWidgetKind.Custom, 7, 8, 9, 10);
            Assert.IsTrue(rig.Team.DrawTeamSlotCard(null, card, 0, true, true));
            Assert.IsTrue(rig.Team.DrawTeamSlotCard(null, card, 3, false, true));
            Assert.IsFalse(rig.Team.DrawTeamSlotCard(null, card, 1, true, true));
            ItemCharSupporterInfo item = new ItemCharSupporterInfo();
            item.InitWithItem(InvItemData.CreateCopy(rig.Data.Armor, 1, 0));
            Assert.IsTrue(rig.Team.DrawInfoCard(r, item, true, true, false));
            rig.Team.DrawEntry(r, rig.Team.GetSlot(0), false);
            Assert.IsFalse(rig.Team.DrawInfoCard(r, null, true, true, true));
            Assert.IsTrue(rig.Team.DrawInfoCard(r, new ItemCharSupporterInfo(), true, true, true), "an empty entry draws nothing");
            Assert.AreEqual(string.Join("|", new[]
            {
                "label 7.1 5,6,100,100", "picture hero figure 5,6,30,50", "picture hero picture 5,6,100,100",
                "character " + rig.A.uid + " True True 7,8,9,10", "supporter " + rig.S.uid + " False 7,8,9,10",
                "item 4001 True False 5,6,100,100", "character " + rig.A.uid + " False True 5,6,100,100"
            }), string.Join("|", rig.Team.Drawn.ToArray()));
        }
    }
    // The detail overlay on the same object draws its entry through the team panel: the card
    // side compact, the detail side with the team as context.
    [Test]
    public void TheDetailOverlayDrawsThroughTheTeamPanel()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.teamMembers = new List<string> { rig.A.uid };
            rig.Team.OnEnter(null);
            GUIInfoDetailStateHandler detail = GUIStateHandler.GetOrAddHandler<GUIInfoDetailStateHandler>(rig.Holder);
            detail.SetInfo(rig.Team.GetSlot(0));
            GUIPanel cards = GUIManagerRig.Panel(GUIInfoDetailStateHandler.CardPanelName, 0, 0, 960, 640);
            Assert.IsTrue(detail.OnDrawElement(cards, 0, GUIManagerRig.Widget(GUIInfoDetailStateHandler.FrontWidgetName, GUIWidgetKind.Custom, 1, 2, 3, 4)));
            Assert.IsTrue(detail.OnDrawElement(cards, 0, GUIManagerRig.Widget(GUIInfoDetailStateHandler.DetailWidgetName, GUIWidgetKind.Custom, 5, 6, 7, 8)));
            Assert.AreEqual("character " + rig.A.uid + " True True 1,2,3,4|character " + rig.A.uid + " False True 5,6,7,8",
                            string.Join("|", rig.Team.Drawn.ToArray()));
        }
    }
}
