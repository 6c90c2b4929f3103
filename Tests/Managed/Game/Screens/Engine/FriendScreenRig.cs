using System;
using System.Collections.Generic;
using VornaEngine;

// The friend screen's page on a GUI manager of its own, over the start rig's player, mediator and
// text table; server mode on or off as asked.
public sealed class FriendScreenRig : IDisposable
{
    public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
    public readonly GUIManagerRig Gui;
    public readonly GUIPopupQueue Queue;
    public readonly GUIPanel SearchBar, List, Tabs, Shop;
    public GUIFriendStateHandler Friend;
    // The screens' object with a menu root that has not started.
    public readonly GameObject Screens = new GameObject("Screens");
    public readonly GUIMenuRootStateHandler Menu;
    readonly bool m_UseServer = GameAssets.UseServer;

    public FriendScreenRig(bool server)
    {
        GameAssets.UseServer = server;
        GameAssets.OnlineMode = server;
        SearchBar = GUIManagerRig.Panel(GUIFriendStateHandler.SearchBarPanel, 0, 0, 960, 640,
            W(GUIFriendStateHandler.SearchCaption), W(GUIFriendStateHandler.SearchFrame), W(GUIFriendStateHandler.TextBox),
            GUIManagerRig.Widget(GUIFriendStateHandler.ListFrame, GUIWidgetKind.Image, 10, 100, 500, 400),
            W(GUIFriendStateHandler.SearchButton), W(GUIFriendStateHandler.OfflineWidget),
            W(GUIFriendStateHandler.EmptyWidgets[0]), W(GUIFriendStateHandler.EmptyWidgets[1]), W(GUIFriendStateHandler.EmptyWidgets[2]));
        List = GUIManagerRig.Panel(GUIFriendStateHandler.ListPanelName, 20, 110, 480, 380,
            W(GUIFriendStateHandler.RemoveButton), W(GUIFriendStateHandler.AddButton), W(GUIFriendStateHandler.AcceptButton),
            W(GUIFriendStateHandler.RefuseButton));
        List.repeated = true;
        List.scroll.stepY = 90;
        Tabs = GUIManagerRig.Panel(GUIFriendStateHandler.TabsPanel, 0, 0, 960, 80, W(GUIFriendStateHandler.CountLabel));
        GUIWidget icons = GUIManagerRig.Widget(PlayerRows.EntryIcon, GUIWidgetKind.Image, 10, 10, 72, 72, 21);
        icons.textures[2].name = "iconA";
        icons.textures[3].name = "iconB";
        Shop = GUIManagerRig.Panel(GUIFriendStateHandler.ShopPanelName, 0, 100, 960, 500, icons);
        Shop.repeated = true;
        Shop.scroll.stepY = 120;
        Gui = new GUIManagerRig(new[] { SearchBar, List, Tabs, Shop });
        Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
        Screens.active = false;
        Menu = Screens.AddComponent<GUIMenuRootStateHandler>();
        Screens.active = true;
    }

    public void Open()
    {
        Friend = GUIStateHandler.GetOrAddHandler<GUIFriendStateHandler>(Screens);
    }

    public T Screen<T>() where T : GUIStateHandler
    {
        return GUIStateHandler.GetOrAddHandler<T>(Screens);
    }

    static GUIWidget W(string name)
    {
        return GUIManagerRig.Widget(name, GUIWidgetKind.Button, 0, 0, 60, 30);
    }

    public GameMediator Mediator { get { return Start.Mediator; } }

    // The queued commands by class name, emptied.
    public string Requests()
    {
        List<string> names = new List<string>();
        foreach (GameRequestCommand c in Mediator.requestQueue)
            names.Add(c.GetType().Name);
        Mediator.requestQueue.Clear();
        return string.Join("|", names.ToArray());
    }

    // The queued pop-ups as tag:text/flags (with their answers when asked), emptied.
    public string Popups(bool answers = false)
    {
        List<string> parts = new List<string>();
        if (Queue.queue != null)
        {
            foreach (PopupRequest r in Queue.queue)
                parts.Add(r.tag + ":" + r.text + "/" + r.flags + (answers ? "/" + r.firstButton + r.secondButton + (r.listener != null ? "/listener" : "") : ""));
            Queue.queue.Clear();
        }
        return string.Join(",", parts.ToArray());
    }

    public static GUIWidget Widget(string name)
    {
        return GUIManagerRig.Widget(name, GUIWidgetKind.Button, 0, 0, 10, 10);
    }

    public bool Click(GUIPanel panel, string widget, int row = 0)
    {
        return Friend.OnWidgetClicked(panel, row, GUIManagerRig.Widget(widget, GUIWidgetKind.Button, 0, 0, 1, 1));
    }

    // A team reply: players "id:level", characters "uid:owner:template:grade:level", items
    // "uid:holder:template:value20:sockets:s0:s1:s2:level".
    public static Dictionary<string, GameConnectionData> Team(string[] players, string[] characters, string[] items = null)
    {
        GamePlayerEntryListData p = new GamePlayerEntryListData { list = new List<GamePlayerEntryListData.Data>() };
        foreach (string row in players)
        {
            string[] c = row.Split(':');
            p.list.Add(new GamePlayerEntryListData.Data { AccountId = c[0], TitleNumber = int.Parse(c[1]), Level = 7, Name = "name " + c[0], Cleared = 11, AllyFlag = c.Length > 2 ? int.Parse(c[2]) : 0 });
        }
        GamePlayerLinkListData l = new GamePlayerLinkListData { list = new List<GamePlayerLinkListData.Data>() };
        foreach (string row in characters)
        {
            string[] c = row.Split(':');
            l.list.Add(new GamePlayerLinkListData.Data { Uid = c[0], OwnerId = c[1], TemplateId = int.Parse(c[2]), Grade = int.Parse(c[3]), Level = int.Parse(c[4]) });
        }
        GamePlayerStatsListData s = new GamePlayerStatsListData { list = new List<GamePlayerStatsListData.Data>() };
        foreach (string row in items ?? new string[0])
        {
            string[] c = row.Split(':');
            s.list.Add(new GamePlayerStatsListData.Data { Uid = c[0], CharacterUid = c[1], TemplateId = int.Parse(c[2]), Experience = int.Parse(c[3]),
                Sockets = int.Parse(c[4]), Socket1 = int.Parse(c[5]), Socket2 = int.Parse(c[6]), Socket3 = int.Parse(c[7]), Grade = int.Parse(c[8]) });
        }
        Dictionary<string, GameConnectionData> reply = new Dictionary<string, GameConnectionData>();
        reply[GUIFriendStateHandler.PlayersKey] = p;
        reply[GUIFriendStateHandler.CharactersKey] = l;
        reply[GUIFriendStateHandler.ItemsKey] = s;
        return reply;
    }

    public static string Ids(List<PlayerEntry> list)
    {
        List<string> ids = new List<string>();
        foreach (PlayerEntry e in list)
            ids.Add(e.id);
        return string.Join(",", ids.ToArray());
    }

    public void Dispose()
    {
        GameAssets.UseServer = m_UseServer;
        GUIFriendStateHandler.rewardDisplay = null;
        Mediator.requestQueue.Clear();
        VornaEngine.Object.DestroyImmediate(Screens);
        Gui.Dispose();
        Start.Dispose();
    }
}
