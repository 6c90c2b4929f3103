using System;
using VornaEngine;
using VornaTest;

// A screen over a real player state, offline: a text table, a GUI of the screen's panels with
// a pop-up queue, a menu root when the screen needs one, and the player's saves counted.
public abstract class ScreenRig : IDisposable
{
    public readonly PlayerRig Data = new PlayerRig();
    public readonly ScreenTextTable Texts = new ScreenTextTable();
    public GUIManagerRig Gui { get; private set; }
    public GUIPopupQueue Queue { get; private set; }
    public GameObject MenuHolder { get; private set; }
    public GUIMenuRootStateHandler Menu { get; private set; }
    public int Saves;
    readonly bool online = GameAssets.UseServer;

    protected ScreenRig()
    {
        Data.Start();
        GameAssets.UseServer = false;
    }

    public GameDataManager Player { get { return Data.Manager; } }

    protected void Open(GUIPanel[] panels, GUIOverlay[] overlays = null)
    {
        Gui = new GUIManagerRig(panels, null, overlays);
        Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
    }

    // The menu root, woken after the parts the screen adds to its holder.
    protected void OpenMenu(Action<GameObject> parts = null)
    {
        MenuHolder = new GameObject("Menu");
        MenuHolder.active = false;
        Menu = MenuHolder.AddComponent<GUIMenuRootStateHandler>();
        if (parts != null)
            parts(MenuHolder);
        MenuHolder.active = true;
    }

    protected void CountSaves()
    {
        PlayerSaveFile.BeforeReplace = () => ++Saves;
    }

    // The won runs of the player rig's first stage, 401.
    public int Won()
    {
        StageProgress p = Player.FindStageProgress(401);
        return p != null ? p.wonRuns : 0;
    }

    public static GUIWidget Button(string name)
    {
        return GUIManagerRig.Widget(name, GUIWidgetKind.Button, 0, 0, 90, 30);
    }

    // A custom widget at (10, 20), 100 wide, whose textures are named t0, t1, ...
    public static GUIWidget Pictured(string name, float height, int textures)
    {
        GUIWidget w = GUIManagerRig.Widget(name, GUIWidgetKind.Custom, 10, 20, 100, height, textures);
        for (int i = 0; i < textures; i++)
            w.textures[i].name = "t" + i;
        return w;
    }

    public void SetText(int section, int index, string text)
    {
        ScreenTexts.CurrentTable().sections[section].values[index] = text;
    }

    public PopupRequest Only()
    {
        Assert.AreEqual(1, Queue.queue.Count, "one pop-up");
        PopupRequest head = Queue.queue[0];
        Queue.queue.Clear();
        return head;
    }

    // What the screen put in place of statics, given back before the rig goes.
    protected virtual void Restore()
    {
    }

    public void Dispose()
    {
        Restore();
        GameAssets.UseServer = online;
        if (MenuHolder != null)
            VornaEngine.Object.DestroyImmediate(MenuHolder);
        Gui.Dispose();
        Texts.Dispose();
        Data.Dispose();
    }
}
