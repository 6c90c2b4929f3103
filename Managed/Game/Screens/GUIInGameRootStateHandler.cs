using VornaEngine;

// The battle scene's root screen: sets up the scene's screens, opens screen A when the game data's
// auxiliary table is complete (else screen B), and offers events to its overlays around its child.
public class GUIInGameRootStateHandler : GUIStateHandler, IQuitListener
{
    public static GUIInGameRootStateHandler Instance;

    public GUICardRenderer cardRenderer;
    public GUIDrawUtil font;
    public AudioClip firstSound;
    public AudioClip secondSound;
    public GUICurrencyBarStateHandler currencyBar;
    // The detail pop-up, the menu root's overlay A.
    public GUIStateHandler overlayA;
    public GUIShopOverlayStateHandler shopOverlay;
    public GUIStateHandler tutorialGuide;
    public GUIPopupQueue popupQueue;
    public GUIStateHandler screenA;
    public GUIStateHandler screenB;

    public static GUIInGameRootStateHandler GetInstance()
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
        currencyBar = GetOrAddHandler<GUICurrencyBarStateHandler>(gameObject);
        shopOverlay = GetOrAddHandler<GUIShopOverlayStateHandler>(gameObject);
        popupQueue = GetOrAddHandler<GUIPopupQueue>(gameObject);
        GameDataManager data = GameDataManager.Instance;
        bool complete = data != null && data.stageTables != null && data.stageTables.IsComplete();
        GUIStateHandler first = complete ? screenA : screenB;
        SetChild(first != null ? first : GetOrAddHandler<GUIBlankStateHandler>(gameObject), null);
    }

    public void OnQuit()
    {
        GUIMenuRootStateHandler.SaveGameData();
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        return GUIEventChain.Clicked(panel, row, widget, GUIEventChain.IfActive(tutorialGuide), currencyBar, shopOverlay, overlayA, popupQueue)
               || base.OnWidgetClicked(panel, row, widget);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return base.OnDrawElement(panel, row, widget)
               || GUIEventChain.Drawn(panel, row, widget, currencyBar, shopOverlay, overlayA, tutorialGuide, popupQueue);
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
