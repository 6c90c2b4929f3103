using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The player rankings in five tabs: each tab's list is asked for the first time it is shown and
// kept; the player's own row is found by id and shown apart. Offline nothing is asked for.
public class GUIRankingStateHandler : GUIListeningStateHandler
{
    public const string ScreenName = "Ranking";
    public const string ListGroupName = "RankingList";
    public const string OwnRowGroupName = "RankingOwn";
    // The line under the rows, seen while there are none: its first picture says that rankings come
    // from the server (offline), its second that the server's list holds no one yet.
    public const string EmptyGroupName = "RankingOffline";
    public const string EmptyWidgetName = "Offline";
    public static readonly string[] TabWidgetNames = { "Tab0", "Tab1", "Tab2", "Tab3", "Tab4" };
    public static readonly string[] TabKeys = { "level", "power", "versus", "weekly", "special" };
    public const string PositionWidgetName = "Position";
    public const string NameWidgetName = "Name";
    public const string WinRateWidgetName = "WinRate";
    public const string WinsWidgetName = "Wins";
    public const string ExtraWidgetName = "Extra";
    public const string FirstNumberWidgetName = "NumberA";
    public const string SecondNumberWidgetName = "NumberB";
    public const string TitleWidgetName = "Title";
    public const string AboveFrameWidgetName = "AboveFrame";
    public const string OwnFrameWidgetName = "OwnFrame";
    public const string PercentText = "%";
    public const int TitleSection = 13;
    public const int FirstTab = 2;
    // The tab whose rows come in the second list form.
    public const int SecondFormTab = 4;

    public List<GameLoadRankingInfoData.Data> rowsA, rowsB;
    public GUIPanel listGroup;
    public GameLoadRankingInfoData.Data ownRowA, ownRowB;
    public GameLoadRankingInfoData[] tabs = new GameLoadRankingInfoData[5];
    public int currentTab;
    public int ownRank;
    bool subscribed;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        listGroup = manager != null ? manager.FindPanel(ListGroupName) : null;
        RequestRanking(TabKeys[FirstTab]);
        ShowTab(FirstTab);
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        // The list asked for when the menu was made may have come before the screen listened, or
        // before the player was logged in: it is asked again.
        if (tabs[currentTab] == null)
            RequestRanking(TabKeys[currentTab]);
        ShowTab(currentTab);
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed == on)
            return;
        GameMediator relays = GameMediator.Instance;
        if (relays != null && on)
            relays.Relay2 += OnRankingReply;
        else if (relays != null)
            relays.Relay2 -= OnRankingReply;
        subscribed = on;
    }

    public void RequestRanking(string key)
    {
        GameMediator mediator = GameMediator.Instance;
        if (GameAssets.OnlineMode && mediator != null)
            mediator.EnqueueRequest(new LoadRankingCommand { rankingKey = key });
    }

    public void OnRankingReply(bool ok, string key, GameLoadRankingInfoData first, GameLoadRankingTaoFaInfoData second)
    {
        int tab = Array.IndexOf(TabKeys, key);
        if (ok && tab >= 0)
            tabs[tab] = tab == SecondFormTab ? second : first;
        ShowTab(currentTab);
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        return false;
    }

    // Never reported as handled, so the tab widgets keep their own behaviour.
    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        int tab = widget != null ? Array.IndexOf(TabWidgetNames, widget.name) : -1;
        if (tab < 0)
            return false;
        if (tabs[tab] == null)
            RequestRanking(TabKeys[tab]);
        ShowTab(tab);
        return false;
    }

    public List<GameLoadRankingInfoData.Data> CurrentRows()
    {
        return currentTab == SecondFormTab ? rowsB : rowsA;
    }

    public void ShowTab(int tab)
    {
        if (tab < 0 || tab >= tabs.Length)
            return;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.ResetPanelScroll(listGroup);
        rowsA = null;
        rowsB = null;
        List<GameLoadRankingInfoData.Data> rows = tabs[tab] != null ? tabs[tab].list : null;
        if (tab == SecondFormTab)
            rowsB = rows;
        else
            rowsA = rows;
        currentTab = tab;
        if (listGroup != null && listGroup.scroll != null)
            listGroup.scroll.itemCount = rows != null ? Math.Max(rows.Count - 1, 0) : 0;
        ownRowA = ownRowB = null;
        ownRank = 0;
        if (rows == null || rows.Count == 0)
            return;
        GameLoadRankingInfoData.Data own = null;
        if (rows[0] != null && rows[0].PlayerId != 0)
        {
            own = rows[0];
            ownRank = rows[0].PlayerId;
        }
        else
        {
            GameDataManager data = GameDataManager.Instance;
            string id = data != null ? data.accountId : null;
            for (int i = 1; i < rows.Count && !string.IsNullOrEmpty(id); ++i)
            {
                if (rows[i] != null && rows[i].PlayerId.ToString(System.Globalization.CultureInfo.InvariantCulture) == id)
                {
                    own = rows[i];
                    ownRank = i;
                    break;
                }
            }
        }
        if (tab == SecondFormTab)
            ownRowB = own;
        else
            ownRowA = own;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        GameLoadRankingInfoData.Data shown;
        Rect r = widget.rect;
        if (panel.name == EmptyGroupName && widget.name == EmptyWidgetName)
        {
            int line = EmptyLine();
            Texture2D t = line >= 0 ? widget.Texture(line) : null;
            if (t != null)
                GUI.DrawTexture(r, t);
            return true;
        }
        if (panel.name == OwnRowGroupName)
            shown = currentTab == SecondFormTab ? ownRowB : ownRowA;
        else if (panel == listGroup)
        {
            List<GameLoadRankingInfoData.Data> rows = CurrentRows();
            shown = rows != null && row + 1 < rows.Count && row >= 0 ? rows[row + 1] : null;
            if (panel.scroll != null)
            {
                r.x += row * panel.scroll.stepX;
                r.y += row * panel.scroll.stepY;
            }
        }
        else
            return false;
        if (widget.name == AboveFrameWidgetName || widget.name == OwnFrameWidgetName)
        {
            if (panel != listGroup)
                return false;
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null && RowMark(row) == (widget.name == AboveFrameWidgetName ? 1 : 2))
                manager.DrawFramedBox(r, widget.Texture(1));
            return true;
        }
        string text = Label(widget.name, shown, panel == listGroup, ref r);
        if (text == null)
            return false;
        Color saved = GUI.color;
        GUI.color = Color.black;
        GUI.Label(r, text);
        GUI.color = saved;
        return true;
    }

    // The line under the rows: 0 offline, 1 online when the current tab's list came with no row
    // beyond the own row, -1 (none) while it has rows or has not come yet.
    public int EmptyLine()
    {
        if (!GameAssets.OnlineMode)
            return 0;
        List<GameLoadRankingInfoData.Data> rows = tabs[currentTab] != null ? tabs[currentTab].list : null;
        return rows != null && rows.Count <= 1 ? 1 : -1;
    }

    // List entry row against the own row: 1 above it, 2 the own row itself, 0 otherwise or without one.
    public int RowMark(int row)
    {
        if (ownRank <= 0 || row < 0)
            return 0;
        return row + 1 < ownRank ? 1 : row + 1 == ownRank ? 2 : 0;
    }

    // w x 100 / (w + l) and the percent text; empty without games.
    public static string WinRate(int wins, int losses)
    {
        return wins + losses > 0 ? (wins * 100 / (wins + losses)).ToString(CultureInfo.InvariantCulture) + PercentText : "";
    }

    // The own row's wins and losses are the player's; a list row carries its own (cells 3 and 4).
    void WinsAndLosses(GameLoadRankingInfoData.Data shown, bool listRow, out int wins, out int losses)
    {
        wins = losses = 0;
        GameDataManager data = GameDataManager.Instance;
        if (listRow)
        {
            if (shown != null)
            {
                wins = shown.Wins;
                losses = shown.Losses;
            }
        }
        else if (data != null && data.versusStats != null && data.versusStats.Length >= 4)
        {
            wins = data.versusStats[0] + data.versusStats[1];
            losses = data.versusStats[2] + data.versusStats[3];
        }
    }

    // The text of one label, null for a widget this screen does not draw; r moves where the label does.
    public string Label(string widgetName, GameLoadRankingInfoData.Data shown, bool listRow, ref Rect r)
    {
        switch (widgetName)
        {
            case PositionWidgetName:
                return shown != null ? shown.Position.ToString(CultureInfo.InvariantCulture) : GameRoot.GetText(15, 49);
            case NameWidgetName:
                r.x += 30.0f;
                return shown != null ? shown.Name : "";
        }
        int wins, losses;
        WinsAndLosses(shown, listRow, out wins, out losses);
        if (currentTab != SecondFormTab)
        {
            switch (widgetName)
            {
                case WinRateWidgetName:
                    return WinRate(wins, losses);
                case WinsWidgetName:
                    return wins.ToString(CultureInfo.InvariantCulture);
                case ExtraWidgetName:
                    r.x -= 10.0f;
                    return shown != null ? shown.Title.ToString(CultureInfo.InvariantCulture) : "";
            }
            return null;
        }
        switch (widgetName)
        {
            case FirstNumberWidgetName:
                return shown != null ? shown.Wins.ToString(CultureInfo.InvariantCulture) : "";
            case SecondNumberWidgetName:
                return shown != null ? shown.Losses.ToString(CultureInfo.InvariantCulture) : "";
            case TitleWidgetName:
            {
                GameDataManager data = GameDataManager.Instance;
                int title = listRow ? (shown != null ? shown.Title : 0) : (data != null ? data.versusRank : 0);
                return GameRoot.GetText(TitleSection, title);
            }
        }
        return null;
    }
}
