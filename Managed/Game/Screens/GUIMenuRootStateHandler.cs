using VornaEngine;

// The menu scene's root screen: sets up the scene's screens, opens the first one (or the one a
// screen asked for before loading the menu scene), holds the scene's fonts, sounds and pictures,
// and offers every widget event to its overlays and its menu bar around its child chain.
public class GUIMenuRootStateHandler : GUIStateHandler, IQuitListener
{
    public const string AllyReturnKey = "AllyReturnKey";
    public const string MenuKeyB = MenuStartScreen.KeyB;
    public const string MenuKeyC = MenuStartScreen.KeyC;
    public const string MenuKeyD = MenuStartScreen.KeyD;
    public const string MenuKeyE = "MenuKeyE";
    public const string MenuKeyF = "MenuKeyF";
    public const string MenuKeyShop = "MenuKeyShop";
    public const string ShopCategory1 = "ShopCategory1";
    public const string ShopCategory2 = "ShopCategory2";
    public const string BackKey = "BackKey";

    // Real seconds between two refreshes of the counters from the server.
    public const float PollSeconds = 60.0f;

    public static GUIMenuRootStateHandler Instance;
    // The real time in seconds; tests set the clock.
    internal static System.Func<float> RealTime = () => Time.realtimeSinceStartup;
    // Which screen to open when the menu scene starts; used once.
    public static string startScreenKey
    {
        get { return MenuStartScreen.key; }
        set { MenuStartScreen.key = value; }
    }

    public GUICardRenderer cardRenderer;
    public GUIDrawUtil defaultFont;
    public GUIFontEntry[] fonts = new GUIFontEntry[0];
    public AudioClip itemUpgradeSound;
    public AudioClip characterUpgradeSound;
    public AudioClip spinStartSound;
    public AudioClip spinStopSound;
    public AudioClip cardSound;
    // 0: an empty character slot, 1: an empty supporter slot.
    public Texture2D[] emptySlotPictures = new Texture2D[0];
    public GUICurrencyBarStateHandler currencyBar;
    public GUIShopOverlayStateHandler shopOverlay;
    public GUIRewardPopup rewardPopup;
    public GUIStateHandler tutorialGuide;
    public GUIPopupQueue popupQueue;
    public GUIPopup popup;
    // A: the detail pop-up, B: the waiting overlay, C: the options, D: the egg draw.
    public GUIStateHandler overlayA;
    public GUIStateHandler overlayB;
    public GUIStateHandler overlayC;
    public GUIStateHandler overlayD;
    // The navigation bar over every screen; the object's GUIMenuBarStateHandler when not set.
    public GUIStateHandler menuBar;
    public float nextPollTime;
    // The scene's screens; missing ones are blank screens.
    public GUIStateHandler firstScreen;
    public GUIStateHandler screenB;
    public GUIStateHandler screenC;
    public GUIStateHandler screenD;
    public GUIStateHandler screenE;
    public GUIStateHandler screenF;
    public GUIStateHandler shopScreen;
    // The screen an online stage start opens while GameAssets.PreBattleStart is on.
    public GUIStateHandler preBattleScreen;

    public static GUIMenuRootStateHandler GetInstance()
    {
        return Instance;
    }

    public static void SetStartScreen(string key)
    {
        startScreenKey = key;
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
        currencyBar = GetOrAddHandler<GUICurrencyBarStateHandler>(gameObject);
        shopOverlay = GetOrAddHandler<GUIShopOverlayStateHandler>(gameObject);
        rewardPopup = GetOrAddHandler<GUIRewardPopup>(gameObject);
        popupQueue = GetOrAddHandler<GUIPopupQueue>(gameObject);
        popup = GetOrAddHandler<GUIPopup>(gameObject);
        if (overlayB == null)
            overlayB = GetOrAddHandler<GUIWaitStateHandler>(gameObject);
        if (overlayC == null)
            overlayC = GetOrAddHandler<GUIOptionsStateHandler>(gameObject);
        if (menuBar == null)
            menuBar = GetComponent<GUIMenuBarStateHandler>();
        SetChild(ScreenOrBlank(ref firstScreen), null);
        if (startScreenKey != null)
        {
            OpenStartScreen(startScreenKey);
            startScreenKey = null;
        }
        if (GameAssets.MusicEnabled)
            PlayMusic(true);
    }

    GUIStateHandler ScreenOrBlank(ref GUIStateHandler screen)
    {
        if (screen == null)
            screen = GetOrAddHandler<GUIBlankStateHandler>(gameObject);
        return screen;
    }

    void OpenStartScreen(string key)
    {
        switch (key)
        {
            case MenuKeyB:
                SetChild(ScreenOrBlank(ref screenB), null);
                break;
            case MenuKeyC:
                SetChild(ScreenOrBlank(ref screenC), new GUIScreenArg(BackKey));
                break;
            case MenuKeyD:
                // The stage screen a battle's Next asks for: the stage after the one just played.
                SetChild(ScreenOrBlank(ref screenD), new ScreenKeyParam { key = GUIStageSelectStateHandler.NextStageKey });
                break;
            case MenuKeyE:
                SetChild(ScreenOrBlank(ref screenE), null);
                break;
            case MenuKeyF:
                SetChild(ScreenOrBlank(ref screenF), null);
                break;
            case MenuKeyShop:
                SetChild(ScreenOrBlank(ref shopScreen), null);
                break;
            case ShopCategory1:
            case ShopCategory2:
                SetChild(ScreenOrBlank(ref shopScreen), new GUIScreenArg(key));
                break;
        }
    }

    void Update()
    {
        if (Input.GetKeyDown(KeyCode.Escape) && (popupQueue == null || popupQueue.IsIdle()))
        {
            QuitConfirmation.GetInstance().Show();
            return;
        }
        if (GameDataManager.Instance != null)
            GameDataManager.Instance.RegenerateResources();
        float now = RealTime();
        if (GameAssets.UseServer && now >= nextPollTime)
        {
            GameMediator mediator = GameMediator.Instance;
            if (mediator != null)
                mediator.EnqueueCommand(new RefreshCountersCommand());
            nextPollTime = now + PollSeconds;
        }
    }

    // The last entry of that name; the default font when none has it.
    public GUIDrawUtil FindFont(string fontName)
    {
        for (int i = fonts.Length - 1; i >= 0; --i)
        {
            if (fonts[i] != null && fonts[i].name == fontName)
                return fonts[i].font;
        }
        return defaultFont;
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

    public static void SaveGameData()
    {
        if (!GameAssets.UseServer && GameDataManager.Instance != null)
            GameDataManager.Instance.Save();
    }

    public void OnQuit()
    {
        SaveGameData();
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        return GUIEventChain.Clicked(panel, row, widget, GUIEventChain.IfActive(tutorialGuide), overlayD, rewardPopup, currencyBar, shopOverlay,
                                     overlayA, popupQueue, overlayB, popup, overlayC, GetComponent<GUITextRollStateHandler>(), menuBar)
               || base.OnWidgetClicked(panel, row, widget);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return base.OnDrawElement(panel, row, widget)
               || GUIEventChain.Drawn(panel, row, widget, menuBar, currencyBar, overlayD, rewardPopup, overlayA, shopOverlay, popupQueue,
                                      tutorialGuide, overlayB, popup, overlayC, GetComponent<GUITextRollStateHandler>());
    }

    public override bool OnItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        return GUIEventChain.Selected(panel, row, widget, GUIEventChain.IfActive(tutorialGuide)) || base.OnItemSelected(panel, row, widget);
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
