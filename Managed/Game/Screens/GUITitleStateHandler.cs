using System.Collections;
using VornaEngine;

// The title: an optional version label, a blinking prompt and a start area. Any activation loads
// the home scene (offline, with a saved name) or opens the login screen.
public class GUITitleStateHandler : GUIStateHandler
{
    public const string PageName = "Title";
    // Also the tag of the pop-up that OpenWithKey dismisses.
    public const string GroupName = "Title";
    public const string OptionalWidgetName = "Banner";
    public const string VersionWidgetName = "Version";
    public const string PromptWidgetName = "Prompt";
    public const string StartWidgetName = "Start";
    public const string HomeSceneName = GameMediator.HomeScene;
    public const float BlinkOnSeconds = 0.8f;
    public const float BlinkOffSeconds = 0.2f;
    public static readonly Rect StartImageRect = new Rect(670, 550, 180, 84);

    // Which shared switches the title reads.
    public static bool VersionLabelSwitch { get { return GameAssets.MenuSwitch1; } }
    public static string VersionText { get { return GameAssets.MenuText1; } }
    public static bool OptionalWidgetSwitch { get { return GameAssets.MenuSwitch6; } }
    public static bool StartImageSwitch { get { return GameAssets.MenuSwitch7; } }
    public static bool SkipSettingsSwitch { get { return GameAssets.MenuSwitch8; } }

    public bool blinkRunning;
    public bool blinkVisible;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        if (OptionalWidgetSwitch)
            return;
        GUIManager manager = GUIManager.GetInstance();
        GUIWidget widget = manager != null ? manager.FindWidget(manager.FindPanel(GroupName), OptionalWidgetName) : null;
        if (widget != null)
            widget.visible = false;
    }

    public override void OnEnter(object arg)
    {
        GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && root != null)
            manager.background2 = root.background;
        if (SkipSettingsSwitch)
            return;
        GUISoundSettings.Load();
        if (GameAssets.MusicEnabled && root != null)
            root.PlayMusic(true);
    }

    public override void OnLeave()
    {
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        GameDataManager data = GameDataManager.Instance;
        if (!GameAssets.OnlineMode && data != null && !string.IsNullOrEmpty(data.profileText))
        {
            LoadHome(null);
            return true;
        }
        GUIStateHandler next = GetComponent<GUILoginStateHandler>();
        GUIStartupRootStateHandler root = GUIStartupRootStateHandler.GetInstance();
        if (next != null && root != null)
            root.SetChild(next, null);
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        switch (widget.name)
        {
            case VersionWidgetName:
                if (VersionLabelSwitch)
                    GUI.Label(widget.rect, VersionText);
                return true;
            case PromptWidgetName:
                DrawBlinking(widget.rect, widget.Texture(0));
                return true;
            case StartWidgetName:
                DrawStart(panel, row, widget);
                return true;
            default:
                return false;
        }
    }

    // The picture button comes first and takes the click, so it only clicks.
    void DrawStart(GUIPanel panel, int row, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        if (StartImageSwitch)
        {
            GUIStyle style = manager.GetButtonStyle();
            style.normal.background = widget.Texture(1);
            style.active.background = widget.Texture(2);
            if (GUI.Button(StartImageRect, "", style))
                manager.PlayClickSound();
        }
        if (manager.DrawInvisibleButton(widget.rect))
            OnWidgetClicked(panel, row, widget);
        if (StartImageSwitch)
        {
            Texture2D t = widget.Texture(1);
            if (t != null)
                GUI.DrawTexture(StartImageRect, t);
        }
    }

    public void DrawBlinking(Rect rect, Texture2D texture)
    {
        if (!blinkRunning)
            StartCoroutine(BlinkRoutine());
        if (blinkVisible && texture != null)
            GUI.DrawTexture(rect, texture);
    }

    public IEnumerator BlinkRoutine()
    {
        blinkRunning = true;
        blinkVisible = true;
        yield return new WaitForSeconds(BlinkOnSeconds);
        blinkVisible = false;
        yield return new WaitForSeconds(BlinkOffSeconds);
        blinkRunning = false;
    }

    public void OpenWithKey(string key)
    {
        if (string.IsNullOrEmpty(key))
        {
            GUIPopupQueue queue = GUIPopupQueue.GetInstance();
            if (queue != null)
                queue.RemoveByTag(GroupName);
            return;
        }
        GUIStartupRootStateHandler root = GetComponent<GUIStartupRootStateHandler>();
        if (root == null)
            return;
        ScreenKeyParam param = new ScreenKeyParam();
        param.key = key;
        root.SetChild(GetComponent<GUILoginStateHandler>(), param);
    }

    public void LoadHome(string unused)
    {
        LoadScene(HomeSceneName);
    }

    // Through the loading scene when that switch is on.
    public static void LoadScene(string scene)
    {
        if (GameAssets.UseLoadingScreen)
            GUILoadingStateHandler.LoadLevel(scene);
        else
            Application.LoadLevel(scene);
    }
}
