using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The tutorial controller in the menu scene (StageMapRig) on a clock the test moves.
[TestFixture]
public class GUITutorStateHandlerTests
{
    sealed class TutorRig : IDisposable
    {
        public readonly StageMapRig Map = new StageMapRig();
        public readonly GUITutorStateHandler Tutor;
        public float Now = 500f;
        public int Saves;
        readonly Func<float> m_Clock = GUITutorStateHandler.RealTime;
        readonly System.Collections.Generic.Dictionary<int, Type> m_Screens =
            new System.Collections.Generic.Dictionary<int, Type>(GUITutorStateHandler.LessonScreens);

        public TutorRig()
        {
            GUITutorStateHandler.RealTime = () => Now;
            foreach (int lesson in new[] { 16, 17, 18, 19, 20, 21 })
                GUITutorStateHandler.LessonScreens[lesson] = typeof(GUILessonStateHandler);
            Tutor = Map.Gui.Holder.AddComponent<GUITutorStateHandler>();
            Tutor.lessonsEnabled = false;
            Tutor.homeScreen = Map.Home;
            PlayerSaveFile.BeforeReplace = () => ++Saves;
        }

        public GameDataManager Player { get { return Map.Player; } }

        public void Done(params int[] lessons)
        {
            foreach (int lesson in lessons)
                Player.progressFlags[GUITutorStateHandler.GetLessonFlagIndex(lesson)] = true;
        }

        public void Step(float seconds = 0.1f)
        {
            Now += seconds;
            Tutor.Step(Now);
        }

        public void Dispose()
        {
            GUITutorStateHandler.RealTime = m_Clock;
            GUITutorStateHandler.LessonScreens.Clear();
            foreach (System.Collections.Generic.KeyValuePair<int, Type> e in m_Screens)
                GUITutorStateHandler.LessonScreens[e.Key] = e.Value;
            Map.Dispose();
        }
    }

    // A new player gets lesson 16 only; once it is done, lesson 18 follows.
    [Test]
    public IEnumerator ANewPlayerGetsTheFirstLessonOnly()
    {
        using (TutorRig rig = new TutorRig())
        {
            yield return null;
            rig.Tutor.lessonsEnabled = true;
            rig.Step();
            Assert.AreEqual(16, rig.Tutor.currentLesson);
            Assert.IsTrue(rig.Map.Gui.Manager.modal);
            Assert.IsTrue(rig.Tutor.child is GUILessonStateHandler);
            rig.Step();
            Assert.AreEqual(16, rig.Tutor.currentLesson);
            Assert.AreEqual(1, GUIConnectionStateHandler.TutorialGuideStep(), "the guide shows a step");
            rig.Tutor.FinishLesson(16, true);
            Assert.IsTrue(rig.Player.progressFlags[5] && rig.Saves == 1);
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && rig.Tutor.child == null && !rig.Map.Gui.Manager.modal);
            Assert.AreEqual(0, GUIConnectionStateHandler.TutorialGuideStep());
            yield return null;
            rig.Step();
            Assert.AreEqual(18, rig.Tutor.currentLesson, "the lesson left is taken again from the object");
        }
    }

    // With 16 and 18 done, stage 402 never finished and ten of item 4205, lesson 20 is tried and
    // fails, and 21 never starts; a failed start is tried again a minute later.
    [Test]
    public IEnumerator AnUnmetLessonHoldsBackTheLaterOnes()
    {
        using (TutorRig rig = new TutorRig())
        {
            yield return null;
            rig.Tutor.lessonsEnabled = true;
            rig.Done(16, 18);
            rig.Player.items.Add(InvItemData.CreateCopy(Records.ItemDefinition(GUITutorStateHandler.LessonItem, 1, 0), 10, 0));
            rig.Step();
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && rig.Tutor.retryWait);
            float first = rig.Tutor.attemptTime;
            rig.Step(59f);
            Assert.AreEqual(first, rig.Tutor.attemptTime, "held back for a minute");
            rig.Step(1f);
            Assert.IsTrue(rig.Tutor.attemptTime > first, "tried again");
            Assert.AreEqual(0, rig.Tutor.currentLesson, "21 never starts");

            rig.Player.RecordStageResult(GUITutorStateHandler.LessonStage, true, false, 10, 0, 0, false);
            CharAttrib placed = rig.Player.CreateCharacter(Records.Character(GUITutorStateHandler.LessonCharacter, 1), 1, 1, false);
            rig.Player.teamMembers = new System.Collections.Generic.List<string> { placed.uid };
            rig.Step(61f);
            Assert.AreEqual(0, rig.Tutor.currentLesson, "the only such character is placed");
            rig.Player.CreateCharacter(placed.record, 1, 1, false);
            rig.Step(61f);
            Assert.AreEqual(20, rig.Tutor.currentLesson);
            Assert.IsFalse(rig.Tutor.retryWait);
        }
    }

    // A waiting pop-up holds back every start, and no attempt is made.
    [Test]
    public IEnumerator AQueuedPopupBlocksStarts()
    {
        using (TutorRig rig = new TutorRig())
        {
            yield return null;
            rig.Tutor.lessonsEnabled = true;
            GUIPopupQueue.GetInstance().Push(GUIPopup.NewRequest(null, "t", "x", 1, 1, 0, 1f, -1));
            rig.Step();
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && !rig.Tutor.retryWait);
            GUIPopupQueue.GetInstance().queue.Clear();
            rig.Step();
            Assert.AreEqual(16, rig.Tutor.currentLesson);
        }
    }

    // Online a finished lesson sends its flag index and saves nothing; without the end flag the
    // lesson keeps running and nothing else starts.
    [Test]
    public IEnumerator OnlineTheFlagIndexIsSent()
    {
        using (TutorRig rig = new TutorRig())
        {
            yield return null;
            rig.Tutor.lessonsEnabled = true;
            rig.Done(16);
            rig.Step();
            Assert.AreEqual(18, rig.Tutor.currentLesson);
            GameAssets.OnlineMode = true;
            rig.Map.Start.Mediator.requestQueue.Clear();
            rig.Tutor.FinishLesson(18, false);
            Assert.AreEqual(1, rig.Map.Start.Mediator.requestQueue.Count);
            CompleteTutorLessonCommand sent = rig.Map.Start.Mediator.requestQueue[0] as CompleteTutorLessonCommand;
            Assert.IsTrue(sent != null && sent.lesson == 7, "the flag index, not the lesson");
            Assert.AreEqual(0, rig.Saves);
            rig.Map.Start.Mediator.requestQueue.Clear();
            GameAssets.OnlineMode = false;
            rig.Step();
            Assert.AreEqual(18, rig.Tutor.currentLesson);
        }
    }

    // Lesson 18 opens the stage screen at the stage after the last one, then only a press of its
    // start button gets through: it ends the lesson and reaches the screen.
    [Test]
    public IEnumerator TheStageLessonLeadsToTheStartButton()
    {
        using (TutorRig rig = new TutorRig())
        {
            yield return null;
            GUITutorStateHandler.LessonScreens[18] = typeof(GUITutorLesson18StateHandler);
            rig.Tutor.lessonsEnabled = true;
            rig.Done(16);
            rig.Step();
            GUITutorLesson18StateHandler lesson = rig.Tutor.child as GUITutorLesson18StateHandler;
            Assert.IsNotNull(lesson);
            Assert.IsFalse(lesson.ShowStageScreen());
            Assert.IsTrue(rig.Map.Root.child == rig.Map.Select);
            Assert.AreEqual("401 402 403 [401]", rig.Map.Listed());
            Assert.IsTrue(lesson.ShowStageScreen());
            Assert.IsTrue(lesson.OnWidgetClicked(rig.Map.SelectPage, 0, rig.Map.Find(rig.Map.SelectPage, GUIStageSelectStateHandler.NextWidgetName)),
                          "any other widget is swallowed");
            Assert.AreEqual(0, lesson.stepB);
            Assert.IsFalse(lesson.OnWidgetClicked(rig.Map.SelectPage, 0, rig.Map.Find(rig.Map.SelectPage, GUIStageSelectStateHandler.StartWidgetName)));
            Assert.IsTrue(GUITutorStateHandler.IsLessonDone(18));
            Assert.IsTrue(rig.Tutor.currentLesson == 0 && rig.Tutor.child == null);
        }
    }

    [Test]
    public void LessonsMapToTheirFlags()
    {
        int[] lessons = { 16, 17, 18, 19, 20, 21, 99, 0 };
        int[] flags = { 5, 6, 7, 8, 9, 10, 5, 5 };
        for (int i = 0; i < lessons.Length; ++i)
            Assert.AreEqual(flags[i], GUITutorStateHandler.GetLessonFlagIndex(lessons[i]), lessons[i].ToString());
    }
}
