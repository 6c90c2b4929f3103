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
            Assert.AreEqual("401 402 403 [401]", rig.Listed(), "the newest played stage of the chapter is selected");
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
}
