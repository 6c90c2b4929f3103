using System;
using VornaEngine;

// The start-up scene's root screen: the splash while the data scenes load, then screen B.
public class GUIStartupRootStateHandler : GUIStateHandler, IQuitListener
{
    public static GUIStartupRootStateHandler Instance;
    public static string[] dataScenes;

    // The game data manager's presence, its four table sets and its save; tests replace them.
    public static Func<bool> GameDataExists = () => GameDataManager.Instance != null;
    public static Func<bool> HasAllDataTables = GameDataManager.IsReady;
    public static Action SaveData = () =>
    {
        if (GameDataManager.Instance != null)
            GameDataManager.Instance.Save();
    };

    public Texture2D background;
    public GUIPopupQueue popupQueue;
    public GUIStateHandler overlayB;
    public GUISplashStateHandler splash;
    public int nextDataScene;
    // Screens of the scene's object: A opens instead of the splash with the alternative start; B
    // follows the splash. Missing ones are blank screens.
    public GUIStateHandler screenA;
    public GUIStateHandler screenB;

    static GUIStartupRootStateHandler()
    {
        dataScenes = new[] { "GameData1", "GameData2", "GameData3", "GameData4" };
    }

    public static GUIStartupRootStateHandler GetInstance()
    {
        return Instance;
    }

    void Awake()
    {
        if (SceneSingleton.Claim(ref Instance, this))
            GUIRootWakeUp.Prepare();
    }

    void Start()
    {
        GameExit.Register(this);
        InitHandlers();
        if (popupQueue == null)
            popupQueue = GetComponent<GUIPopupQueue>();
        splash = GetOrAddHandler<GUISplashStateHandler>(gameObject);
        GUISplashStateHandler.LoaderBackground = background;
        if (GameAssets.AltStartScreen)
            SetChild(ScreenOrBlank(ref screenA), null);
        else
            SetChild(splash, null);
    }

    GUIStateHandler ScreenOrBlank(ref GUIStateHandler screen)
    {
        if (screen == null)
            screen = GetOrAddHandler<GUIBlankStateHandler>(gameObject);
        return screen;
    }

    void Update()
    {
        if (GameDataExists())
            LoadNextDataScene();
        if (Input.GetKeyDown(KeyCode.Escape) && (popupQueue == null || popupQueue.IsIdle()))
        {
            QuitConfirmation.GetInstance().Show();
            return;
        }
        if (IsLoadingDataScenes())
            return;
        if (child == null || (child == splash && splash.IsReady()))
            SetChild(ScreenOrBlank(ref screenB), null);
    }

    // One step per frame: the four scenes in four frames, the progress over six.
    public bool LoadNextDataScene()
    {
        int n = dataScenes.Length;
        if (nextDataScene < 0)
            return false;
        if (nextDataScene == 0)
        {
            if (HasAllDataTables())
            {
                nextDataScene = -1;
                return false;
            }
            if (child != splash)
                SetChild(splash, null);
            splash.SetProgressVisible(true);
        }
        splash.SetProgress(nextDataScene + 1, n + 2);
        if (nextDataScene < n)
            Application.LoadLevelAdditive(dataScenes[nextDataScene]);
        ++nextDataScene;
        if (nextDataScene > n + 1)
        {
            splash.SetProgressVisible(false);
            nextDataScene = -1;
        }
        return true;
    }

    public bool IsLoadingDataScenes()
    {
        return nextDataScene >= 0;
    }

    public void PlayMusic(bool on)
    {
        AudioSource source = GetComponent<AudioSource>();
        if (source == null)
            return;
        if (on)
            source.Play();
        else
            source.Stop();
    }

    public void SaveGameData()
    {
        if (!GameAssets.UseServer && SaveData != null)
            SaveData();
    }

    public void OnQuit()
    {
        SaveGameData();
    }

    // The options overlay and the credits roll it opens answer and draw beside the pop-ups.
    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        return base.OnWidgetClicked(panel, row, widget)
               || GUIEventChain.Clicked(panel, row, widget, popupQueue, overlayB, GetComponent<GUIOptionsStateHandler>(),
                                        GetComponent<GUITextRollStateHandler>());
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return base.OnDrawElement(panel, row, widget)
               || GUIEventChain.Drawn(panel, row, widget, popupQueue, overlayB, GetComponent<GUIOptionsStateHandler>(),
                                      GetComponent<GUITextRollStateHandler>());
    }

    void OnDestroy()
    {
        if (Instance != this)
            return;
        if (child != null)
            child.OnLeave();
        Instance = null;
        GameExit.Unregister(this);
    }
}
