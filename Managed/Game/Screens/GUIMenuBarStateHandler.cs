using VornaEngine;

// The main menu's navigation bar over every other screen: each button switches the menu root,
// the home button shows only away from home, two pictures turn and a marker blinks on notices.
public class GUIMenuBarStateHandler : GUIStateHandler
{
    public const string ScreenName = "MenuBar";
    public const string GroupName = "MenuBar";
    public const string NavigationWidgetPrefix = "Nav";
    public const int NavigationCount = 15;
    public const string HomeWidgetName = "Home";
    public const string OtherWidgetName = "Other";
    public static readonly string[] TurningWidgetNames = { "Turning1", "Turning2" };
    public const string MarkerWidgetName = "Marker";
    public const string SwitchedOffTag = "MenuBarOff";
    // The entry the login reply may switch off, and the two entries opened with a key.
    public const int GuardedEntry = 14;
    public const int FirstKeyedEntry = 3;
    public const string FirstKey = GUIMenuRootStateHandler.ShopCategory1;
    public const int SecondKeyedEntry = 4;
    public const string SecondKey = GUIMenuRootStateHandler.ShopCategory2;
    // The notice bit that shows the marker.
    public const int NoticeBit = 4;

    public GUIPanel group;
    public GUIWidget homeWidget, otherWidget;
    // The screen of each navigation entry; the menu scene sets them.
    public GUIStateHandler[] screens = new GUIStateHandler[NavigationCount];
    public float blinkAt;
    public float blinkPause = 0.4f;
    public bool blinkShown;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        group = manager.FindPanel(GroupName);
        homeWidget = manager.FindWidget(group, HomeWidgetName);
        otherWidget = manager.FindWidget(group, OtherWidgetName);
    }

    void Update()
    {
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        if (root != null && root.child != null)
        {
            bool home = root.child is GUIHomeStateHandler;
            if (homeWidget != null)
                homeWidget.visible = !home;
            if (otherWidget != null)
                otherWidget.visible = home;
        }
        UpdateBlink(Time.time);
    }

    public void UpdateBlink(float now)
    {
        if (blinkShown && now >= blinkAt + 1.0f)
        {
            blinkShown = false;
            blinkAt = now + blinkPause;
        }
    }

    // True when the marker is drawn at this time.
    public bool DrawBlink(Rect r, Texture2D texture, float now)
    {
        if (now < blinkAt)
            return false;
        if (!blinkShown)
            blinkAt = now;
        if (texture != null)
            GUI.DrawTexture(r, texture);
        blinkShown = true;
        return true;
    }

    // The entry of a navigation widget's name, -1 for any other name.
    public static int EntryOf(string name)
    {
        if (name == null || !name.StartsWith(NavigationWidgetPrefix))
            return -1;
        int entry;
        if (!int.TryParse(name.Substring(NavigationWidgetPrefix.Length), System.Globalization.NumberStyles.None,
                          System.Globalization.CultureInfo.InvariantCulture, out entry))
            return -1;
        return entry < NavigationCount ? entry : -1;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel != group || widget == null)
            return false;
        int entry = EntryOf(widget.name);
        if (entry < 0)
            return false;
        if (entry == GuardedEntry && !GameAssets.MenuSwitch5)
        {
            GUIPopupQueue queue = GUIPopupQueue.GetInstance();
            if (queue != null)
                queue.Push(GUIPopup.NewRequest(null, SwitchedOffTag, GameRoot.GetText(16, 16), 1, 1, 0, 1.0f, -1));
            return true;
        }
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        GUIStateHandler screen = screens != null && entry < screens.Length ? screens[entry] : null;
        if (root != null)
        {
            string key = entry == FirstKeyedEntry ? FirstKey : entry == SecondKeyedEntry ? SecondKey : null;
            root.SetChild(screen, key != null ? new ScreenKeyParam { key = key } : null);
        }
        return true;
    }

    // The turn about the picture's centre: half a turn per second.
    public static Matrix4x4 TurnAbout(Rect r, float time)
    {
        Vector3 c = new Vector3(r.x + r.width / 2.0f, r.y + r.height / 2.0f, 0f);
        float h = time * 360.0f / 360.0f * (float)System.Math.PI / 2.0f;
        Quaternion q = new Quaternion(0f, 0f, Mathf.Sin(h), Mathf.Cos(h));
        return Matrix4x4.TRS(c, q, Vector3.one) * Matrix4x4.TRS(-c, Quaternion.identity, Vector3.one);
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || panel != group || widget == null)
            return false;
        if (System.Array.IndexOf(TurningWidgetNames, widget.name) >= 0)
        {
            Matrix4x4 saved = GUI.matrix;
            // The matrix works outside the panel's group: the centre is taken where the panel puts it.
            Rect placed = new Rect(panel.rect.x + widget.rect.x, panel.rect.y + widget.rect.y, widget.rect.width, widget.rect.height);
            GUI.matrix = saved * TurnAbout(placed, Time.time);
            if (widget.Texture(0) != null)
                GUI.DrawTexture(widget.rect, widget.Texture(0));
            GUI.matrix = saved;
            return true;
        }
        if (widget.name == MarkerWidgetName)
        {
            GameDataManager data = GameDataManager.Instance;
            if (data != null && (data.noticeFlags & NoticeBit) != 0)
                DrawBlink(widget.rect, widget.Texture(0), Time.time);
            return true;
        }
        return false;
    }
}
