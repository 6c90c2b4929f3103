using System.Collections.Generic;
using VornaEngine;

// After a stage played with another player's ally: that player as one row, the player's own
// team and friend figures, and a button that sends the ally's player a friend request.
public class GUIAddFriendStateHandler : GUIListeningStateHandler, IPopupListener
{
    public const string PageName = "AddFriendPage";
    public const string HeaderPanel = "AddFriendHeader";
    public const string EntryPanel = "AddFriendEntry";
    public const string BackButton = "BackButton";
    public const string RequestButton = "RequestButton";
    public const string TagRequestSent = "TagRequestSent";

    public GUITeamStateHandler team;
    public GameBoardAData.Data summary;
    public List<PlayerEntry> found = new List<PlayerEntry>();
    public int selectedSlot = -1;
    GameMediator subscribed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        team = GetComponent<GUITeamStateHandler>();
        found = new List<PlayerEntry>();
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        if (team != null)
            team.OnEnter(arg);
        selectedSlot = -1;
        RequestFriendSummary();
        GameDataManager data = GameDataManager.Instance;
        RequestPlayer(data != null ? data.lastAllyPlayerId : null);
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed != null)
        {
            subscribed.Relay54 -= OnRequestSent;
            subscribed.Relay56 -= OnPlayerLoaded;
            subscribed.Relay59 -= OnSummaryLoaded;
            subscribed = null;
        }
        GameMediator mediator = GameMediator.Instance;
        if (!on || !GameAssets.UseServer || mediator == null)
            return;
        mediator.Relay54 += OnRequestSent;
        mediator.Relay56 += OnPlayerLoaded;
        mediator.Relay59 += OnSummaryLoaded;
        subscribed = mediator;
    }

    public void RequestPlayer(string playerId)
    {
        FriendCommands.Send(FriendCommands.SearchPlayer(playerId, ""));
    }

    public void SendFriendRequest(string playerId)
    {
        FriendCommands.Send(FriendCommands.SendFriendRequest(playerId));
    }

    public void RequestFriendSummary()
    {
        FriendCommands.Send(FriendCommands.LoadFriendSummary());
    }

    public void OnPlayerLoaded(bool ok, string code, Dictionary<string, GameConnectionData> reply)
    {
        found.Clear();
        if (ok)
            GUIFriendStateHandler.BuildPlayerEntries(found, reply);
        else
            GUIFriendStateHandler.Message(GUIFriendStateHandler.TagSearchError, code == ServerErrorCodes.ServerCodeC ? 137 : 132, 66, 0);
    }

    public void OnRequestSent(bool ok, string code, string playerId)
    {
        if (ok)
            GUIFriendStateHandler.Post(this, TagRequestSent, ScreenTexts.Text(16, 142), 1, 1, 0);
        else
            GUIFriendStateHandler.Message(GUIFriendStateHandler.TagFriendError, GUIFriendStateHandler.RequestErrorLine(code));
    }

    public void OnSummaryLoaded(bool ok, GameBoardAData reply)
    {
        if (ok && reply != null)
            summary = reply.data;
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag == TagRequestSent)
            GoBack();
        return true;
    }

    // Back to the stage screen, told that the player comes back from here.
    public void GoBack()
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu != null)
            menu.SetChild(GetOrAddHandler<GUIStageSelectStateHandler>(gameObject), new GUIScreenArg(GUIMenuRootStateHandler.BackKey));
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != EntryPanel)
            return false;
        switch (widget.name)
        {
            case BackButton:
                GoBack();
                return true;
            case RequestButton:
                if (found.Count > 0)
                    SendFriendRequest(found[0].id);
                return true;
            default:
                return false;
        }
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == EntryPanel)
            return found.Count == 0 || PlayerRows.DrawRowWidget(widget, widget.rect, found[0]);
        if (panel.name != HeaderPanel)
            return false;
        switch (widget.name)
        {
            case GUIFriendStateHandler.TextBox:
                ScreenDrawing.Label(widget.rect, ScreenTexts.Text(16, 146), GUIManager.Style4);
                return true;
            case GUIFriendStateHandler.InfoLabel:
                ScreenDrawing.Label(widget.rect, PointsText(), GUIManager.Style4);
                return true;
            case GUIFriendStateHandler.CountLabel:
                ScreenDrawing.Label(widget.rect, CountText(), GUIManager.Style4);
                return true;
        }
        int slot = PlayerRows.TeamSlotOf(widget);
        return slot >= 0 && PlayerRows.DrawTeamSlot(team, widget, slot, ref selectedSlot);
    }

    public string PointsText()
    {
        return summary != null ? summary.FriendPoints.ToString(System.Globalization.CultureInfo.InvariantCulture) : GUIFriendStateHandler.NoValueText;
    }

    public string CountText()
    {
        string count = summary != null ? summary.FriendCount.ToString(System.Globalization.CultureInfo.InvariantCulture) : GUIFriendStateHandler.NoValueText;
        return GUIFriendStateHandler.CountText(count);
    }
}
