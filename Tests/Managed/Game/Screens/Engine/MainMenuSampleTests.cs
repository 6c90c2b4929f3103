using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's menu scene (Home, in the sample's test run) against the main menu's screens:
// every group and widget a screen looks up is there, home comes first, each screen's page shows
// the bar and a marker of its own colour at (928, 8), and the tutorial overlay holds its backdrop
// alone and the lesson widget's eleven pictures.
[TestFixture]
public class MainMenuSampleTests
{
    static readonly string[] MenuPages = { "Home", "Chapter", "StageSelect", "StageList", "Versus", "Ranking", "NoticeBoard" };

    static GUIPage Page(GUIManager manager, string name)
    {
        return Array.Find(manager.pages, p => p != null && p.name == name);
    }

    static void PagesShowTheBar(GUIManager manager)
    {
        Assert.IsNotNull(Page(manager, GUIStateHandler.DefaultPageName), "the page " + GUIStateHandler.DefaultPageName);
        foreach (string name in MenuPages)
        {
            GUIPage page = Page(manager, name);
            Assert.IsNotNull(page, "the page " + name);
            Assert.IsTrue(Array.IndexOf(page.shownPanels, GUIMenuBarStateHandler.GroupName) >= 0, name + " shows the bar");
        }
    }

    static void Found(params object[] lookups)
    {
        for (int i = 0; i < lookups.Length; i += 2)
            Assert.IsTrue(lookups[i + 1] != null && !(lookups[i + 1] is VornaEngine.Object && (VornaEngine.Object)lookups[i + 1] == null),
                          (string)lookups[i]);
    }

    [Test]
    public IEnumerator TheMenuScenesPagesHoldWhatItsScreensLookUp()
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        SceneLeftovers added = new SceneLeftovers();
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                Application.LoadLevelAdditive("Home");
                GUIMenuRootStateHandler root = null;
                for (int i = 0; i < 100 && (root == null || root.child == null); i++)
                {
                    yield return null;
                    root = GUIMenuRootStateHandler.GetInstance();
                }
                Assert.IsTrue(root != null && root.child != null, "the menu root with its first screen");
                GUIManager manager = GUIManager.GetInstance();
                GUIHomeStateHandler home = root.GetComponent<GUIHomeStateHandler>();
                GUIChapterStateHandler chapter = root.GetComponent<GUIChapterStateHandler>();
                GUIStageSelectStateHandler select = root.GetComponent<GUIStageSelectStateHandler>();
                GUIStageListStateHandler list = root.GetComponent<GUIStageListStateHandler>();
                GUIVersusStateHandler versus = root.GetComponent<GUIVersusStateHandler>();
                GUIRankingStateHandler ranking = root.GetComponent<GUIRankingStateHandler>();
                GUIMenuBarStateHandler bar = root.GetComponent<GUIMenuBarStateHandler>();
                GUITutorStateHandler tutor = root.GetComponent<GUITutorStateHandler>();
                GUINoticeBoardStateHandler notices = root.GetComponent<GUINoticeBoardStateHandler>();
                Assert.IsTrue(root.child == home && Page(manager, GUIHomeStateHandler.ScreenName).active, "home first");
                Assert.IsTrue(SampleDrive.PageUp(GUIHomeStateHandler.ScreenName) && bar.group.visible);
                Assert.IsTrue(home.stagesScreen == chapter, "home's stage map leads to the chapters");
                Assert.IsTrue(root.tutorialGuide == tutor && tutor.homeScreen == home, "the tutorial guides the root");
                Found("home main", home.mainGroup, "home side", home.sideGroup, "home tier", home.tierWidget,
                      "stage map", manager.FindWidget(home.mainGroup, GUIHomeStateHandler.StagesWidgetName),
                      "quick start", manager.FindWidget(home.sideGroup, GUIHomeStateHandler.QuickStartWidgetName),
                      "pulse", manager.FindWidget(home.sideGroup, GUIHomeStateHandler.PulseWidgetName),
                      "chapter main", chapter.mainGroup, "chapter list", chapter.chapterGroup, "chapter entry", chapter.chapterWidget,
                      "lock mark", chapter.lockMark,
                      "start", select.startButton, "stage pulse", select.pulseWidget, "previous", select.prevButton,
                      "next", select.nextButton, "blocked", select.blockedWidget, "stage side", select.sideGroup,
                      "list other", list.otherTabGroup, "area list", list.areaList,
                      "versus list", versus.listGroup, "versus main", versus.mainGroup, "versus page", versus.pageButton,
                      "versus offline", versus.offlineWidget, "ranking list", ranking.listGroup,
                      "bar home", bar.homeWidget, "bar other", bar.otherWidget, "notice tabs", notices.tabGroup,
                      "notice content", notices.contentGroup,
                      "notice text", manager.FindWidget(notices.contentGroup, GUINoticeBoardStateHandler.ContentWidgetName));
                Assert.IsTrue(home.noticeScreen == notices, "home's notices open the board");
                Assert.IsTrue(home.teamScreen == root.GetComponent<GUIFormationStateHandler>() && home.teamScreen != null, "the team button");
                Assert.IsTrue(home.shopScreen == root.shopScreen && chapter.shopScreen == root.shopScreen && home.shopScreen != null,
                              "both shop buttons open the item mall");
                Assert.IsTrue(home.upgradeScreen == root.GetComponent<GUIUpgradeMenuStateHandler>() && home.upgradeScreen != null);
                GUIDrawUtil gauge = root.FindFont(GUIVersusStateHandler.GaugeImageName);
                Assert.IsTrue(gauge != null && gauge != root.defaultFont && versus.gaugeImage == gauge, "the root's versus gauge glyphs");
                Assert.IsTrue(gauge.HasGlyph('0') && gauge.HasGlyph('9') && gauge.GetGlyph('5') != null, "the gauge draws digits");
                for (int i = 0; i < GUIStageListStateHandler.TabGroupCount; ++i)
                    Found(GUIStageListStateHandler.TabGroupNames[i], list.tabGroups[i]);
                for (int i = 0; i < GUIMenuBarStateHandler.NavigationCount; ++i)
                    Found("Nav" + i, manager.FindWidget(bar.group, GUIMenuBarStateHandler.NavigationWidgetPrefix + i));
                foreach (string detail in new[] { GUIStageSelectStateHandler.NameWidgetName, GUIStageSelectStateHandler.PictureWidgetName,
                                                  GUIStageSelectStateHandler.RewardsWidgetName, GUIStageSelectStateHandler.PreviewWidgetName,
                                                  GUIStageSelectStateHandler.PreviewNameWidgetName, GUIStageSelectStateHandler.RecordWidgetName,
                                                  GUIStageSelectStateHandler.CostWidgetName, GUIStageSelectStateHandler.BackWidgetName })
                    Found(detail, manager.FindWidget(manager.FindPanel(GUIStageSelectStateHandler.ScreenName), detail));
                Found("side entry", manager.FindWidget(select.sideGroup, GUIStageSelectStateHandler.SideEntryWidgetName));
                Assert.AreEqual(GUIWidgetKind.ListItem, chapter.chapterWidget.kind, "chapters are list items");
                Assert.IsTrue(chapter.chapterGroup.repeated, "one entry per chapter");
                Assert.IsTrue(select.startButton.kind == GUIWidgetKind.Button && select.startButton.Texture(2) != null, "Start has its greyed look");
                PagesShowTheBar(manager);

                GUIOverlay overlay = manager.FindOverlay(GUITutorStateHandler.OverlayName);
                Assert.IsTrue(overlay != null && overlay.content != null, "the tutorial overlay");
                GUIPanel backdrop = Array.Find(overlay.content.panels, p => p.name == GUITutorStateHandler.BackdropGroupName);
                GUIPanel content = Array.Find(overlay.content.panels, p => p.name == GUITutorStateHandler.ContentGroupName);
                Assert.IsTrue(backdrop != null && backdrop.widgets.Length == 1 && backdrop.widgets[0].name == GUITutorStateHandler.BackdropWidgetName,
                              "the backdrop alone in its panel");
                GUIWidget lesson = content != null ? manager.FindWidget(content, GUITutorStateHandler.LessonWidgetName) : null;
                Assert.IsTrue(lesson != null && lesson.textures.Length == 11 && Array.TrueForAll(lesson.textures, t => t != null),
                              "the lesson's nine frame pieces, highlight and portrait");

                foreach (GUIStateHandler screen in new GUIStateHandler[] { chapter, select, list, versus, ranking, notices, home })
                {
                    root.SetChild(screen, null);
                    Assert.IsTrue(SampleDrive.PageUp(screen.GetPageName()) && bar.group.visible, screen.GetPageName());
                }
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            added.Destroy();
        }
    }
}
