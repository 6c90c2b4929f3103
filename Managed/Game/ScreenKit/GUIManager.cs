using System;
using VornaEngine;

// The scene's front end: draws the visible panels in a 960 x 640 design space fitted into the
// screen, handles clicks and drag scrolling, and reports to the root screen.
public class GUIManager : MonoBehaviour
{
    // Lazily loaded images are resources below this folder.
    public const string TexturePrefix = "GUI/";
    // The not-enough overlay: panel 1 for currency kind 2, panel 2 for currency kind 1.
    public const string ShortfallOverlayName = "NotEnough";
    public const float DragThreshold = 5.0f;
    public const int StyleCount = 12;
    public const int RowFactor = 65536;

    public static GUIManager Instance;
    public static GUIStyle Style0, Style1, Style2, Style3, Style4, Style5, Style6, Style7, Style8, Style9, Style10, Style11;

    // The screens' text styles among the custom ones.
    public static GUIStyle labelStyle { get { return Style1; } }
    public static GUIStyle headerStyle { get { return Style2; } }
    public static GUIStyle valueStyle { get { return Style3; } }
    public static GUIStyle listStyle { get { return Style4; } }

    public GUISkin skin;
    public Texture2D background;
    public Texture2D background2;
    public GUIStateHandler rootHandler;
    public GUIPanel[] panels = new GUIPanel[0];
    public GUIPage[] pages = new GUIPage[0];
    public GUIOverlay[] overlays = new GUIOverlay[0];
    public GUISkin savedSkin;
    public GUIStyle buttonStyle;
    public GUIPanel dragPanel;
    public int designWidth = 960;
    public int designHeight = 640;
    // Copied to the component's own switch at wake-up.
    public new bool useGUILayout;
    public bool modal;
    public bool fillEmptyCustom;
    public int lastScreenWidth;
    public int lastScreenHeight;
    public Vector3 dragStart;
    public Matrix4x4 scaleMatrix = Matrix4x4.identity;
    public Matrix4x4 savedMatrix;
    public bool dragEnded;
    public bool dragging;
    public Rect backgroundRect;
    public bool refreshPending;

    public static GUIManager GetInstance()
    {
        return Instance;
    }

    void Awake()
    {
        if (!SceneSingleton.Claim(ref Instance, this))
            return;
        GUIStyle[] styles = new GUIStyle[StyleCount];
        GUIStyle[] custom = skin != null ? skin.customStyles : null;
        for (int i = 0; custom != null && i < StyleCount && i < custom.Length; ++i)
            styles[i] = custom[i];
        Style0 = styles[0]; Style1 = styles[1]; Style2 = styles[2]; Style3 = styles[3];
        Style4 = styles[4]; Style5 = styles[5]; Style6 = styles[6]; Style7 = styles[7];
        Style8 = styles[8]; Style9 = styles[9]; Style10 = styles[10]; Style11 = styles[11];
        buttonStyle = Style0;
        backgroundRect = new Rect(0, 0, Screen.width, Screen.height);
        base.useGUILayout = useGUILayout;
    }

    void Start()
    {
        UpdateGUIMatrix();
    }

    void Update()
    {
        if (Screen.width != lastScreenWidth || Screen.height != lastScreenHeight)
            UpdateGUIMatrix();
        if (refreshPending)
        {
            refreshPending = false;
            ApplyPage(true);
        }
    }

    void OnDestroy()
    {
        SceneSingleton.Release(ref Instance, this);
    }

    public void SetUseGUILayout(bool on)
    {
        useGUILayout = on;
        base.useGUILayout = on;
    }

    public GUIStyle GetButtonStyle()
    {
        return buttonStyle;
    }

    public void SetModal(bool on)
    {
        modal = on;
    }

    // The design space shown whole and centred, with equal bars on the two sides that are too long.
    public void UpdateGUIMatrix()
    {
        int width = Screen.width, height = Screen.height;
        // A window of no size would give a zero scale: keep the last matrix.
        if (width <= 0 || height <= 0)
            return;
        scaleMatrix = FitMatrix(width, height, designWidth, designHeight);
        lastScreenWidth = width;
        lastScreenHeight = height;
    }

    public static Matrix4x4 FitMatrix(int width, int height, int designWidth, int designHeight)
    {
        return DesignSpaceFit.Matrix(width, height, designWidth, designHeight);
    }

    void OnGUI()
    {
        Texture2D back = background != null ? background : background2;
        if (back != null)
            GUI.DrawTexture(backgroundRect, back);
        savedSkin = GUI.skin;
        savedMatrix = GUI.matrix;
        if (skin != null)
            GUI.skin = skin;
        GUI.matrix = scaleMatrix;
        try
        {
            Event current = Event.current;
            if (!modal || current == null || current.type == EventType.Repaint)
            {
                DrawPanels(panels);
            }
            else
            {
                // The root panels are drawn, but none of their controls sees the event.
                EventType type = current.type;
                current.type = EventType.Ignore;
                try
                {
                    DrawPanels(panels);
                }
                finally
                {
                    current.type = type;
                }
            }
            if (modal && overlays != null)
            {
                foreach (GUIOverlay overlay in overlays)
                {
                    if (overlay != null && overlay.active && overlay.content != null)
                        DrawPanels(overlay.content.panels);
                }
            }
        }
        finally
        {
            GUI.matrix = savedMatrix;
            GUI.skin = savedSkin;
        }
    }

    void DrawPanels(GUIPanel[] list)
    {
        if (list == null)
            return;
        HandleDragInput(list);
        foreach (GUIPanel panel in list)
        {
            if (panel == null || !panel.visible)
                continue;
            GUI.BeginGroup(panel.rect);
            try
            {
                if (panel.children != null)
                    DrawPanels(panel.children.panels);
                DrawPanelWidgets(panel);
            }
            finally
            {
                GUI.EndGroup();
            }
        }
    }

    // Only the rows that intersect the panel are drawn.
    public void DrawPanelWidgets(GUIPanel panel)
    {
        if (panel == null || panel.widgets == null)
            return;
        int first = 0, last = 1;
        GUIScrollInfo s = panel.scroll;
        if (panel.repeated)
        {
            int count = s != null ? s.itemCount : 0;
            last = count;
            if (s != null && s.vertical && s.stepY > 0)
            {
                first = Math.Max((int)Math.Floor(-s.offsetY / s.stepY), 0);
                last = Math.Min((int)Math.Ceiling((panel.rect.height - s.offsetY) / s.stepY), count);
            }
            else if (s != null && !s.vertical && s.stepX > 0)
            {
                first = Math.Max((int)Math.Floor(-s.offsetX / s.stepX), 0);
                last = Math.Min((int)Math.Ceiling((panel.rect.width - s.offsetX) / s.stepX), count);
            }
        }
        for (int row = first; row < last; ++row)
        {
            for (int i = 0; i < panel.widgets.Length; ++i)
            {
                GUIWidget widget = panel.widgets[i];
                if (widget != null && widget.visible)
                    DrawWidget(panel, row, widget, i);
            }
        }
    }

    public void DrawWidget(GUIPanel panel, int row, GUIWidget widget, int index)
    {
        Rect r = widget.rect;
        if (panel.repeated && panel.scroll != null)
        {
            r.x += row * panel.scroll.stepX;
            r.y += row * panel.scroll.stepY;
        }
        switch (widget.kind)
        {
            case GUIWidgetKind.Image:
            case GUIWidgetKind.StretchedImage:
                DrawImage(r, widget.Texture(0));
                break;
            case GUIWidgetKind.Button:
                buttonStyle.normal.background = widget.Texture(0);
                buttonStyle.active.background = widget.Texture(1);
                if (!widget.locked)
                {
                    if (GUI.Button(r, GUIContent.none, buttonStyle))
                        NotifyWidgetClicked(panel, row, widget);
                }
                else
                {
                    Texture2D lockedImage = widget.Texture(2) != null ? widget.Texture(2) : widget.Texture(1);
                    buttonStyle.normal.background = lockedImage;
                    buttonStyle.active.background = lockedImage;
                    DrawImage(r, lockedImage);
                }
                break;
            case GUIWidgetKind.RadioButton:
                if (SelectableButton(r, widget, panel.selection, index) && !widget.locked)
                {
                    panel.selection = index;
                    NotifyWidgetClicked(panel, row, widget);
                }
                break;
            case GUIWidgetKind.ListItem:
            {
                int code = row * RowFactor + index;
                if (SelectableButton(r, widget, panel.selection, code) && !dragEnded && dragPanel != panel)
                {
                    panel.selection = code;
                    NotifyItemSelected(panel, row, widget);
                }
                break;
            }
            case GUIWidgetKind.Custom:
            case GUIWidgetKind.Custom2:
                DrawCustom(panel, row, widget, r);
                break;
            case GUIWidgetKind.Toggle:
            {
                buttonStyle.normal.background = null;
                buttonStyle.active.background = null;
                DrawImage(r, widget.Texture(0));
                Texture2D image = widget.Texture(widget.@checked ? 1 : 0);
                bool result = GUI.Toggle(r, widget.@checked, new GUIContent(image), buttonStyle);
                if (!widget.locked && result != widget.@checked)
                {
                    widget.@checked = result;
                    NotifyWidgetClicked(panel, row, widget);
                }
                break;
            }
            case GUIWidgetKind.CustomButton:
                DrawCustom(panel, row, widget, r);
                if (DrawInvisibleButton(r))
                    NotifyWidgetClicked(panel, row, widget);
                break;
            case GUIWidgetKind.FramedBox:
                DrawFramedBox(r, widget.Texture(0));
                break;
            case GUIWidgetKind.NinePieceFrame:
                DrawNinePieceFrame(r, widget.textures);
                break;
        }
    }

    // The shared button of radio buttons and list items: pressed look while selected.
    bool SelectableButton(Rect r, GUIWidget widget, int selection, int code)
    {
        if (selection == -1)
        {
            buttonStyle.normal.background = widget.Texture(0);
            buttonStyle.active.background = widget.Texture(1);
        }
        else
        {
            Texture2D t = widget.Texture(selection == code ? 1 : 0);
            buttonStyle.normal.background = t;
            buttonStyle.active.background = t;
        }
        return GUI.Button(r, GUIContent.none, buttonStyle);
    }

    void DrawCustom(GUIPanel panel, int row, GUIWidget widget, Rect r)
    {
        if (rootHandler != null && rootHandler.OnDrawElement(panel, row, widget))
            return;
        Texture2D t = widget.Texture(0);
        if (t != null)
            GUI.DrawTexture(r, t);
        else if (fillEmptyCustom)
            DrawImage(r, background2);
    }

    static void DrawImage(Rect r, Texture2D t)
    {
        if (t != null)
            GUI.DrawTexture(r, t);
    }

    public void NotifyWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (rootHandler != null)
            rootHandler.OnWidgetClicked(panel, row, widget);
        PlayClickSound();
    }

    public void NotifyItemSelected(GUIPanel panel, int row, GUIWidget widget)
    {
        if (rootHandler != null)
            rootHandler.OnItemSelected(panel, row, widget);
        PlayClickSound();
    }

    public void PlayClickSound()
    {
        if (!GameAssets.SoundEnabled)
            return;
        AudioSource source = GetComponent<AudioSource>();
        if (source != null)
            source.Play();
    }

    public bool DrawInvisibleButton(Rect r)
    {
        buttonStyle.normal.background = null;
        buttonStyle.active.background = null;
        if (!GUI.Button(r, GUIContent.none, buttonStyle))
            return false;
        PlayClickSound();
        return true;
    }

    public bool DrawButtonWidget(GUIPanel panel, int row, GUIWidget widget)
    {
        Texture2D normal = widget.Texture(0);
        Texture2D pressed = widget.Texture(1);
        buttonStyle.normal.background = normal;
        buttonStyle.active.background = pressed != null ? pressed : normal;
        if (!GUI.Button(widget.rect, GUIContent.none, buttonStyle))
            return false;
        NotifyWidgetClicked(panel, row, widget);
        return true;
    }

    // The texture stretched from its middle, its halves kept at their own size.
    public void DrawFramedBox(Rect r, Texture2D t)
    {
        if (t == null)
            return;
        int a = t.width / 2, b = t.height / 2;
        buttonStyle.border = new RectOffset(a - 2, a + 2, b - 2, b + 2);
        buttonStyle.normal.background = t;
        GUI.Box(r, GUIContent.none, buttonStyle);
        buttonStyle.border = new RectOffset();
    }

    // Pieces: 0 top-left, 1 top, 2 top-right, 3 left, 4 centre, 5 right, 6-8 the bottom row.
    public void DrawNinePieceFrame(Rect r, Texture2D[] p)
    {
        if (p == null || p.Length < 9)
            return;
        float w = r.width, h = r.height;
        GUI.BeginGroup(r);
        try
        {
            Piece(p[4], 15, 15, w - 30, h - 30);
            Piece(p[0], 0, 0, Width(p[0]), Height(p[0]));
            Piece(p[2], w - Width(p[2]), 0, Width(p[2]), Height(p[2]));
            Piece(p[1], Width(p[0]), 0, w - Width(p[0]) - Width(p[2]), Height(p[1]));
            Piece(p[3], 0, Height(p[0]), Width(p[3]), h - Height(p[0]) - Height(p[6]));
            Piece(p[5], w - Width(p[5]), Height(p[0]), Width(p[5]), h - Height(p[0]) - Height(p[6]));
            Piece(p[6], 0, h - Height(p[6]), Width(p[6]), Height(p[6]));
            Piece(p[8], w - Width(p[8]), h - Height(p[6]), Width(p[8]), Height(p[8]));
            Piece(p[7], Width(p[6]), h - Height(p[6]), w - Width(p[6]) - Width(p[8]), Height(p[7]));
        }
        finally
        {
            GUI.EndGroup();
        }
    }

    static int Width(Texture2D t) { return t != null ? t.width : 0; }
    static int Height(Texture2D t) { return t != null ? t.height : 0; }

    static void Piece(Texture2D t, float x, float y, float w, float h)
    {
        DrawImage(new Rect(x, y, w, h), t);
    }

    void HandleDragInput(GUIPanel[] list)
    {
        dragEnded = false;
        Event e = Event.current;
        if (e == null || e.type == EventType.Repaint)
            return;
        Vector2 mouse2 = e.mousePosition;
        Vector3 mouse = new Vector3(mouse2.x, mouse2.y, 0);
        bool gesture = dragPanel != null && dragStart != Vector3.zero;
        // A gesture lives in the coordinates of the list it began in; other lists leave it alone.
        bool owns = dragPanel != null && Array.IndexOf(list, dragPanel) >= 0;
        EventType type = e.type;
        if ((type == EventType.MouseDown || type == EventType.MouseDrag) && e.button == 0)
        {
            if (!gesture)
            {
                for (int i = list.Length - 1; i >= 0; --i)
                {
                    GUIPanel p = list[i];
                    if (p != null && p.visible && (p.repeated || p.freeDrag) && p.rect.Contains(mouse))
                    {
                        dragging = false;
                        dragStart = mouse;
                        dragPanel = p;
                        owns = true;
                        break;
                    }
                }
            }
        }
        else if (type == EventType.MouseUp && e.button == 0 && (owns || dragPanel == null))
        {
            dragEnded = dragging;
            dragging = false;
            dragStart = Vector3.zero;
            dragPanel = null;
        }
        if (!owns || dragPanel == null || dragStart == Vector3.zero || dragPanel.scroll == null || dragPanel.scroll.locked)
            return;
        Vector3 d = mouse - dragStart;
        if (Math.Abs(d.y) > DragThreshold || Math.Abs(d.x) > DragThreshold)
        {
            dragging = true;
            dragStart = mouse;
            if (dragPanel.repeated)
            {
                ScrollPanelBy(dragPanel, d.x, d.y);
            }
            else if (dragPanel.freeDrag)
            {
                dragPanel.scroll.offsetX -= d.x;
                dragPanel.scroll.offsetY -= d.y;
            }
        }
    }

    public bool IsDragging(GUIPanel panel)
    {
        return dragEnded || (dragging && panel == dragPanel);
    }

    // Moves the content with its first widget as reference; a move past either limit is refused whole.
    public void ScrollPanelBy(GUIPanel panel, float dx, float dy)
    {
        if (panel == null || panel.scroll == null || panel.widgets == null || panel.widgets.Length == 0 || panel.widgets[0] == null)
            return;
        GUIScrollInfo s = panel.scroll;
        Rect w0 = panel.widgets[0].rect;
        float mx, my;
        if (!s.vertical)
        {
            if (s.startLimitX < w0.x + dx || w0.x + s.itemCount * s.stepX + dx < panel.rect.width - s.endMarginX)
                return;
            mx = dx;
            my = s.stepX != 0 ? dx / s.stepX * s.stepY : 0;
        }
        else
        {
            if (s.startLimitY < w0.y + dy || w0.y + s.itemCount * s.stepY + dy < panel.rect.height - s.endMarginY)
                return;
            my = dy;
            mx = s.stepY != 0 ? dy / s.stepY * s.stepX : 0;
        }
        s.offsetX += mx;
        s.offsetY += my;
        MoveWidgets(panel, mx, my);
    }

    public void ResetPanelScroll(GUIPanel panel)
    {
        if (panel == null || panel.scroll == null)
            return;
        MoveWidgets(panel, -panel.scroll.offsetX, -panel.scroll.offsetY);
        panel.scroll.offsetX = 0;
        panel.scroll.offsetY = 0;
    }

    // Restores the old position as far as the (possibly shorter) content allows.
    public void RefreshPanelScroll(GUIPanel panel, bool toStart)
    {
        if (panel == null || panel.scroll == null)
            return;
        GUIScrollInfo s = panel.scroll;
        if (toStart)
        {
            ResetPanelScroll(panel);
            return;
        }
        float ox = s.offsetX, oy = s.offsetY;
        ResetPanelScroll(panel);
        ScrollPanelBy(panel, -Math.Min(s.itemCount * s.stepX - panel.rect.width, -ox),
                      -Math.Min(s.itemCount * s.stepY - panel.rect.height, -oy));
    }

    static void MoveWidgets(GUIPanel panel, float dx, float dy)
    {
        if (panel.widgets == null)
            return;
        foreach (GUIWidget w in panel.widgets)
        {
            if (w == null)
                continue;
            w.rect.x += dx;
            w.rect.y += dy;
        }
    }

    public GUIPanel FindPanel(string name)
    {
        return Find(panels, name);
    }

    static GUIPanel Find(GUIPanel[] list, string name)
    {
        if (list == null)
            return null;
        foreach (GUIPanel p in list)
        {
            if (p != null && string.Equals(p.name, name, StringComparison.Ordinal))
                return p;
        }
        return null;
    }

    static int WidgetIndex(GUIPanel panel, string name)
    {
        if (panel == null || panel.widgets == null)
            return -1;
        for (int i = 0; i < panel.widgets.Length; ++i)
        {
            if (panel.widgets[i] != null && string.Equals(panel.widgets[i].name, name, StringComparison.Ordinal))
                return i;
        }
        return -1;
    }

    public GUIWidget FindWidget(GUIPanel panel, string name)
    {
        int i = WidgetIndex(panel, name);
        return i >= 0 ? panel.widgets[i] : null;
    }

    public void SetWidgetChecked(GUIPanel panel, string name, bool on)
    {
        GUIWidget w = FindWidget(panel, name);
        if (w != null)
            w.@checked = on;
    }

    public void SetWidgetLocked(GUIPanel panel, string name, bool on)
    {
        GUIWidget w = FindWidget(panel, name);
        if (w != null)
            w.locked = on;
    }

    public void SelectWidget(GUIPanel panel, string name)
    {
        int i = WidgetIndex(panel, name);
        if (i >= 0)
            panel.selection = i;
    }

    public GUIOverlay FindOverlay(string name)
    {
        if (overlays == null)
            return null;
        foreach (GUIOverlay o in overlays)
        {
            if (o != null && string.Equals(o.name, name, StringComparison.Ordinal))
                return o;
        }
        return null;
    }

    public void ShowPage(string name)
    {
        if (pages != null)
        {
            foreach (GUIPage page in pages)
            {
                if (page != null)
                    page.active = string.Equals(page.name, name, StringComparison.Ordinal);
            }
        }
        ApplyPage(false);
    }

    // Shows the first active page's panels and loads the images of the panels it shows or preloads.
    public void ApplyPage(bool keepVisibility)
    {
        GUIPage page = null;
        if (pages != null)
            page = Array.Find(pages, p => p != null && p.active);
        if (page == null || panels == null)
            return;
        foreach (GUIPanel panel in panels)
        {
            if (panel == null)
                continue;
            bool shown = Contains(page.shownPanels, panel.name);
            bool preload = Contains(page.preloadPanels, panel.name);
            if (!keepVisibility)
                panel.visible = shown;
            if ((shown || preload) && panel.widgets != null)
            {
                foreach (GUIWidget widget in panel.widgets)
                    LoadTextures(widget);
            }
        }
    }

    static bool Contains(string[] names, string name)
    {
        return names != null && Array.IndexOf(names, name) >= 0;
    }

    static void LoadTextures(GUIWidget widget)
    {
        if (widget == null || widget.textures == null || widget.textureNames == null)
            return;
        int n = Math.Min(widget.textures.Length, widget.textureNames.Length);
        for (int k = 0; k < n; ++k)
        {
            if (!string.IsNullOrEmpty(widget.textureNames[k]) && widget.textures[k] == null)
                widget.textures[k] = Resources.Load(TexturePrefix + widget.textureNames[k], typeof(Texture2D)) as Texture2D;
        }
    }

    // Opening a name that matches none closes every overlay; modal follows the overlays.
    public void ShowOverlay(string name)
    {
        bool any = false;
        if (overlays != null)
        {
            foreach (GUIOverlay o in overlays)
            {
                if (o == null)
                    continue;
                o.active = string.Equals(o.name, name, StringComparison.Ordinal);
                any |= o.active;
            }
        }
        modal = any;
    }

    public void ShowCurrency1Shortfall()
    {
        ShowShortfall(2, 1);
    }

    public void ShowCurrency2Shortfall()
    {
        ShowShortfall(1, 2);
    }

    void ShowShortfall(int shown, int hidden)
    {
        GUIOverlay overlay = FindOverlay(ShortfallOverlayName);
        if (overlay == null || overlay.content == null || overlay.content.panels == null || overlay.content.panels.Length < 3)
        {
            Debug.LogError("GUIManager: no overlay " + ShortfallOverlayName + " with three panels");
            return;
        }
        overlay.content.panels[shown].visible = true;
        overlay.content.panels[hidden].visible = false;
        ShowOverlay(ShortfallOverlayName);
        modal = true;
    }
}
