using System.Collections;
using VornaEngine;
using VornaTest;

// The chapter list over a real stage table and player progress (StageMapRig).
[TestFixture]
public class GUIChapterStateHandlerTests
{
    // A chapter opens once the stage named by its lowest-order stage has been won.
    [Test]
    public IEnumerator ChaptersOpenWithTheirFirstStagesPrerequisite()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Root.SetChild(rig.Chapter, null);
            Assert.AreEqual("oLL", rig.Locks());
            rig.Won(402);
            rig.Player.RecordStageResult(404, true, false, 10, 0, 0, false);
            rig.Root.SetChild(rig.Chapter, null);
            Assert.AreEqual("ooL", rig.Locks(), "chapter 2 follows 402 (order 2), not 403; a lost run opens nothing");
            Assert.AreEqual(3, rig.ChapterList.scroll.itemCount);
        }
    }

    // The mode buttons rebuild the locks of that mode only.
    [Test]
    public IEnumerator TheModeSwitchRebuildsTheLocks()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Root.SetChild(rig.Chapter, null);
            Assert.IsTrue(rig.Chapter.OnWidgetClicked(rig.ChapterMain, 0, rig.Find(rig.ChapterMain, GUIChapterStateHandler.HardModeWidgetName)));
            Assert.AreEqual("Lo", rig.Locks());
            rig.Won(403);
            Assert.IsTrue(rig.Chapter.OnWidgetClicked(rig.ChapterMain, 0, rig.Find(rig.ChapterMain, GUIChapterStateHandler.HardModeWidgetName)));
            Assert.AreEqual("oo", rig.Locks());
            Assert.IsTrue(rig.Chapter.OnWidgetClicked(rig.ChapterMain, 0, rig.Find(rig.ChapterMain, GUIChapterStateHandler.NormalModeWidgetName)));
            Assert.AreEqual("oLL", rig.Locks(), "403 alone opens nothing in mode 0");
            Assert.IsFalse(rig.Chapter.OnWidgetClicked(rig.ChapterList, 0, rig.Find(rig.ChapterMain, GUIChapterStateHandler.NormalModeWidgetName)));
        }
    }

    // An open chapter leads to its stage list in the current mode; a locked one or one past the
    // list does nothing.
    [Test]
    public IEnumerator AnOpenChapterLeadsToItsStages()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Won(401);
            rig.Root.SetChild(rig.Chapter, null);
            GUIWidget entry = rig.Chapter.chapterWidget;
            Assert.IsTrue(rig.Chapter.OnItemSelected(rig.ChapterList, 1, entry));
            Assert.IsTrue(rig.Chapter.OnItemSelected(rig.ChapterList, 7, entry));
            Assert.IsTrue(rig.Chapter.OnItemSelected(rig.ChapterList, -1, entry));
            Assert.IsTrue(rig.Root.child == rig.Chapter);
            Assert.IsFalse(rig.Chapter.OnItemSelected(rig.ChapterMain, 0, entry));
            Assert.IsTrue(rig.Chapter.OnItemSelected(rig.ChapterList, 0, entry));
            Assert.IsTrue(rig.Root.child == rig.Select);
            Assert.AreEqual("1 0", GUIStageSelectStateHandler.lastChapter + " " + GUIStageSelectStateHandler.lastMode);
            Assert.AreEqual("401 402 403 [402]", rig.Listed(), "the stage after the newest won one of the chapter is selected");
        }
    }

    [Test]
    public IEnumerator ChaptersAreCountedPerModeAndKind()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            Assert.AreEqual(3, rig.Chapter.CountChapters(0, false));
            Assert.AreEqual(1, rig.Chapter.CountChapters(0, true));
            Assert.AreEqual(2, rig.Chapter.CountChapters(1, false));
            Assert.AreEqual(-1, rig.Chapter.CountChapters(1, true));
            Assert.AreEqual(-1, rig.Chapter.CountChapters(5, false));
        }
    }

    // The page buttons move whole entries and stop at both ends.
    [Test]
    public IEnumerator ThePageButtonsMoveWholeEntries()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            rig.Root.SetChild(rig.Chapter, null);
            GUIWidget next = rig.Find(rig.ChapterMain, GUIChapterStateHandler.NextPageWidgetName);
            GUIWidget previous = rig.Find(rig.ChapterMain, GUIChapterStateHandler.PreviousPageWidgetName);
            rig.Gui.Manager.ScrollPanelBy(rig.ChapterList, 0, -30);
            rig.Chapter.OnWidgetClicked(rig.ChapterMain, 0, next);
            Assert.AreEqual(-100f, rig.ChapterList.scroll.offsetY);
            rig.Chapter.OnWidgetClicked(rig.ChapterMain, 0, next);
            Assert.AreEqual(-100f, rig.ChapterList.scroll.offsetY, "three entries in a list two high");
            rig.Chapter.OnWidgetClicked(rig.ChapterMain, 0, previous);
            Assert.AreEqual(0f, rig.ChapterList.scroll.offsetY);
            Assert.AreEqual(0f, rig.ChapterList.widgets[0].rect.y);
        }
    }

    // Home, chapter 1, Start: the start message, the cost paid and saved once, then both scenes.
    [Test]
    public IEnumerator TheRoadFromHomeStartsTheFirstStage()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            yield return null;
            Assert.IsTrue(rig.Root.child == rig.Home);
            Assert.IsTrue(rig.Home.OnWidgetClicked(rig.HomeMain, 0, rig.Find(rig.HomeMain, GUIHomeStateHandler.StagesWidgetName)));
            Assert.IsTrue(rig.Root.child == rig.Chapter);
            Assert.IsTrue(rig.Root.OnItemSelected(rig.ChapterList, 0, rig.Chapter.chapterWidget));
            Assert.IsTrue(rig.Root.child == rig.Select);
            Assert.IsTrue(rig.Root.OnWidgetClicked(rig.SelectPage, 0, rig.Find(rig.SelectPage, GUIStageSelectStateHandler.StartWidgetName)));
            string start = GUIStageSelectStateHandler.StartTag + ":16.11";
            Assert.AreEqual("save " + start + " 90|load Stage401Main " + start + "|additive Stage401Extra", string.Join("|", rig.Start.Log.ToArray()));
        }
    }

    // Entering hands the argument to the card screen and fills the counters and the tier strip
    // (materials with a count above 0, the count being the tier); a tier above the highest unlocked
    // asks to visit the item mall and keeps the selection, whose first button opens the mall.
    [Test]
    public IEnumerator TheTierStripKeepsLockedTiers()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            RecordingCardScreen cards = rig.Gui.Holder.AddComponent<RecordingCardScreen>();
            EnterLeaveScreen shop = rig.Gui.Holder.AddComponent<EnterLeaveScreen>();
            rig.Chapter.shopScreen = shop;
            yield return null;
            rig.Chapter.OnInit();
            GameDataManager data = rig.Player;
            SupporterDataTable template = Records.Supporter(3001, 1, 1);
            SupporterAttrib inTeam = data.CreateSupporter(template, 1, false);
            SupporterAttrib free = data.CreateSupporter(template, 1, false);
            free.items[0] = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0);
            data.teamSupporter = inTeam.uid;
            foreach (int count in new[] { 2, 0, 3 })
                data.tierMaterials.Add(InvItemData.CreateCopy(Records.ItemDefinition(4100 + count, 1, 1), count, 0));
            data.highestTier = 2;
            data.selectedTier = 1;
            rig.Chapter.selectedMember = 2;
            object arg = new ScreenKeyParam { key = "k" };
            cards.Entered.Clear();
            rig.Root.SetChild(rig.Chapter, arg);
            Assert.IsTrue(cards.Entered.Count == 1 && cards.Entered[0] == arg);
            Assert.AreEqual("2 1 1 -1", rig.Chapter.counterA + " " + rig.Chapter.counterB + " " + rig.Chapter.counterC + " " + rig.Chapter.selectedMember);
            Assert.AreEqual(2, rig.Chapter.tiers.Count);
            Assert.AreEqual("2 3", rig.Chapter.tiers[0].tier + " " + rig.Chapter.tiers[1].tier);
            Assert.IsTrue(rig.Chapter.tiers[1].record == data.tierMaterials[2].record);

            rig.Chapter.SelectTier(2);
            Assert.AreEqual(2, data.selectedTier);
            Assert.AreEqual("", rig.Start.Pushed());
            rig.Chapter.SelectTier(3);
            Assert.AreEqual(2, data.selectedTier, "kept");
            PopupRequest head = GUIPopupQueue.GetInstance().GetHead();
            Assert.AreEqual(GUIChapterStateHandler.ShopKey + "3 16.156 1 2 1", head.tag + " " + head.text + " " + head.firstButton + " " + head.secondButton + " " + head.flags);
            Assert.IsTrue(rig.Chapter.OnPopupButton(head.tag, 1));
            Assert.AreEqual(head.tag, ((ScreenKeyParam)shop.lastArg).key);
        }
    }

    // In a real GUI pass the team slots sit 98 units apart and the tier entries 128: a tap on the
    // second of each selects that member and asks for the locked tier.
    [Test]
    public IEnumerator TheTeamSlotsAndTiersAnswerTaps()
    {
        using (StageMapRig rig = new StageMapRig())
        {
            GUIWidget slot = GUIManagerRig.Widget(GUIChapterStateHandler.TeamSlotWidgetName, GUIWidgetKind.Custom, 200, 400, 90, 90);
            GUIWidget tier = GUIManagerRig.Widget(GUIChapterStateHandler.TierWidgetName, GUIWidgetKind.Custom, 200, 520, 120, 60);
            rig.ChapterMain.widgets = new[] { slot, tier };
            rig.Player.tierMaterials.Add(InvItemData.CreateCopy(Records.ItemDefinition(4101, 1, 1), 1, 0));
            rig.Player.tierMaterials.Add(InvItemData.CreateCopy(Records.ItemDefinition(4105, 1, 1), 5, 0));
            rig.Player.highestTier = 1;
            foreach (object step in rig.Gui.Run())
                yield return step;
            rig.Root.SetChild(rig.Chapter, null);
            rig.Gui.Driver.Click(340, 440);
            rig.Gui.Driver.Click(380, 550);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual(1, rig.Chapter.selectedMember);
            Assert.AreEqual(GUIChapterStateHandler.ShopKey + "5:16.156", rig.Start.Pushed());
        }
    }
}
