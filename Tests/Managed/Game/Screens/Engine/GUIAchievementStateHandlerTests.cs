using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The achievement screen over a real player state and the real game service, offline.
[TestFixture]
public class GUIAchievementStateHandlerTests
{
    sealed class Rig : ScreenRig
    {
        public readonly RecordingAchievement Screen;
        public readonly GUIPanel TabBar, Collection, Grid, Quests;
        readonly GUIStyle savedStyle = GUIManager.Style1;

        public Rig()
        {
            GUIManager.Style1 = new GUIStyle();
            TabBar = GUIManagerRig.Panel(GUIAchievementStateHandler.TabBarName, 0, 0, 960, 40,
                GUIManagerRig.Widget(GUIAchievementStateHandler.QuestsTab, GUIWidgetKind.Button, 0, 0, 90, 30),
                GUIManagerRig.Widget(GUIAchievementStateHandler.CollectionTab, GUIWidgetKind.Button, 100, 0, 90, 30));
            Collection = GUIManagerRig.Panel(GUIAchievementStateHandler.CollectionPanelName, 0, 40, 960, 600);
            Grid = GUIManagerRig.Panel(GUIAchievementStateHandler.GridPanelName, 0, 80, 800, 240);
            Quests = GUIManagerRig.Panel(GUIAchievementStateHandler.QuestPanelName, 0, 80, 800, 100);
            Quests.repeated = true;
            Quests.scroll.vertical = true;
            Quests.scroll.stepY = 110;
            Open(new[] { TabBar, Collection, Grid, Quests });
            OpenMenu();
            Screen = GUIStateHandler.GetOrAddHandler<RecordingAchievement>(Gui.Holder);
            CountSaves();
        }

        public void Load(params GameQuestDefinitionData.Data[] quests)
        {
            GameQuestDefinitionData definitions = new GameQuestDefinitionData { list = new List<GameQuestDefinitionData.Data>(quests) };
            Screen.OnAchievementData(true, new Dictionary<string, GameConnectionData> { { LocalServiceTexts.QuestDefinitionKey, definitions } });
        }

        public bool Click(GUIPanel panel, int row, string widget)
        {
            return Screen.OnWidgetClicked(panel, row, Button(widget));
        }

        protected override void Restore()
        {
            GUIManager.Style1 = savedStyle;
        }
    }

    static GameQuestDefinitionData.Data Quest(int id, int target)
    {
        return new GameQuestDefinitionData.Data { Kind = "Stage", QuestId = id, Target = target };
    }

    void Progress(Rig rig, int id, int progress, int claimed)
    {
        AchievementQuest q = rig.Player.GetQuestRecord(id);
        q.value1 = progress;
        q.value2 = claimed;
    }

    static string Ids(Rig rig)
    {
        List<string> ids = new List<string>();
        foreach (QuestRow r in rig.Screen.questRows)
            ids.Add(r.quest.id.ToString());
        return string.Join(" ", ids.ToArray());
    }

    // Claimable first, then begun, then not begun, claimed last; among equals by category and id.
    [Test]
    public void QuestsSortClaimableBegunOpenClaimed()
    {
        using (Rig rig = new Rig())
        {
            Progress(rig, 1, 5, 0);
            Progress(rig, 2, 0, 0);
            Progress(rig, 3, 5, 1);
            Progress(rig, 4, 3, 0);
            rig.Load(Quest(1, 5), Quest(2, 5), Quest(3, 5), Quest(4, 5));
            Assert.AreEqual("1 4 2 3", Ids(rig));
            Assert.AreEqual(4, rig.Quests.scroll.itemCount);

            Progress(rig, 9, 5, 0);
            Progress(rig, 7, 5, 0);
            rig.Load(Quest(9, 5), Quest(7, 5), Quest(2, 5));
            Assert.AreEqual("7 9 2", Ids(rig), "two claimable quests of one category by id");
        }
    }

    // Offline every template gets an ownership record (count 0 when it was missing); owned
    // entries are those counted at least once; the badge bit is cleared; the filters pick kinds.
    [Test]
    public void AnOfflineLoadBuildsTheCollectionFromTheRecords()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.ownershipRecords.Clear();
            rig.Player.GetOwnershipRecord(1, rig.Data.Mage.GetId()).value = 2;
            rig.Player.noticeFlags = 0x13;
            rig.Load();
            Assert.AreEqual(3, rig.Player.ownershipRecords.Count);
            Assert.AreEqual(0, rig.Player.GetOwnershipRecord(2, rig.Data.Helper.GetId()).value);
            Assert.AreEqual(0x03, rig.Player.noticeFlags);
            List<string> owned = new List<string>();
            foreach (CollectionEntry e in rig.Screen.collection)
                owned.Add(e.GetId() + (e.owned ? "+" : "-"));
            Assert.AreEqual("1001- 1002+ 3001-", string.Join(" ", owned.ToArray()));
            Assert.IsTrue(rig.Click(rig.TabBar, 0, GUIAchievementStateHandler.CollectionTab));
            Assert.AreEqual(3, rig.Screen.collectionView.Count);
            Assert.IsFalse(rig.Quests.visible);
            rig.Click(rig.Collection, 0, "FilterSupportersTab");
            Assert.AreEqual(1, rig.Screen.collectionView.Count);
            Assert.IsTrue(rig.Screen.collectionView[0].hasSupporter);
            rig.Click(rig.Collection, 0, "FilterItemsTab");
            Assert.AreEqual(0, rig.Screen.collectionView.Count);
            rig.Click(rig.Collection, 0, "FilterCharactersTab");
            Assert.AreEqual(2, rig.Screen.collectionView.Count);
            Assert.IsFalse(rig.Click(rig.Collection, 0, "Other"));
            Assert.IsTrue(rig.Click(rig.TabBar, 0, GUIAchievementStateHandler.QuestsTab));
            Assert.IsTrue(rig.Quests.visible);
        }
    }

    // The saved progress replaces the reply's; a missing record is created at 0.
    [Test]
    public void OfflineTheSavedProgressIsShown()
    {
        using (Rig rig = new Rig())
        {
            Progress(rig, 5, 2, 0);
            GameQuestDefinitionData.Data five = Quest(5, 4);
            five.Progress = 4;
            five.Claimed = 1;
            rig.Load(five, Quest(6, 4));
            AchievementQuestInfo q = rig.Screen.questRows[0].quest;
            Assert.AreEqual("5 2 0", q.id + " " + q.progress + " " + q.state);
            Assert.AreEqual(0, rig.Player.GetQuestRecord(6).value1);
        }
    }

    // An offline claim: the points rise once by the quest's points, the message lists them first,
    // the quest is claimed and the game is saved once; a second claim is refused.
    [Test]
    public void AnOfflineClaimRaisesThePointsOnce()
    {
        using (Rig rig = new Rig())
        {
            rig.SetText(16, 124, "{0}={1}");
            GameQuestDefinitionData.Data quest = Quest(8, 3);
            quest.Points = 5;
            quest.Counter1 = 7;
            Progress(rig, 8, 3, 0);
            rig.Player.questPoints = 10;
            rig.Player.currency1 = 0;
            rig.Load(quest);
            rig.Saves = 0;
            Assert.IsTrue(rig.Click(rig.Quests, 0, GUIAchievementStateHandler.ClaimButton));
            PopupRequest p = rig.Only();
            Assert.AreEqual("16.123\n0.13=5\n0.8=7\n", p.text);
            Assert.AreEqual(GUIAchievementStateHandler.RewardTag + " 1 1 2", p.tag + " " + p.flags + " " + p.firstButton + " " + p.picture);
            Assert.AreEqual(15, rig.Player.questPoints);
            Assert.AreEqual(7, rig.Player.currency1);
            Assert.AreEqual(1, rig.Screen.questRows[0].quest.state);
            Assert.AreEqual(1, rig.Player.GetQuestRecord(8).value2);
            Assert.AreEqual(1, rig.Saves);

            rig.Click(rig.Quests, 0, GUIAchievementStateHandler.ClaimButton);
            Assert.AreEqual("16.121", rig.Only().text, "the service refuses a second claim");
            Assert.AreEqual(15, rig.Player.questPoints);
            Assert.IsTrue(rig.Click(rig.Quests, 5, GUIAchievementStateHandler.ClaimButton), "a row out of range is still taken");
            Assert.AreEqual(0, rig.Queue.queue.Count);
        }
    }

    // Failed claims close by themselves with the code's line; a reply for an unknown quest changes nothing.
    [Test]
    public void FailedClaimsShowTheCodesLine()
    {
        using (Rig rig = new Rig())
        {
            string[][] cases = { new[] { ServerErrorCodes.CodeD, "16.122" }, new[] { ServerErrorCodes.CodeE, "16.61" }, new[] { "other", "16.121" } };
            foreach (string[] c in cases)
            {
                rig.Screen.OnRewardClaimed(false, c[0], 1, null);
                PopupRequest p = rig.Only();
                Assert.AreEqual(c[1] + " " + GUIAchievementStateHandler.ErrorTag + " 2 0 1", p.text + " " + p.tag + " " + p.flags + " " + p.firstButton + " " + p.timeout, c[0]);
            }
            rig.Screen.OnRewardClaimed(true, "OK", 99, null);
            Assert.AreEqual(0, rig.Queue.queue.Count);
        }
    }

    // The weekly bonus tabs of the bar open the weekly screen at their track.
    [Test]
    public void TheBonusTabsOpenTheWeeklyScreenAtTheirTrack()
    {
        using (Rig rig = new Rig())
        {
            Assert.IsTrue(rig.Click(rig.TabBar, 0, "RecordsTab3"));
            GUIWeeklyBonusStateHandler weekly = rig.Menu.child as GUIWeeklyBonusStateHandler;
            Assert.IsNotNull(weekly);
            Assert.AreEqual(3, weekly.tab);
            Assert.IsTrue(rig.Click(rig.TabBar, 0, "RecordsTab1"));
            Assert.AreEqual(0, weekly.tab);
            Assert.IsTrue(rig.Click(rig.TabBar, 0, GUIAchievementStateHandler.SpareTab));
            Assert.IsFalse(rig.Click(rig.TabBar, 0, "BonusTab0"));
            weekly.OnLeave();
        }
    }

    static GUIWidget Named(string name, int textures)
    {
        return ScreenRig.Pictured(name, 30, textures);
    }

    static int Count(List<string> drawn, string start)
    {
        return drawn.FindAll(s => s.StartsWith(start)).Count;
    }

    // Each mode shows its own panels: the quest list, or the collection's filters and grid.
    [Test]
    public void EachModeShowsItsOwnPanels()
    {
        using (Rig rig = new Rig())
        {
            rig.Load();
            foreach (int mode in new[] { 0, 1, 0 })
            {
                rig.Screen.ShowMode(mode);
                Assert.AreEqual(mode == 0 ? "True False False" : "False True True",
                                rig.Quests.visible + " " + rig.Collection.visible + " " + rig.Grid.visible, "mode " + mode);
            }
        }
    }

    // At least four rows of ten: 7 entries give 40 cells and 41 give 50; the scroll limit is the
    // content height minus the panel's.
    [Test]
    public void TheGridHasAtLeastFourRows()
    {
        using (Rig rig = new Rig())
        {
            rig.Load();
            rig.Screen.ShowMode(1);
            GUIWidget cells = Named(GUIAchievementStateHandler.GridCells, 5);
            CollectionEntry sample = rig.Screen.collection[0];
            foreach (int n in new[] { 7, 41 })
            {
                rig.Screen.collectionView.Clear();
                for (int i = 0; i < n; i++)
                    rig.Screen.collectionView.Add(sample);
                List<string> drawn = rig.Screen.Draw(rig.Grid, 0, cells);
                int rows = n == 7 ? 4 : 5;
                Assert.AreEqual(rows * 10, Count(drawn, "texture t1"), n + " entries");
                Assert.AreEqual(n, Count(drawn, "texture t3"), "every entry is veiled while not owned");
                Assert.AreEqual("scroll 10,20 100x" + (rows * 80), drawn[0]);
                Assert.AreEqual(rows * 80 - 240, rig.Screen.gridMaxScroll);
            }
            Assert.AreEqual(4, GUIAchievementStateHandler.GridRows(0));
        }
    }

    // An owned entry is selected by a tap and opened by a second; one not owned is neither.
    [Test]
    public void TappingOwnedEntriesSelectsThenOpens()
    {
        using (Rig rig = new Rig())
        {
            rig.Player.GetOwnershipRecord(1, rig.Data.Hero.GetId()).value = 1;
            rig.Load();
            rig.Screen.ShowMode(1);
            GUIWidget cells = Named(GUIAchievementStateHandler.GridCells, 5);
            rig.Screen.pressedCell = 1;
            rig.Screen.Draw(rig.Grid, 0, cells);
            Assert.IsNull(rig.Screen.selectedEntry, "the mage is not owned");
            rig.Screen.pressedCell = 0;
            rig.Screen.Draw(rig.Grid, 0, cells);
            Assert.IsTrue(rig.Screen.selectedEntry == rig.Screen.collectionView[0]);
            Assert.IsNull(rig.Screen.detailShown);
            List<string> drawn = rig.Screen.Draw(rig.Grid, 0, cells);
            Assert.IsTrue(rig.Screen.detailShown == rig.Screen.collectionView[0]);
            Assert.AreEqual(1, Count(drawn, "texture t4"), "the selection frame");
        }
    }

    // The bar is cut off at the progress rather than squeezed, the percentage truncated; the
    // claim button shows only for a claimable quest; the default picture of a claimed quest
    // carries the stamp 20 lower.
    [Test]
    public void QuestRowsDrawTheirProgress()
    {
        using (Rig rig = new Rig())
        {
            Progress(rig, 1, 3, 0);
            Progress(rig, 2, 10, 1);
            rig.Load(Quest(1, 4), Quest(2, 4));
            Assert.AreEqual("group 10,20 75x30|texture t1 0,0 100x30", string.Join("|", rig.Screen.Draw(rig.Quests, 0, Named("QuestProgressBar", 2)).ToArray()));
            Assert.AreEqual("label 75% black", rig.Screen.Draw(rig.Quests, 0, Named("QuestPercentLabel", 1))[0]);
            Assert.AreEqual(0, rig.Screen.Draw(rig.Quests, 0, Named(GUIAchievementStateHandler.ClaimButton, 2)).Count);
            Assert.AreEqual("label 100% black", rig.Screen.Draw(rig.Quests, 1, Named("QuestPercentLabel", 1))[0]);
            Assert.AreEqual("group 10,130 100x30", rig.Screen.Draw(rig.Quests, 1, Named("QuestProgressBar", 2))[0]);
            Assert.AreEqual("texture t0 10,130 100x30|texture t1 10,130 100x30|texture t2 10,150 100x30",
                            string.Join("|", rig.Screen.Draw(rig.Quests, 1, Named("QuestIcon", 3)).ToArray()));
            Progress(rig, 1, 4, 0);
            rig.Load(Quest(1, 4), Quest(2, 4));
            Assert.AreEqual("claim button", rig.Screen.Draw(rig.Quests, 0, Named(GUIAchievementStateHandler.ClaimButton, 2))[0]);
            Assert.AreEqual("not taken", rig.Screen.Draw(rig.Quests, 2, Named("QuestIcon", 3))[0]);
            Assert.AreEqual("not taken", rig.Screen.Draw(rig.Grid, 0, Named("QuestIcon", 3))[0]);
        }
    }

    // A quest's title and description are its lines of the text tables, each filled with its
    // target; without a title line it is titled by its kind, which stays the word it counts by.
    [Test]
    public void QuestsAreTitledAndDescribedFromTheTextTables()
    {
        using (Rig rig = new Rig())
        {
            TextSection[] sections = GameRoot.GetInstance(null).GetCurrentTable().sections;
            sections[AchievementQuestInfo.TitleSection].values[1] = "Win {0} times";
            sections[AchievementQuestInfo.DescriptionSection].values[1] = "Win the first field {0} times.";
            sections[AchievementQuestInfo.TitleSection].values[2] = "";
            sections[AchievementQuestInfo.DescriptionSection].values[2] = "";
            rig.Load(Quest(1, 5), Quest(2, 4));
            AchievementQuestInfo first = rig.Screen.questRows.Find(r => r.quest.id == 1).quest;
            AchievementQuestInfo second = rig.Screen.questRows.Find(r => r.quest.id == 2).quest;
            Assert.AreEqual("Win 5 times", first.title);
            Assert.AreEqual("Win the first field 5 times.", first.description);
            Assert.AreEqual("Stage", first.definition.Kind, "the kind progress is counted by");
            Assert.AreEqual("Stage", second.title, "no title line");
            Assert.AreEqual("", second.description);
            Assert.AreEqual("label Win 5 times black", rig.Screen.Draw(rig.Quests, rig.Screen.questRows.FindIndex(r => r.quest.id == 1),
                                                                      Named("QuestTitleLabel", 0))[0]);
        }
    }

    // The reward label lists the amounts in the row's order, then the reward object.
    [Test]
    public void TheRewardLabelListsAmountsThenTheObject()
    {
        using (Rig rig = new Rig())
        {
            GameQuestDefinitionData.Data quest = Quest(1, 4);
            quest.Counter6 = 9;
            quest.Points = 2;
            quest.Reward = new GameRewardPart { GiveCharacter = true, CharacterId = rig.Data.Hero.GetId(), CharacterGrade = 1 };
            rig.Load(quest);
            Assert.IsTrue(rig.Screen.questRows[0].reward.hasCharacter);
            string text = rig.Screen.RewardText(rig.Screen.questRows[0]);
            string name = rig.Screen.questRows[0].reward.GetKindText(ScreenTexts.CurrentTable());
            Assert.AreEqual("0.13 2\n0.7 9\n0.20 " + name + "\n", text);
            // The scene's own wording; a table too short names nothing for the amounts past it.
            rig.Screen.rewardLineFormat = "[{0}={1}]";
            rig.Screen.rewardKindTextsA = new int[] { 1, 2, 3, 4, 5, 6 };
            Assert.AreEqual("[0.1=2][0.5=9][0.20=" + name + "]", rig.Screen.RewardText(rig.Screen.questRows[0]));
            rig.Screen.rewardKindTextsA = new int[] { 1 };
            Assert.AreEqual("[0.1=2][=9][0.20=" + name + "]", rig.Screen.RewardText(rig.Screen.questRows[0]));
            quest.Reward = new GameRewardPart { GiveItem = true, ItemId = 9999 };
            rig.Load(quest);
            Assert.IsNull(rig.Screen.questRows[0].reward, "a missing template gives no reward object");
        }
    }
}
