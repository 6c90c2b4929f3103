using System.Collections.Generic;
using VornaEngine;

// Before a stage: the allies the server offers, each with its leader; one is picked and the stage
// starts with it, or after a confirmation without one. Offline the stage starts as on the stage
// screen, paid and checked there, and nothing is sent.
public class GUIAllySelectStateHandler : GUIListeningStateHandler, IPopupListener
{
    public const string PageName = "AllyPage";
    public const string HeaderPanel = "AllyHeader";
    public const string ListPanelName = "AllyList";
    public const string AllyRow = "AllyRow";
    public const string AllyBadge = "AllyBadge";
    public const string SelectMark = "SelectMark";
    public const string StartButton = "StartButton";
    public const string AllyBackButton = "AllyBackButton";
    public const string TagNoAlly = "TagNoAlly";
    public const string TagAllyNotice = "TagAllyNotice";
    public const string AllyStateTextA = " +";
    public const string AllyStateTextB = " -";

    public GUIPanel header;
    public GUIPanel listPanel;
    public GUITeamStateHandler team;
    public List<PlayerEntry> allies = new List<PlayerEntry>();
    public PlayerEntry selected;
    public int selectedSlot = -1;
    GameMediator subscribed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        allies = new List<PlayerEntry>();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            header = manager.FindPanel(HeaderPanel);
            listPanel = manager.FindPanel(ListPanelName);
        }
        team = GetComponent<GUITeamStateHandler>();
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        if (team != null)
            team.OnEnter(arg);
        selectedSlot = -1;
        selected = null;
        RequestAllies();
        RefreshList(true);
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed != null)
        {
            subscribed.Relay15 -= OnStageStarted;
            subscribed.Relay58 -= OnAlliesLoaded;
            subscribed = null;
        }
        GameMediator mediator = GameMediator.Instance;
        if (!on || !GameAssets.UseServer || mediator == null)
            return;
        mediator.Relay15 += OnStageStarted;
        mediator.Relay58 += OnAlliesLoaded;
        subscribed = mediator;
    }

    public void RequestAllies()
    {
        FriendCommands.Send(FriendCommands.LoadAllies());
    }

    // The stage chosen on the stage screen of this object, else the one started last.
    StageDataTable CurrentStage()
    {
        GUIStageSelectStateHandler stages = GetComponent<GUIStageSelectStateHandler>();
        if (stages != null && stages.selectedStage != null)
            return stages.selectedStage;
        GameDataManager data = GameDataManager.Instance;
        return data != null && data.stageTables != null ? data.stageTables.LocateEntry(GUIStageSelectStateHandler.lastStageId) : null;
    }

    // Server mode sends the start with the ally's player id; offline the stage screen's start runs.
    public void StartStage(string allyId)
    {
        StageDataTable stage = CurrentStage();
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
            data.lastAllyPlayerId = allyId != GUIFriendStateHandler.NoValueText ? allyId : null;
        GameMediator mediator = GameMediator.Instance;
        if (!GameAssets.UseServer)
        {
            GUIStageSelectStateHandler.StartStage(stage);
            return;
        }
        if (mediator != null && stage != null)
            mediator.EnqueueCommand(new EnterStageCommand { allyId = allyId, stageId = stage.stageId });
    }

    public void RefreshList(bool resetScroll)
    {
        if (listPanel != null && listPanel.scroll != null)
            listPanel.scroll.itemCount = allies != null ? allies.Count : 0;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.RefreshPanelScroll(listPanel, resetScroll);
    }

    public void OnAlliesLoaded(bool ok, Dictionary<string, GameConnectionData> reply)
    {
        allies.Clear();
        if (ok)
            GUIFriendStateHandler.BuildPlayerEntries(allies, reply);
        RefreshList(true);
    }

    public void OnStageStarted(bool ok, int stageId, long value)
    {
        GameDataManager data = GameDataManager.Instance;
        if (ok && data != null && data.stageTables != null && data.stageTables.LocateEntry(stageId) != null)
            GUIFriendStateHandler.Post(this, TagAllyNotice, ScreenTexts.Text(16, 11), 1, 0, 0);
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag == TagNoAlly && button == 1)
        {
            GameDataManager data = GameDataManager.Instance;
            if (data != null)
                data.allies = null;
            StartStage(GUIFriendStateHandler.NoValueText);
        }
        return true;
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != ListPanelName || widget.name != AllyRow)
            return false;
        selected = row >= 0 && row < allies.Count ? allies[row] : null;
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != HeaderPanel)
            return false;
        switch (widget.name)
        {
            case AllyBackButton:
                GUIMenuRootStateHandler.SetStartScreen(null);
                GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
                if (menu != null)
                    menu.SetChild(GetOrAddHandler<GUIStageSelectStateHandler>(gameObject), null);
                return true;
            case StartButton:
                if (selected != null)
                    StartWithAlly(selected);
                else
                    GUIFriendStateHandler.Post(this, TagNoAlly, ScreenTexts.Text(16, 148), 1, 1, 2);
                return true;
            default:
                return false;
        }
    }

    void StartWithAlly(PlayerEntry ally)
    {
        GUIMenuRootStateHandler.SetStartScreen(GUIMenuRootStateHandler.AllyReturnKey);
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            if (data.allies == null || data.allies.Length == 0)
                data.allies = new CharAttrib[1];
            data.allies[0] = ally.leader != null ? ally.leader.GetCharacter() : null;
        }
        StartStage(ally.id);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == HeaderPanel)
        {
            int slot = PlayerRows.TeamSlotOf(widget);
            return slot >= 0 && PlayerRows.DrawTeamSlot(team, widget, slot, ref selectedSlot);
        }
        if (panel.name != ListPanelName)
            return false;
        PlayerEntry entry = row >= 0 && row < allies.Count ? allies[row] : null;
        Rect r = PlayerRows.RowRect(panel, row, widget);
        if (entry == null)
            return false;
        switch (widget.name)
        {
            case AllyBadge:
                ScreenDrawing.Label(r, ScreenTexts.Text(15, entry.allyFlag < 1 ? 91 : 90), GUIManager.Style4);
                return true;
            case GUIFriendStateHandler.InfoLabel:
                ScreenDrawing.Label(r, StateText(entry), GUIManager.Style4);
                return true;
            case SelectMark:
                ScreenDrawing.DrawTexture(r, widget.Texture(1));
                if (entry == selected)
                    ScreenDrawing.DrawTexture(r, widget.Texture(2));
                return true;
            default:
                return PlayerRows.DrawRowWidget(widget, r, entry);
        }
    }

    public static string StateText(PlayerEntry entry)
    {
        return ScreenTexts.Text(15, 92) + (entry.allyFlag < 1 ? AllyStateTextB : AllyStateTextA);
    }
}
