using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text.RegularExpressions;
using VornaEngine;

// The notice board: the login reply's document with colour spans and links (tab 0), the server's
// notices (tab 1, online only) and a further boxed list (tab 2), in one scrolling panel. Links
// open only http and https addresses.
public class GUINoticeBoardStateHandler : GUIListeningStateHandler
{
    public const string ScreenName = "NoticeBoard";
    public const string TabGroupName = "NoticeTabs";
    public const string ContentGroupName = "NoticeContent";
    public static readonly string[] TabWidgetNames = { "Tab0", "Tab1", "Tab2" };
    public const string HiddenWidgetName = "Hidden";
    public const string ContentWidgetName = "Content";
    public const string RefusedLinkLine = "GUINoticeBoardStateHandler: not an http or https address: ";
    public const float LineHeight = 29f;
    public const float EntryHeight = 130f;
    // Splits give groups of five: the text before, the opening, the colour or address, the text, the end.
    public static readonly Regex ColourPattern = new Regex(@"(\[color=)([0-9A-Fa-f]{8}|[0-9A-Fa-f]{6})\](.*?)(\[/color\])");
    public static readonly Regex LinkPattern = new Regex(@"(\[url=)([^\]]*)\](.*?)(\[/url\])");
    const string Underscores = "________________________________________________________________________________________________________________________________";

    // How a tapped link is opened; tests replace it.
    public static Action<string> OpenAddress = Application.OpenURL;

    public List<string> documentLines;
    public List<string> serverNotices;
    public List<string> extraNotices;
    public Vector2 scroll;
    public int currentTab;
    public bool firstEnter = true;
    public GUIPanel tabGroup, contentGroup;
    bool subscribed;
    GameMediator mediator;

    public override string GetPageName()
    {
        return ScreenName;
    }

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            tabGroup = manager.FindPanel(TabGroupName);
            contentGroup = manager.FindPanel(ContentGroupName);
            GUIWidget tab1 = manager.FindWidget(tabGroup, TabWidgetNames[1]);
            if (tab1 != null && !GameAssets.OnlineMode)
                tab1.visible = false;
        }
        SessionDataHolder holder = SessionDataHolder.Instance;
        if (holder != null && holder.sessionPart != null)
            documentLines = NoticeUtil.DocumentLines(holder.sessionPart);
        currentTab = 0;
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        GameDataManager data = GameDataManager.Instance;
        bool unread = data != null && (data.stateFlags & 3) != 0;
        if (!firstEnter && !unread)
            return;
        GameMediator m = GameMediator.Instance;
        if (GameAssets.OnlineMode && m != null)
            m.EnqueueRequest(new LoadRecordSetCommand { firstVisit = firstEnter ? 1 : 0 });
        firstEnter = false;
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed)
        {
            if (mediator != null)
                mediator.Relay36 -= OnNoticeReply;
            mediator = null;
            subscribed = false;
        }
        if (!on || !GameAssets.OnlineMode)
            return;
        mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.Relay36 += OnNoticeReply;
        subscribed = mediator != null;
    }

    public void OnNoticeReply(bool ok, Dictionary<string, GameConnectionData> parts)
    {
        SessionDataHolder holder = SessionDataHolder.Instance;
        if (holder != null)
            holder.screenPart = null;
        GameConnectionData notices;
        if (!ok || parts == null || !parts.TryGetValue(ReplyParts.Records, out notices) || notices == null)
            return;
        if (holder != null)
            holder.screenPart = notices;
        serverNotices = NoticeUtil.NoticeTexts(notices);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || tabGroup == null || panel.name != tabGroup.name)
            return false;
        int tab = Array.IndexOf(TabWidgetNames, widget.name);
        if (tab < 0)
            return false;
        if (tab == 1 && !GameAssets.OnlineMode)
            return true;
        currentTab = tab;
        scroll = Vector2.zero;
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        if (tabGroup != null && panel.name == tabGroup.name && widget.name == HiddenWidgetName)
            return true;
        if (contentGroup == null || panel.name != contentGroup.name || widget.name != ContentWidgetName)
            return false;
        if (currentTab == 0)
            DrawDocument(widget);
        else
            DrawEntries(widget, currentTab == 1 ? serverNotices : extraNotices, currentTab == 2);
        return true;
    }

    // The view scrolls over the content, its position kept within the content's height.
    void BeginContent(Rect r, float contentHeight)
    {
        scroll.y = Mathf.Clamp(scroll.y, 0, Mathf.Max(0, contentHeight - r.height));
        scroll = GUI.BeginScrollView(r, scroll, new Rect(r.x, r.y, r.width - 20, contentHeight));
    }

    void DrawDocument(GUIWidget widget)
    {
        Rect r = widget.rect;
        int count = documentLines != null ? documentLines.Count : 0;
        BeginContent(r, Mathf.Max(r.height, LineHeight * count + 45));
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.DrawFramedBox(new Rect(r.x, r.y, r.width - 20, LineHeight * count + 40), widget.Texture(1));
        GUIStyle style = GUIManager.labelStyle;
        for (int i = 0; i < count && style != null; ++i)
        {
            Color saved = style.normal.textColor;
            float x = r.x + 20, y = r.y + LineHeight * i + 20;
            foreach (NoticeSpan span in Spans(documentLines[i]))
                x += DrawSpan(manager, style, span, x, y);
            style.normal.textColor = saved;
        }
        GUI.EndScrollView();
    }

    // Draws one span from (x, y); its measured width.
    float DrawSpan(GUIManager manager, GUIStyle style, NoticeSpan span, float x, float y)
    {
        if (string.IsNullOrEmpty(span.text))
            return 0;
        Vector2 size = style.CalcSize(new GUIContent(span.text));
        Rect at = new Rect(x, y, size.x, size.y);
        if (span.link != null)
        {
            float unit = style.CalcSize(new GUIContent("_")).x;
            int n = unit > 0 ? Math.Min(Underscores.Length, (int)(size.x / unit + 0.5f)) : 0;
            style.normal.textColor = Color.red;
            GUI.Label(at, Underscores.Substring(0, n), style);
            GUI.Label(at, span.text, style);
            if (manager != null && manager.DrawInvisibleButton(at))
                OpenLink(span.link);
        }
        else
        {
            style.normal.textColor = span.color;
            GUI.Label(at, span.text, style);
        }
        return size.x;
    }

    void DrawEntries(GUIWidget widget, List<string> entries, bool half)
    {
        Rect r = widget.rect;
        int count = entries != null ? entries.Count : 0;
        BeginContent(r, Mathf.Max(half ? r.height / 2 - 5 : r.height, EntryHeight * count));
        GUIManager manager = GUIManager.GetInstance();
        for (int k = 0; k < count; ++k)
        {
            if (manager != null)
                manager.DrawFramedBox(new Rect(r.x, r.y + EntryHeight * k, r.width - 20, 120), widget.Texture(1));
            ScreenDrawing.Label(new Rect(r.x + 20, r.y + EntryHeight * k + 20, r.width - 20, 110), entries[k], GUIManager.labelStyle);
        }
        GUI.EndScrollView();
    }

    // Opens an address from server text only when it is an absolute http or https address.
    public static bool OpenLink(string address)
    {
        Uri uri;
        if (address != null && Uri.TryCreate(address.Trim(), UriKind.Absolute, out uri)
            && (uri.Scheme == Uri.UriSchemeHttp || uri.Scheme == Uri.UriSchemeHttps))
        {
            OpenAddress(uri.AbsoluteUri);
            return true;
        }
        Debug.Log(RefusedLinkLine + address);
        return false;
    }

    // The spans of one document line: colour spans, else links, else the line as it stands.
    public static List<NoticeSpan> Spans(string line)
    {
        List<NoticeSpan> spans = new List<NoticeSpan>();
        if (line == null)
            return spans;
        bool colour = ColourPattern.IsMatch(line);
        if (!colour && !LinkPattern.IsMatch(line))
        {
            spans.Add(new NoticeSpan { text = line });
            return spans;
        }
        string[] parts = (colour ? ColourPattern : LinkPattern).Split(line);
        for (int g = 0; g < parts.Length; g += 5)
        {
            spans.Add(new NoticeSpan { text = parts[g] });
            if (g + 3 >= parts.Length)
                break;
            if (colour)
                spans.Add(new NoticeSpan { text = parts[g + 3], color = ParseColour(parts[g + 2]) });
            else if (parts[g + 3].Length > 0)
                spans.Add(new NoticeSpan { text = parts[g + 3], link = parts[g + 2] });
        }
        return spans;
    }

    // Pairs of hexadecimal digits: red, green, blue and an optional alpha.
    public static Color ParseColour(string hex)
    {
        float[] c = { 0, 0, 0, 1 };
        for (int i = 0; i < 4 && 2 * i + 2 <= hex.Length; ++i)
            c[i] = int.Parse(hex.Substring(2 * i, 2), NumberStyles.HexNumber, CultureInfo.InvariantCulture) / 255f;
        return new Color(c[0], c[1], c[2], c[3]);
    }
}
