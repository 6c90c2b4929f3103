using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The menu and team lessons over real screens and the tutorial controller; drawing passes run in
// real GUI passes, clicks are handed in as the GUI manager reports them.
[TestFixture]
public class GUITutorLessonScreensTests
{
    // A tutorial controller on a GUI of its own panels, over a player state.
    sealed class LessonRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
        public readonly GUIManagerRig Gui;
        public readonly GUITutorStateHandler Tutor;
        public readonly GUIPassProbe Probe;
        public readonly GUIPanel Content;
        public readonly GUIWidget LessonWidget = GUIManagerRig.Widget(GUITutorStateHandler.LessonWidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 11);
        public float Now = 100f;
        readonly Func<float> m_Clock = GUILessonStateHandler.RealTime;

        public LessonRig(params GUIPanel[] panels)
        {
            GUILessonStateHandler.RealTime = () => Now;
            Content = GUIManagerRig.Panel(GUITutorStateHandler.ContentGroupName, 0, 0, 960, 640, LessonWidget);
            List<GUIPanel> all = new List<GUIPanel>(panels);
            all.Add(Content);
            Gui = new GUIManagerRig(all.ToArray());
            Gui.Holder.AddComponent<GUIPopupQueue>();
            Tutor = Gui.Holder.AddComponent<GUITutorStateHandler>();
            Tutor.lessonsEnabled = false;
            Probe = Gui.Holder.AddComponent<GUIPassProbe>();
        }

        public GameDataManager Player { get { return Start.Player; } }

        public T Run<T>(int lesson) where T : GUILessonStateHandler
        {
            T screen = GUIStateHandler.GetOrAddHandler<T>(Gui.Holder);
            Tutor.SetChild(screen, null);
            Tutor.currentLesson = lesson;
            return screen;
        }

        public GUIWidget Find(GUIPanel panel, string name)
        {
            return Gui.Manager.FindWidget(panel, name);
        }

        // One drawing pass of the lesson inside a real GUI pass.
        public IEnumerable Draw(GUILessonStateHandler lesson)
        {
            Probe.Add(() => lesson.OnDrawElement(Content, 0, LessonWidget));
            for (int frames = 0; !Probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
        }

        public void Dispose()
        {
            GUILessonStateHandler.RealTime = m_Clock;
            Gui.Dispose();
            Start.Dispose();
        }
    }

    // Lesson 16 advances on home's stage-map button and the chapter entry, lets both through, and
    // ends on the stage screen's start button; anything else is swallowed and changes nothing.
    [Test]
    public IEnumerator TheFirstLessonEndsOnTheStartButton()
    {
        using (StageMapRig map = new StageMapRig())
        {
            GUITutorStateHandler tutor = map.Gui.Holder.AddComponent<GUITutorStateHandler>();
            tutor.lessonsEnabled = false;
            yield return null;
            Assert.IsTrue(tutor.StartLesson(16, 10f));
            GUITutorLesson16StateHandler lesson = tutor.child as GUITutorLesson16StateHandler;
            Assert.IsNotNull(lesson);
            Assert.IsTrue(lesson.OnWidgetClicked(map.ChapterMain, 0, map.Find(map.ChapterMain, GUIChapterStateHandler.NormalModeWidgetName)));
            Assert.IsTrue(lesson.OnItemSelected(map.SelectSide, 0, map.Find(map.ChapterList, GUIChapterStateHandler.ChapterWidgetName)),
                          "the entry's name in another group");
            Assert.AreEqual(-1, lesson.pendingStepB);
            Assert.IsFalse(lesson.OnWidgetClicked(map.HomeMain, 0, map.Find(map.HomeMain, GUIHomeStateHandler.StagesWidgetName)));
            lesson.ApplyPendingSteps();
            Assert.IsFalse(lesson.OnItemSelected(map.ChapterList, 1, map.Find(map.ChapterList, GUIChapterStateHandler.ChapterWidgetName)));
            lesson.ApplyPendingSteps();
            Assert.AreEqual(2, lesson.stepB);
            Assert.IsFalse(GUITutorStateHandler.IsLessonDone(16));
            Assert.IsFalse(lesson.OnWidgetClicked(map.SelectPage, 0, map.Find(map.SelectPage, GUIStageSelectStateHandler.StartWidgetName)));
            Assert.IsTrue(GUITutorStateHandler.IsLessonDone(16));
            Assert.IsTrue(tutor.currentLesson == 0 && tutor.child == null);
        }
    }

    // Lessons 17 and 19: a slot that cannot be used is skipped, one that can is drawn alone and
    // blinks, then the selection is cleared; each ends on its own exit button.
    [Test]
    public IEnumerator TheTeamLessonsSkipUnusableSlots()
    {
        GUIPanel slots = GUIManagerRig.Panel(GUITeamLevelUpStateHandler.SlotPanelName, 0, 100, 960, 400,
                                             GUIManagerRig.Widget(GUITeamLevelUpStateHandler.LevelUpWidget, GUIWidgetKind.Custom, 10, 10, 100, 40));
        GUIPanel exit = GUIManagerRig.Panel(GUITeamLevelUpStateHandler.ExitPanelName, 0, 500, 960, 100,
                                            GUIManagerRig.Widget(GUITeamLevelUpStateHandler.RetryWidget, GUIWidgetKind.Button, 0, 0, 100, 40),
                                            GUIManagerRig.Widget(GUITeamLevelUpStateHandler.NextWidget, GUIWidgetKind.Button, 100, 0, 100, 40),
                                            GUIManagerRig.Widget(GUITeamLevelUpStateHandler.HomeWidget, GUIWidgetKind.Button, 200, 0, 100, 40));
        using (LessonRig rig = new LessonRig(slots, exit))
        {
            GUITeamLevelUpStateHandler team = rig.Gui.Holder.AddComponent<GUITeamLevelUpStateHandler>();
            team.levelSlots = new List<LevelUpSlot> { new LevelUpSlot { affordable = false }, new LevelUpSlot { affordable = true } };
            yield return null;
            GUITutorLesson17StateHandler lesson = rig.Run<GUITutorLesson17StateHandler>(17);
            lesson.OnEnter(null);
            foreach (object step in rig.Draw(lesson))
                yield return step;
            Assert.AreEqual(2, lesson.stepB, "steps 0 and 1 lead to 2");
            lesson.SetStepB(5);
            foreach (object step in rig.Draw(lesson))
                yield return step;
            Assert.AreEqual(6, lesson.stepB, "slot 0 cannot be used");
            lesson.SetStepB(7);
            foreach (object step in rig.Draw(lesson))
                yield return step;
            Assert.AreEqual(7, lesson.stepB);
            Assert.IsTrue(lesson.highlightShown, "slot 1 blinks");
            Assert.AreEqual(-1, team.onlySlot, "the selection is cleared after drawing");
            Assert.IsFalse(lesson.OnWidgetClicked(slots, 0, slots.widgets[0]));
            Assert.AreEqual(8, lesson.pendingStepB);
            Assert.IsTrue(lesson.OnWidgetClicked(exit, 0, rig.Find(exit, GUITeamLevelUpStateHandler.HomeWidget)), "lesson 19's button");
            Assert.IsFalse(GUITutorStateHandler.IsLessonDone(17));
            Assert.IsFalse(lesson.OnWidgetClicked(exit, 0, rig.Find(exit, GUITeamLevelUpStateHandler.NextWidget)));
            Assert.IsTrue(GUITutorStateHandler.IsLessonDone(17) && !GUITutorStateHandler.IsLessonDone(19));
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && rig.Tutor.child == null);

            GUITutorLesson19StateHandler second = rig.Run<GUITutorLesson19StateHandler>(19);
            second.OnEnter(null);
            Assert.IsTrue(second.OnWidgetClicked(exit, 0, rig.Find(exit, GUITeamLevelUpStateHandler.NextWidget)));
            Assert.IsFalse(second.OnWidgetClicked(exit, 0, rig.Find(exit, GUITeamLevelUpStateHandler.HomeWidget)));
            Assert.IsTrue(GUITutorStateHandler.IsLessonDone(19));
        }
    }

    static GUIPanel[] TeamLessonPanels()
    {
        GUIPanel list = GUIManagerRig.Panel(GUIInventoryStateHandler.ListPanelName, 0, 100, 960, 400,
                                            GUIManagerRig.Widget(GUIInventoryStateHandler.FrameWidgetName, GUIWidgetKind.Custom, 0, 0, 400, 120));
        list.repeated = true;
        list.scroll.vertical = true;
        list.scroll.stepY = 130;
        return new[] {
            GUIManagerRig.Panel(GUIMenuBarStateHandler.GroupName, 0, 0, 960, 60,
                                GUIManagerRig.Widget(GUIMenuBarStateHandler.NavigationWidgetPrefix + "1", GUIWidgetKind.Button, 0, 0, 60, 60),
                                GUIManagerRig.Widget(GUIMenuBarStateHandler.HomeWidgetName, GUIWidgetKind.Button, 60, 0, 60, 60)),
            list,
            GUIManagerRig.Panel(GUIHomeStateHandler.MainGroupName, 0, 0, 960, 640,
                                GUIManagerRig.Widget(GUIHomeStateHandler.StagesWidgetName, GUIWidgetKind.Button, 0, 0, 80, 40)) };
    }

    // Lesson 20 counts as seen once it starts; without the lesson's character in the list it ends
    // at the list step; with it, the list scrolls to the character's row.
    [Test]
    public IEnumerator TheTeamLessonEndsWithoutItsCharacter()
    {
        GUIPanel[] panels = TeamLessonPanels();
        using (LessonRig rig = new LessonRig(panels))
        {
            GUIInventoryStateHandler list = rig.Gui.Holder.AddComponent<GUIInventoryStateHandler>();
            list.listPanel = panels[1];
            list.entries = new List<InventoryEntry>();
            yield return null;
            GUITutorLesson20StateHandler lesson = rig.Run<GUITutorLesson20StateHandler>(20);
            lesson.OnEnter(null);
            Assert.IsTrue(GUITutorStateHandler.IsLessonDone(20), "seen once started");
            Assert.AreEqual(20, rig.Tutor.currentLesson);
            foreach (int id in new[] { 1001, 1002, 1003, GUITutorStateHandler.LessonCharacter })
            {
                InventoryEntry e = new InventoryEntry();
                e.InitWithCharacter(rig.Player.CreateCharacter(Records.Character(id, 1), 1, 1, false));
                list.entries.Add(e);
            }
            lesson.SetStepB(5);
            foreach (object step in rig.Draw(lesson))
                yield return step;
            Assert.AreEqual(6, lesson.stepB, "scrolled to row 1, then drawn");
            Assert.AreEqual(20, rig.Tutor.currentLesson);
            Assert.IsTrue(lesson.highlightShown);

            list.entries.RemoveAt(3);
            foreach (object step in rig.Draw(lesson))
                yield return step;
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && rig.Tutor.child == null, "no such character: the lesson ends");
        }
    }

    // Offline a list entry advances; online the first press goes through and later ones are
    // swallowed until the lesson is switched off or on; the home screen's stage button ends it.
    [Test]
    public IEnumerator TheTeamLessonWaitsForAnOnlinePlacement()
    {
        GUIPanel[] panels = TeamLessonPanels();
        using (LessonRig rig = new LessonRig(panels))
        {
            yield return null;
            GUITutorLesson20StateHandler lesson = rig.Run<GUITutorLesson20StateHandler>(20);
            lesson.OnEnter(null);
            GUIWidget entry = panels[1].widgets[0];
            Assert.IsFalse(lesson.OnWidgetClicked(panels[1], 2, entry));
            Assert.AreEqual(1, lesson.pendingStepB);
            lesson.ApplyPendingSteps();
            GameAssets.OnlineMode = true;
            Assert.IsFalse(lesson.OnWidgetClicked(panels[1], 2, entry));
            Assert.IsTrue(lesson.waitingClick && lesson.pendingStepB == -1);
            Assert.IsTrue(lesson.OnWidgetClicked(panels[1], 2, entry), "swallowed while waiting");
            lesson.enabled = false;
            Assert.IsFalse(lesson.waitingClick, "switched off");
            Assert.IsFalse(lesson.OnWidgetClicked(panels[1], 2, entry));
            Assert.IsTrue(lesson.waitingClick);
            lesson.enabled = true;
            Assert.IsFalse(lesson.waitingClick, "switched on");
            Assert.IsFalse(lesson.OnWidgetClicked(panels[0], 0, rig.Find(panels[0], GUIMenuBarStateHandler.HomeWidgetName)));
            Assert.AreEqual(2, lesson.pendingStepB);
            Assert.IsFalse(lesson.OnWidgetClicked(panels[2], 0, panels[2].widgets[0]));
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && rig.Tutor.child == null);
        }
    }

    // Lesson 21's first step switches the menu to home until home is current, then shows its
    // message; its last step ends the lesson.
    [Test]
    public IEnumerator TheItemLessonKeepsSwitchingToHome()
    {
        using (StageMapRig map = new StageMapRig())
        {
            GUIPanel content = GUIManagerRig.Panel(GUITutorStateHandler.ContentGroupName, 0, 0, 960, 640);
            GUIWidget widget = GUIManagerRig.Widget(GUITutorStateHandler.LessonWidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 11);
            GUITutorStateHandler tutor = map.Gui.Holder.AddComponent<GUITutorStateHandler>();
            tutor.lessonsEnabled = false;
            GUIPassProbe probe = map.Gui.Holder.AddComponent<GUIPassProbe>();
            yield return null;
            GUITutorLesson21StateHandler lesson = GUIStateHandler.GetOrAddHandler<GUITutorLesson21StateHandler>(map.Gui.Holder);
            tutor.SetChild(lesson, null);
            tutor.currentLesson = 21;
            map.Root.SetChild(map.Chapter, null);
            bool[] home = new bool[3];
            probe.Add(() => { lesson.OnDrawElement(content, 0, widget); home[0] = map.Root.child == map.Home; });
            probe.Add(() => { map.Root.SetChild(map.Select, null); lesson.OnDrawElement(content, 0, widget); home[1] = map.Root.child == map.Home; });
            probe.Add(() => { lesson.OnDrawElement(content, 0, widget); home[2] = map.Root.child == map.Home; });
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.AreEqual("True True True", string.Join(" ", Array.ConvertAll(home, h => h.ToString())));
            Assert.AreEqual(0, lesson.stepB);
            Assert.AreEqual(-1, lesson.SelectLessonItem(), "no item list on the object");
            lesson.SetStepB(6);
            probe.Add(() => lesson.OnDrawElement(content, 0, widget));
            for (int frames = 0; !probe.Idle; frames++)
                yield return null;
            Assert.IsTrue(GUITutorStateHandler.IsLessonDone(21));
            Assert.IsTrue(tutor.currentLesson == 0 && tutor.child == null);
        }
    }
}
