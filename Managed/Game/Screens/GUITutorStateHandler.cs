using System;
using System.Collections.Generic;
using VornaEngine;

// Starts the menu lessons in their order when their requirements are met and nothing else is
// waiting, runs the lesson as its child under the tutorial overlay, and records finished lessons.
public class GUITutorStateHandler : GUIStateHandler
{
    public const string OverlayName = "Tutorial";
    public const string BackdropGroupName = "TutorialBackdrop";
    public const string BackdropWidgetName = "Backdrop";
    public const string ContentGroupName = "TutorialContent";
    public const string LessonWidgetName = "Lesson";
    public const string UnknownLessonLine = "GUITutorStateHandler: no such lesson ";
    public const string MissingScreenLine = "GUITutorStateHandler: no screen for lesson ";
    public static readonly int[] MenuOrder = { 16, 18, 20, 21 };
    // Real seconds a failed start holds back the next attempt.
    public const float RetrySeconds = 60f;
    public const int LessonStage = 402;
    public const int LessonCharacter = 1004;
    public const int LessonItem = 4205;
    public const int LessonItemCount = 10;

    public static Func<float> RealTime = () => Time.realtimeSinceStartup;
    // The screen class of each lesson, taken from (or added to) the controller's object.
    public static readonly Dictionary<int, Type> LessonScreens = new Dictionary<int, Type> {
        { GUITutorLesson16StateHandler.Lesson, typeof(GUITutorLesson16StateHandler) },
        { 17, typeof(GUITutorLesson17StateHandler) },
        { GUITutorLesson18StateHandler.Lesson, typeof(GUITutorLesson18StateHandler) },
        { 19, typeof(GUITutorLesson19StateHandler) },
        { GUITutorLesson20StateHandler.Lesson, typeof(GUITutorLesson20StateHandler) },
        { GUITutorLesson21StateHandler.Lesson, typeof(GUITutorLesson21StateHandler) } };

    static GUITutorStateHandler instance;

    public int currentLesson;
    public bool lessonsEnabled = true;
    public bool retryWait;
    public float attemptTime;
    // The home screen lesson 16 explains; the menu scene sets it.
    public GUIStateHandler homeScreen;

    public static GUITutorStateHandler GetInstance()
    {
        return instance;
    }

    void Awake()
    {
        if (SceneSingleton.Claim(ref instance, this))
            GUIConnectionStateHandler.TutorialGuideStep = GuideStep;
    }

    void OnDestroy()
    {
        if (instance != this)
            return;
        instance = null;
        GUIConnectionStateHandler.TutorialGuideStep = () => 0;
    }

    // The running lesson's step counted from 1; 0 while no lesson runs.
    static int GuideStep()
    {
        GUITutorStateHandler tutor = instance;
        if (tutor == null || tutor.currentLesson == 0)
            return 0;
        GUILessonStateHandler lesson = tutor.child as GUILessonStateHandler;
        return lesson != null ? lesson.stepB + 1 : 1;
    }

    public override string GetPageName()
    {
        return OverlayName;
    }

    public static int GetLessonFlagIndex(int lesson)
    {
        if (lesson >= 16 && lesson <= 21)
            return lesson - 11;
        Debug.Log(UnknownLessonLine + lesson);
        return 5;
    }

    public bool IsLessonActive()
    {
        return currentLesson != 0;
    }

    public static bool IsLessonDone(int lesson)
    {
        GameDataManager data = GameDataManager.Instance;
        int index = GetLessonFlagIndex(lesson);
        return data != null && index < data.progressFlags.Length && data.progressFlags[index];
    }

    public void FinishLesson(int lesson, bool end)
    {
        GameDataManager data = GameDataManager.Instance;
        int index = GetLessonFlagIndex(lesson);
        if (data != null && index < data.progressFlags.Length)
            data.progressFlags[index] = true;
        if (GameAssets.OnlineMode)
        {
            GameMediator mediator = GameMediator.Instance;
            if (mediator != null)
                mediator.EnqueueRequest(new CompleteTutorLessonCommand { lesson = index });
        }
        else if (data != null)
            data.Save();
        if (end)
            EndLesson();
    }

    public void EndLesson()
    {
        currentLesson = 0;
        if (child != null)
        {
            GUIStateHandler leaving = child;
            child = null;
            leaving.OnLeave();
        }
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.SetModal(false);
    }

    void Update()
    {
        Step(RealTime());
    }

    public void Step(float now)
    {
        // A failed start is tried again once a minute.
        if (retryWait && now >= attemptTime + RetrySeconds)
            retryWait = false;
        if (retryWait || !lessonsEnabled)
            return;
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        GUIInGameRootStateHandler second = GUIInGameRootStateHandler.GetInstance();
        if ((menu == null || menu.child == null) && (second == null || second.child == null))
            return;
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null && queue.HasPending())
            return;
        GUIManager manager = GUIManager.GetInstance();
        if (currentLesson == 0)
        {
            if (menu != null)
            {
                foreach (int lesson in MenuOrder)
                {
                    if (IsLessonDone(lesson))
                        continue;
                    StartLesson(lesson, now);
                    break;
                }
            }
            else if (second != null && second.child is GUITeamLevelUpStateHandler)
            {
                if (!IsLessonDone(17))
                    StartLesson(17, now);
                else if (!IsLessonDone(19))
                    StartLesson(19, now);
            }
        }
        if (currentLesson != 0 && manager != null && !manager.modal)
        {
            manager.ShowOverlay(OverlayName);
            manager.SetModal(true);
        }
    }

    static bool StagePlayed(GameDataManager data)
    {
        StageProgress p = data != null ? data.FindStageProgress(LessonStage) : null;
        return p != null && p.finishedRuns > 0;
    }

    static bool HasUnplacedCharacter(GameDataManager data)
    {
        if (data == null)
            return false;
        foreach (CharAttrib c in data.characters)
            if (c != null && DataTableBase.IsPresent(c.record) && c.record.id == LessonCharacter && !data.IsInTeam(c.uid))
                return true;
        return false;
    }

    static bool HasLessonItems(GameDataManager data)
    {
        if (data == null)
            return false;
        foreach (InvItemData item in data.items)
            if (item != null && DataTableBase.IsPresent(item.record) && item.record.id == LessonItem && item.count >= LessonItemCount)
                return true;
        return false;
    }

    GUIStateHandler LessonScreen(int lesson)
    {
        Type type;
        if (!LessonScreens.TryGetValue(lesson, out type) || type == null)
        {
            Debug.Log(MissingScreenLine + lesson);
            return null;
        }
        GUIStateHandler screen = GetComponent(type) as GUIStateHandler;
        if (screen == null)
        {
            screen = gameObject.AddComponent(type) as GUIStateHandler;
            if (screen != null)
                screen.OnInit();
        }
        return screen;
    }

    static void ShowTarget(GUIStateHandler root, GUIStateHandler target, Type type)
    {
        if (root.child == null || !type.IsInstanceOfType(root.child))
            root.SetChild(target, null);
    }

    // False when the lesson's requirement is not met; the attempt then holds back the next one.
    public bool StartLesson(int lesson, float now)
    {
        attemptTime = now;
        retryWait = true;
        GameDataManager data = GameDataManager.Instance;
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        GUIInGameRootStateHandler second = GUIInGameRootStateHandler.GetInstance();
        switch (lesson)
        {
            case 16:
                if (menu == null)
                    return false;
                if (homeScreen != null)
                    ShowTarget(menu, homeScreen, homeScreen.GetType());
                break;
            case 18:
                if (menu == null)
                    return false;
                break;
            case 20:
                if (menu == null || !StagePlayed(data) || !HasUnplacedCharacter(data))
                    return false;
                break;
            case 21:
                if (menu == null || !HasLessonItems(data))
                    return false;
                break;
            case 17:
            case 19:
                if (second == null || (lesson == 19 && !StagePlayed(data)))
                    return false;
                ShowTarget(second, GetComponent<GUITeamLevelUpStateHandler>(), typeof(GUITeamLevelUpStateHandler));
                break;
            default:
                Debug.Log(UnknownLessonLine + lesson);
                return false;
        }
        GUIStateHandler screen = LessonScreen(lesson);
        if (screen == null)
            return false;
        SetChild(screen, null);
        retryWait = false;
        currentLesson = lesson;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            manager.ShowOverlay(OverlayName);
            manager.SetModal(true);
        }
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (GUIBackdrop.Is(panel, BackdropGroupName))
        {
            if (widget.name != BackdropWidgetName)
                return false;
            GUIBackdrop.Draw(widget);
            return true;
        }
        if (panel.name == ContentGroupName && widget.name == LessonWidgetName)
        {
            base.OnDrawElement(panel, row, widget);
            return true;
        }
        return false;
    }
}
