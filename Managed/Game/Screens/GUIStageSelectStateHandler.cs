using VornaEngine;

// The stage start of the main menu: a stage that may not start posts the reason and starts
// nothing; a confirmed start is remembered so that the menu comes back to it after the battle.
public class GUIStageSelectStateHandler : GUIStateHandler, IPopupListener
{
    public const string ScreenName = "StageSelect";
    public const string StartTag = "StageStart";
    public const string RefusedTag = "StageRefused";

    // The chapter, mode and id of the last stage whose start was confirmed.
    public static int lastChapter;
    public static int lastMode;
    public static int lastStageId;

    static GameMediator subscribed;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public bool OnPopupButton(string tag, int button)
    {
        return true;
    }

    // False when nothing was started.
    public static bool StartStage(StageDataTable stage)
    {
        GameDataManager data = GameDataManager.Instance;
        GameMediator mediator = GameMediator.Instance;
        if (stage == null || data == null || mediator == null)
            return false;
        int check = data.CheckCost(stage);
        if (check < 1)
        {
            Post(RefusedTag, RefusalText(check, stage), 1);
            return false;
        }
        if (GameAssets.OnlineMode)
        {
            Unsubscribe();
            subscribed = mediator;
            mediator.Relay15 += OnStartReply;
        }
        else
            Confirm(stage);
        if (mediator.StartStage(stage, null))
            return true;
        Unsubscribe();
        return false;
    }

    static void OnStartReply(bool ok, int stageId, long value)
    {
        Unsubscribe();
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = ok && data != null && data.stageTables != null ? data.stageTables.LocateEntry(stageId) : null;
        if (stage != null)
            Confirm(stage);
    }

    static void Unsubscribe()
    {
        if (subscribed != null)
            subscribed.Relay15 -= OnStartReply;
        subscribed = null;
    }

    static void Confirm(StageDataTable stage)
    {
        Post(StartTag, GameRoot.GetText(16, 11), 0);
        lastChapter = stage.area;
        lastMode = stage.group;
        lastStageId = stage.stageId;
    }

    // -4 names the stage to clear first; the other refusals share one message.
    static string RefusalText(int check, StageDataTable stage)
    {
        if (check == -4)
            return string.Format(GameRoot.GetText(16, 9), stage.requiredStage);
        return GameRoot.GetText(16, 10);
    }

    static void Post(string tag, string text, int firstButton)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(null, tag, text, 1, firstButton, 0, 1.0f, -1));
    }
}
