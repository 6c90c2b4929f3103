using System;
using System.Collections;
using VornaEngine;

// One GUI manager with a recording root screen and an event driver; removed again on disposal.
public class GUIManagerRig : IDisposable
{
    public readonly GameObject Holder;
    public readonly GUIManager Manager;
    public readonly RecordingScreen Root;
    public readonly GUIEventDriver Driver;
    public readonly GUISkin Skin;
    // A root screen that wakes up here sets the loading road and starts the game service.
    readonly SceneRoute.LoadPair m_LoadWith = SceneRoute.LoadWith;
    readonly bool m_HadService = GameObject.Find(typeof(GameService).Name) != null;

    public GUIManagerRig(GUIPanel[] panels, GUIPage[] pages = null, GUIOverlay[] overlays = null)
    {
        if (GUIManager.Instance != null)
            VornaEngine.Object.DestroyImmediate(GUIManager.Instance.gameObject);
        Skin = ScriptableObject.CreateInstance<GUISkin>();
        GUIStyle[] styles = new GUIStyle[12];
        for (int i = 0; i < styles.Length; ++i)
            styles[i] = new GUIStyle();
        Skin.customStyles = styles;
        Holder = new GameObject("GUI");
        Holder.active = false;
        Manager = Holder.AddComponent<GUIManager>();
        Root = Holder.AddComponent<RecordingScreen>();
        Driver = Holder.AddComponent<GUIEventDriver>();
        Driver.target = Manager;
        Driver.useGUILayout = false;
        Manager.skin = Skin;
        Manager.rootHandler = Root;
        Manager.panels = panels;
        Manager.pages = pages ?? new GUIPage[0];
        Manager.overlays = overlays ?? new GUIOverlay[0];
        Holder.active = true;
        Manager.scaleMatrix = Matrix4x4.identity;
    }

    public static Texture2D Picture(int width, int height)
    {
        return new Texture2D(width, height);
    }

    public static GUIWidget Widget(string name, GUIWidgetKind kind, float x, float y, float width, float height, int textures = 2)
    {
        GUIWidget w = new GUIWidget();
        w.name = name;
        w.kind = kind;
        w.rect = new Rect(x, y, width, height);
        w.textures = new Texture2D[textures];
        for (int i = 0; i < textures; ++i)
            w.textures[i] = Picture(4, 4);
        return w;
    }

    public static GUIPanel Panel(string name, float x, float y, float width, float height, params GUIWidget[] widgets)
    {
        GUIPanel p = new GUIPanel();
        p.name = name;
        p.rect = new Rect(x, y, width, height);
        p.widgets = widgets;
        return p;
    }

    public GUIPanelSet Set(params GUIPanel[] panels)
    {
        GUIPanelSet set = Holder.AddComponent<GUIPanelSet>();
        set.panels = panels;
        return set;
    }

    // Frames until the driver has handed over every event; then the start-up matrix is replaced
    // by the identity unless the test set its own.
    public IEnumerable Run()
    {
        do
        {
            yield return null;
            if (!m_Started)
            {
                m_Started = true;
                Manager.scaleMatrix = Matrix4x4.identity;
            }
        } while (!Driver.Idle);
    }

    bool m_Started;

    public void Dispose()
    {
        VornaEngine.Object.DestroyImmediate(Holder);
        VornaEngine.Object.DestroyImmediate(Skin);
        SceneRoute.LoadWith = m_LoadWith;
        GameObject service = GameObject.Find(typeof(GameService).Name);
        if (service != null && !m_HadService)
            VornaEngine.Object.DestroyImmediate(service);
    }
}
