using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The player record screen over a real player state, offline, its labels and pop-ups recorded.
[TestFixture]
public class GUIPlayerRecordStateHandlerTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIManagerRig Gui;
        public readonly GUIPopupQueue Queue;
        public readonly GameObject MenuHolder = new GameObject("Menu");
        public readonly GUIMenuRootStateHandler Menu;
        public readonly RecordingPlayerRecord Screen;
        public readonly GUIPanel Profile, Stats, Footer;
        public int Saves;
        readonly bool online = GameAssets.UseServer;
        readonly int[] savedTable = CharAttrib.levelExp;

        public Rig()
        {
            GameDataManager data = Data.Start();
            GameAssets.UseServer = false;
            CharAttrib.levelExp = new[] { 0, 300, 500, 700, 900, 1100, 1300, 1500, 1700, 1900, 2100, 2300 };
            Profile = GUIManagerRig.Panel(GUIPlayerRecordStateHandler.ProfilePanelName, 0, 0, 960, 640);
            Stats = GUIManagerRig.Panel(GUIPlayerRecordStateHandler.StatsPanelName, 0, 0, 960, 640);
            Footer = GUIManagerRig.Panel(GUIPlayerRecordStateHandler.FooterPanelName, 0, 600, 960, 40,
                                         GUIManagerRig.Widget(GUIPlayerRecordStateHandler.SpareTab, GUIWidgetKind.Button, 0, 0, 90, 30));
            Gui = new GUIManagerRig(new[] { Profile, Stats, Footer });
            Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
            MenuHolder.active = false;
            Menu = MenuHolder.AddComponent<GUIMenuRootStateHandler>();
            MenuHolder.active = true;
            Screen = GUIStateHandler.GetOrAddHandler<RecordingPlayerRecord>(Gui.Holder);
            PlayerSaveFile.BeforeReplace = () => ++Saves;
            data.level = 10;
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public void SetText(int section, int index, string text)
        {
            ScreenTexts.CurrentTable().sections[section].values[index] = text;
        }

        public PopupRequest Only()
        {
            Assert.AreEqual(1, Queue.queue.Count, "one pop-up");
            PopupRequest head = Queue.queue[0];
            Queue.queue.Clear();
            return head;
        }

        public bool Click(string widget)
        {
            return Screen.OnWidgetClicked(Profile, 0, GUIManagerRig.Widget(widget, GUIWidgetKind.Button, 0, 0, 90, 30));
        }

        public void Dispose()
        {
            GameAssets.UseServer = online;
            CharAttrib.levelExp = savedTable;
            VornaEngine.Object.DestroyImmediate(MenuHolder);
            Gui.Dispose();
            Texts.Dispose();
            Data.Dispose();
        }
    }

    // The win ratios divide whole numbers and show the no-value text without a divisor; the
    // counters show their caps of level 10.
    [Test]
    public void RatiosAndCapsShowAsNumbers()
    {
        using (Rig rig = new Rig())
        {
            rig.Screen.OnEnter(null);
            rig.Player.statistics = new List<int> { 3, 2, 0, 0 };
            Assert.AreEqual("66", rig.Screen.Drawn("RecordRatio1"));
            Assert.AreEqual(GUIPlayerRecordStateHandler.NoValueText, rig.Screen.Drawn("RecordRatio5"), "entries past the list count as 0");
            rig.Player.statistics = new List<int> { 0, 2, 0, 0, 4, 5, 6, 7 };
            Assert.AreEqual(GUIPlayerRecordStateHandler.NoValueText, rig.Screen.Drawn("RecordRatio1"));
            Assert.AreEqual("125", rig.Screen.Drawn("RecordRatio5"));
            Assert.AreEqual("7", rig.Screen.Drawn("RecordCount7"));
            Assert.AreEqual("4", rig.Screen.Drawn("RecordCount4"));
            rig.Player.pointsA = 7;
            rig.Player.pointsB = 2;
            Assert.AreEqual("7/68", rig.Screen.Drawn("RecordCounter4"));
            Assert.AreEqual("2/5", rig.Screen.Drawn("RecordCounter5"));
            Assert.IsNull(rig.Screen.Drawn("Other"), "other widgets are left to the GUI manager");
        }
    }

    // The gift line and the timers follow the scene's wording.
    [Test]
    public void TheGiftLineAndTimersFollowTheScenesFormats()
    {
        using (Rig rig = new Rig())
        {
            rig.Screen.OnEnter(null);
            rig.Player.collectCount = 1;
            rig.Player.collectAvailableAt = rig.Data.Now.AddMinutes(3).AddSeconds(5);
            rig.Screen.giftFormat = "{0}|{1}|{2}|{3}|{4:00}|{5:00}";
            Assert.AreEqual(rig.Player.GetCollectAmount() + "|1|3|0|03|05", rig.Screen.Drawn("RecordGiftStatus"));
            rig.Player.collectAvailableAt = rig.Data.Now.AddMinutes(-1);
            Assert.AreEqual(rig.Player.GetCollectAmount() + "|1|3|0|00|00", rig.Screen.Drawn("RecordGiftStatus"), "a due gift waits no time");
            rig.Screen.timeFormat = "{0}h{1}m{2}s";
            string timer = rig.Screen.Drawn("RecordTimer1");
            Assert.IsTrue(System.Text.RegularExpressions.Regex.IsMatch(timer, "^[0-9]+h[0-9]+m[0-9]+s$"), timer);
        }
    }

    // Past the level table the experience shows against the unknown need instead of failing.
    [Test]
    public void ALevelPastTheTableShowsNoException()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.experience = 40;
            rig.Player.level = 12;
            Assert.AreEqual("40/999999", rig.Screen.Drawn("RecordExperience"));
            rig.Player.level = 500;
            Assert.AreEqual("40/999999", rig.Screen.Drawn("RecordExperience"));
            rig.Player.level = 3;
            Assert.AreEqual("40/700", rig.Screen.Drawn("RecordExperience"));
        }
    }

    // The tier's points against its table entry, and the last entry past the table; tier 0
    // has no benefits.
    [Test]
    public void TierFiguresUseTheTableOrItsLastEntry()
    {
        using (Rig rig = new Rig())
        {
            int[] table = GameDataManager.StoreCapacityTable;
            rig.Player.storeLevel = 0;
            rig.Player.storedCurrency = 40;
            Assert.AreEqual("40/" + table[0], rig.Screen.Drawn("RecordTierPoints"));
            Assert.AreEqual((table[0] - 40).ToString(), rig.Screen.Drawn("RecordTierNeed"));
            Assert.AreEqual(GUIPlayerRecordStateHandler.NoValueText, rig.Screen.Drawn("RecordBenefit0"));
            rig.Player.storeLevel = table.Length + 3;
            Assert.AreEqual("40/" + table[table.Length - 1], rig.Screen.Drawn("RecordTierPoints"));
            rig.Player.storeLevel = 2;
            Assert.AreEqual("25", rig.Screen.Drawn("RecordBenefit0"));
            Assert.AreEqual("10", rig.Screen.Drawn("RecordBenefit1"));
        }
    }

    // A gift while the timer runs, or after the day's gifts, gives a self-closing message; a due
    // gift is claimed at once, announced with its amount and saved once.
    [Test]
    public void TheTimedGiftIsRefusedOrClaimedOffline()
    {
        using (Rig rig = new Rig())
        {
            rig.SetText(16, 35, "gift {0}");
            rig.Player.collectCount = 1;
            rig.Player.collectAvailableAt = rig.Data.Now.AddMinutes(3);
            Assert.IsTrue(rig.Click(GUIPlayerRecordStateHandler.GiftButton));
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.36 " + GUIPlayerRecordStateHandler.GiftTag + " 42 0 1", p.text + " " + p.tag + " " + p.flags.ToString("x") + " " + p.firstButton + " " + p.timeout);
            rig.Player.collectCount = 3;
            rig.Click(GUIPlayerRecordStateHandler.GiftButton);
            Assert.AreEqual("16.37", rig.Only().text);
            Assert.AreEqual(0, rig.Saves);

            rig.Player.collectCount = 1;
            rig.Player.collectAvailableAt = rig.Data.Now.AddMinutes(-1);
            rig.Player.currency1 = 5;
            rig.Player.storeLevel = 1;
            Assert.IsTrue(rig.Click(GUIPlayerRecordStateHandler.GiftButton));
            p = rig.Only();
            Assert.AreEqual("gift 15 41 1", p.text + " " + p.flags.ToString("x") + " " + p.firstButton);
            Assert.AreEqual(20, rig.Player.currency1);
            Assert.AreEqual(2, rig.Player.collectCount);
            Assert.AreEqual(1, rig.Saves);
        }
    }

    // Too few points and the last tier are refused; a tier-up raises the tier, shows the
    // three-line message with the benefits before and after, and saves once.
    [Test]
    public void TheTierUpIsRefusedOrAppliedOffline()
    {
        using (Rig rig = new Rig())
        {
            rig.SetText(16, 38, "tier {0} gift {1}");
            rig.SetText(16, 39, "a {0}>{1}");
            rig.SetText(16, 40, "b {0}>{1}");
            int[] table = GameDataManager.StoreCapacityTable;
            rig.Player.storeLevel = 0;
            rig.Player.storedCurrency = table[0] - 1;
            Assert.IsTrue(rig.Click(GUIPlayerRecordStateHandler.TierUpButton));
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.41 " + GUIPlayerRecordStateHandler.TierTag + " 42", p.text + " " + p.tag + " " + p.flags.ToString("x"));
            rig.Player.storeLevel = table.Length - 1;
            rig.Player.storedCurrency = 1000000;
            rig.Click(GUIPlayerRecordStateHandler.TierUpButton);
            Assert.AreEqual("16.42", rig.Only().text);
            Assert.AreEqual(table.Length - 1, rig.Player.storeLevel);

            rig.Player.storeLevel = 0;
            rig.Player.storedCurrency = table[0];
            rig.Click(GUIPlayerRecordStateHandler.TierUpButton);
            p = rig.Only();
            Assert.AreEqual(1, rig.Player.storeLevel);
            Assert.AreEqual("tier 13.1 gift " + GameDataManager.CollectAmountTable[1] + "\na 0>10\nb 0>0", p.text);
            Assert.AreEqual("41 1", p.flags.ToString("x") + " " + p.firstButton);
            Assert.AreEqual(1, rig.Saves);
        }
    }

    // The tabs switch the panels (only the records tab reports itself handled), the tab survives
    // a new entry, and the spare tab is hidden from the start.
    [Test]
    public void TabsSwitchThePanels()
    {
        using (Rig rig = new Rig())
        {
            Assert.IsFalse(rig.Footer.widgets[0].visible);
            rig.Screen.OnEnter(null);
            Assert.IsTrue(rig.Profile.visible && !rig.Stats.visible);
            Assert.IsTrue(rig.Click(GUIPlayerRecordStateHandler.StatsTab));
            Assert.IsTrue(!rig.Profile.visible && rig.Stats.visible);
            rig.Screen.OnEnter(null);
            Assert.IsTrue(!rig.Profile.visible && rig.Stats.visible, "the tab is kept");
            Assert.IsFalse(rig.Click(GUIPlayerRecordStateHandler.ProfileTab));
            Assert.IsTrue(rig.Profile.visible && !rig.Stats.visible);
            Assert.IsTrue(rig.Click(GUIPlayerRecordStateHandler.SpareTab));
            Assert.IsFalse(rig.Click("Elsewhere"));
        }
    }

    // Owned characters and supporters are counted per type on entry; a type outside the five is
    // left out.
    [Test]
    public void TheCollectionIsCountedPerType()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.characters.Clear();
            rig.Player.supporters.Clear();
            rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            rig.Player.CreateCharacter(rig.Data.Hero, 1, 1, false);
            rig.Player.CreateCharacter(rig.Data.Mage, 1, 1, false);
            rig.Data.Helper.kind = 4;
            rig.Player.CreateSupporter(rig.Data.Helper, 1, false);
            rig.Screen.OnEnter(null);
            Assert.AreEqual("0 2 1 0 0", string.Join(" ", Array.ConvertAll(rig.Screen.characterCounts, c => c.ToString())));
            Assert.AreEqual("1", rig.Screen.Drawn("RecordSupCount4"));
            Assert.IsTrue(rig.Screen.Styles["RecordSupCount4"] == GUIManager.Style4);
            rig.Data.Helper.kind = 9;
            rig.Screen.OnEnter(null);
            Assert.AreEqual("0 0 0 0 0", string.Join(" ", Array.ConvertAll(rig.Screen.supporterCounts, c => c.ToString())));
            Assert.IsNull(rig.Screen.Drawn("RecordSupCount5"));
        }
    }

    // Back goes to the screen the opener named, else to the home screen.
    [Test]
    public void BackReturnsToTheNamedOrTheHomeScreen()
    {
        using (Rig rig = new Rig())
        {
            RecordingScreen named = rig.Gui.Holder.AddComponent<RecordingScreen>();
            rig.Screen.OnEnter(new ReturnScreenArg { screen = named });
            Assert.IsTrue(rig.Click(GUIPlayerRecordStateHandler.BackButton));
            Assert.IsTrue(rig.Menu.child == named);
            rig.Screen.OnEnter(null);
            rig.Click(GUIPlayerRecordStateHandler.BackButton);
            Assert.IsTrue(rig.Menu.child is GUIHomeStateHandler);
        }
    }
}
