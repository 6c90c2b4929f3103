using System;
using VornaEngine;

// The server list screen with its list panel, a text table, a pop-up queue and a notification
// hub whose server text the tests raise; the saved server id is cleared before and after.
public sealed class ServerListRig : IDisposable
{
    public readonly ScreenTextTable Texts = new ScreenTextTable();
    public readonly GUIManagerRig Gui;
    public readonly GUIPopupQueue Queue;
    public readonly GUIPanel List;
    public readonly GameObject Events = new GameObject("Events");
    public readonly GlobalEvents Hub;
    public readonly GUIServerListStateHandler Screen;

    public ServerListRig()
    {
        PlayerPrefs.DeleteKey(GUIServerListStateHandler.SavedServerKey);
        List = GUIManagerRig.Panel(GUIServerListStateHandler.ListPanelName, 0, 100, 600, 400);
        List.scroll.stepY = 50;
        Gui = new GUIManagerRig(new[] { List });
        Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
        Hub = Events.AddComponent<GlobalEvents>();
        Screen = GUIStateHandler.GetOrAddHandler<GUIServerListStateHandler>(Gui.Holder);
    }

    // A success reply of rows "name:id:state"; count as given or the number of rows.
    public static string Reply(int count, params string[] rows)
    {
        string names = "", ids = "", states = "";
        foreach (string row in rows)
        {
            string[] c = row.Split(':');
            names += (names.Length > 0 ? "," : "") + "\"" + c[0] + "\"";
            ids += (ids.Length > 0 ? "," : "") + "\"" + c[1] + "\"";
            states += (states.Length > 0 ? "," : "") + "\"" + c[2] + "\"";
        }
        return "{\"" + GUIServerListStateHandler.ResultKey + "\":\"" + GUIServerListStateHandler.SuccessText + "\",\""
            + GUIServerListStateHandler.CountKey + "\":\"" + (count < 0 ? rows.Length : count) + "\",\""
            + GUIServerListStateHandler.NamesKey + "\":[" + names + "],\"" + GUIServerListStateHandler.IdsKey + "\":[" + ids + "],\""
            + GUIServerListStateHandler.StatesKey + "\":[" + states + "]}";
    }

    public string Rows()
    {
        return string.Join("|", Screen.servers.ConvertAll(e => e.name + " " + e.id + " " + e.stateText).ToArray()) + " @" + Screen.selectedIndex;
    }

    public void Dispose()
    {
        Screen.OnLeave();
        PlayerPrefs.DeleteKey(GUIServerListStateHandler.SavedServerKey);
        VornaEngine.Object.DestroyImmediate(Events);
        Gui.Dispose();
        Texts.Dispose();
    }
}
