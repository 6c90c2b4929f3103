using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The start-up screen that picks the game server: the account flow fetches the list, the last
// chosen server is pre-selected, and confirming logs in with the chosen id.
public class GUIServerListStateHandler : GUIListeningStateHandler
{
    public const string PageName = "ServerListPage";
    public const string TitlePanel = "ServerListTitle";
    public const string TitleWidget = "TitleLabel";
    public const string ListPanelName = "ServerList";
    public const string RowFrame = "RowFrame";
    public const string RowNumber = "RowNumber";
    public const string RowName = "RowName";
    public const string RowState = "RowState";
    public const string RowMark = "RowMark";
    public const string BackWidget = "BackButton";
    public const string ConfirmWidget = "ConfirmButton";
    public const string SavedServerKey = "ServerId";
    public const string ResultKey = "result";
    public const string SuccessText = "success";
    public const string CountKey = "count";
    public const string NamesKey = "names";
    public const string IdsKey = "ids";
    public const string StatesKey = "states";
    public const string LoginText = AccountTexts.DefaultArgument;
    // The channel whose login takes the guest task.
    public const int GuestChannel = 9;
    public const int FirstStateLine = 86;
    public const int StateCount = 10;
    // Shown for a state the text table has no line for.
    public const string UnknownStateText = "?";

    public List<ServerListEntry> servers = new List<ServerListEntry>();
    public GUIPanel listPanel;
    public int selectedIndex = -1;
    bool subscribed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        servers = new List<ServerListEntry>();
        GUIManager manager = GUIManager.GetInstance();
        listPanel = manager != null ? manager.FindPanel(ListPanelName) : null;
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        AccountFlow flow = AccountFlow.GetInstance();
        if (flow != null)
            flow.StartPing();
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed == on)
            return;
        if (on)
            GlobalEvents.ServerTextReceived += OnServerListReceived;
        else
            GlobalEvents.ServerTextReceived -= OnServerListReceived;
        subscribed = on;
    }

    static string Text(JsonNode node)
    {
        return node != null && node.kind != JsonNode.Kind.Null ? node.text : null;
    }

    static int Number(string text)
    {
        int value;
        return text != null && int.TryParse(text.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value) ? value : 0;
    }

    // The element of an array, null past its end or when it is no array.
    static JsonNode Element(JsonNode array, int i)
    {
        return array != null && array.kind == JsonNode.Kind.Array && i < array.values.Count ? array.values[i] : null;
    }

    public static string StateLine(int state)
    {
        return state >= 0 && state < StateCount ? ScreenTexts.Text(15, FirstStateLine + state) : UnknownStateText;
    }

    // A success fills the list, the saved server's last row selected (row 0 without it); anything
    // else empties it and selects nothing. The list ends where an array ends.
    public void OnServerListReceived(string reply)
    {
        servers.Clear();
        int result = -1;
        JsonNode root = reply != null ? new JsonNode(reply) : null;
        if (root != null && root.kind == JsonNode.Kind.Object && Text(root.GetField(ResultKey)) == SuccessText)
        {
            int savedId = PlayerPrefs.GetInt(SavedServerKey, 0);
            int count = Number(Text(root.GetField(CountKey)));
            JsonNode names = root.GetField(NamesKey), ids = root.GetField(IdsKey), states = root.GetField(StatesKey);
            result = 0;
            for (int i = 0; i < count; i++)
            {
                JsonNode name = Element(names, i), id = Element(ids, i), state = Element(states, i);
                if (name == null || id == null || state == null)
                    break;
                ServerListEntry entry = new ServerListEntry();
                entry.name = TextCharacterFilter.Filter(TextUtil.ReplaceMatches(Text(name) ?? ""));
                entry.id = Number(Text(id));
                entry.stateText = StateLine(Number(Text(state)));
                servers.Add(entry);
                if (entry.id == savedId)
                    result = i;
            }
        }
        if (listPanel != null && listPanel.scroll != null)
            listPanel.scroll.itemCount = servers.Count;
        selectedIndex = result;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (panel.name == TitlePanel)
        {
            if (widget.name != TitleWidget)
                return false;
            GUI.Label(widget.rect, ScreenTexts.Text(15, 85));
            return true;
        }
        if (panel.name != ListPanelName)
            return false;
        Rect cell = PlayerRows.RowRect(panel, row, widget);
        if (row < 0 || row >= servers.Count)
            return true;
        ServerListEntry entry = servers[row];
        GUIManager manager = GUIManager.GetInstance();
        switch (widget.name)
        {
            case RowFrame:
                if (manager != null)
                {
                    manager.DrawFramedBox(cell, widget.Texture(1));
                    if (manager.DrawInvisibleButton(cell))
                        selectedIndex = row;
                }
                return true;
            case RowNumber:
                ScreenDrawing.Label(cell, (row + 1).ToString(CultureInfo.InvariantCulture), GUIManager.Style4);
                return true;
            case RowName:
                ScreenDrawing.Label(cell, entry.name, GUIManager.Style4);
                return true;
            case RowState:
                ScreenDrawing.Label(cell, entry.stateText, GUIManager.Style4);
                return true;
            case RowMark:
                if (selectedIndex == row && widget.Texture(0) != null)
                    GUI.Label(cell, widget.Texture(0));
                return true;
            default:
                return false;
        }
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != TitlePanel)
            return false;
        switch (widget.name)
        {
            case BackWidget:
                GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
                if (root != null && root.screenB != null)
                    root.SetChild(root.screenB, null);
                return true;
            case ConfirmWidget:
                Confirm();
                return true;
            default:
                return false;
        }
    }

    // The choice is saved at once; the login starts with it, unless another account task runs.
    public void Confirm()
    {
        if (selectedIndex < 0 || selectedIndex >= servers.Count)
            return;
        int id = servers[selectedIndex].id;
        PlayerPrefs.SetInt(SavedServerKey, id);
        PlayerPrefs.Save();
        AccountFlow flow = AccountFlow.GetInstance();
        if (flow == null)
            return;
        bool started = GameAssets.ChannelIndex == GuestChannel ? flow.StartTaskB(id, LoginText, 0) : flow.StartTaskC(id, LoginText, 0);
        if (!started)
            return;
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(null, ServerErrorCodes.TagMessage, ScreenTexts.Text(16, 0), 65, 0, 0, 1.0f, -1));
    }
}
