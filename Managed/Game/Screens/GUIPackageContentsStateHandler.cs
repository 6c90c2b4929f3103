using System;
using System.Collections.Generic;
using VornaEngine;

// What a package holds, as a scrolling grid of icons with the selected entry's card beside it;
// confirm hands the package back to the opener, back returns to the opener's screen.
public class GUIPackageContentsStateHandler : GUIListeningStateHandler
{
    public const string PageName = "PackagePage";
    public const string MainPanel = "PackageMain";
    public const string GridPanel = "PackageGrid";
    public const string TitleWidget = "PackageTitle";
    public const string DetailWidget = "PackageDetail";
    public const string ThumbWidget = "PackageThumb";
    public const string GridWidget = "PackageCells";
    public const string BackWidget = "BackButton";
    public const string ConfirmWidget = "ConfirmButton";
    public const string ConfirmAltWidget = "ConfirmButtonAlt";
    public const int Columns = 7;
    public const int MinRows = 5;
    public const float Pitch = 80f;
    public const float CellWidth = 72f;
    public const float CellHeight = 70f;
    public const float ThumbTravel = 419f;

    public GUITeamStateHandler team;
    public ItemCharSupporterInfo selected;
    public List<ItemCharSupporterInfo> contents;
    public object package;
    public object packageEntry;
    public GameMediator.Relay24Handler onResult;
    public string mode;
    public Action<object, bool> onConfirm;
    public Vector2 scroll = Vector2.zero;
    public bool compact = true;
    public float maxScroll;
    public int requestKind;
    GameMediator subscribed;

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnInit()
    {
        team = GetComponent<GUITeamStateHandler>();
    }

    public override void OnEnter(object arg)
    {
        Subscribe(true);
        if (team != null)
            team.OnEnter(arg);
        PackageViewRequest first = arg as PackageViewRequest;
        PackageViewRequestAlt second = arg as PackageViewRequestAlt;
        if (first != null)
        {
            Take(first.mode, first.source, first.contents, first.onResult, first.onConfirm);
            requestKind = 0;
        }
        else if (second != null)
        {
            Take(second.mode, second.source, second.contents, second.onResult, second.onConfirm);
            requestKind = 1;
        }
        GUIManager manager = GUIManager.GetInstance();
        GUIPanel main = manager != null ? manager.FindPanel(MainPanel) : null;
        if (main != null)
        {
            GUIWidget confirm = manager.FindWidget(main, ConfirmWidget), alt = manager.FindWidget(main, ConfirmAltWidget);
            if (confirm != null)
                confirm.visible = requestKind == 0;
            if (alt != null)
                alt.visible = requestKind == 1;
        }
        Reset();
    }

    void Take(string m, object source, List<ItemCharSupporterInfo> list, GameMediator.Relay24Handler result, Action<object, bool> confirm)
    {
        mode = m;
        package = source;
        GUIShangChengStateHandler.ItemmallSlot slot = source as GUIShangChengStateHandler.ItemmallSlot;
        packageEntry = slot != null ? slot.data : null;
        contents = list;
        onResult = result;
        onConfirm = confirm;
    }

    public void Reset()
    {
        compact = true;
        if (contents != null && contents.Count > 0)
            selected = contents[0];
    }

    protected override void Subscribe(bool on)
    {
        if (subscribed != null)
        {
            subscribed.Relay24 -= OnResultRelay;
            subscribed = null;
        }
        GameMediator mediator = GameMediator.Instance;
        if (!on || !GameAssets.UseServer || mediator == null)
            return;
        mediator.Relay24 += OnResultRelay;
        subscribed = mediator;
    }

    public void OnResultRelay(bool ok, string message, GameBuyItemmallData purchase)
    {
        if (onResult != null)
            onResult(ok, message, purchase);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null || panel.name != MainPanel)
            return false;
        switch (widget.name)
        {
            case BackWidget:
                GoBack();
                return true;
            case ConfirmWidget:
            case ConfirmAltWidget:
                if (onConfirm != null)
                    onConfirm(package, false);
                return true;
            default:
                return false;
        }
    }

    // Back to the screen named by the mode: the friend screen, or the menu's item-mall screen.
    void GoBack()
    {
        GUIMenuRootStateHandler menu = GUIMenuRootStateHandler.GetInstance();
        if (menu == null)
            return;
        if (mode == GUIFriendStateHandler.PageName)
            menu.SetChild(GetOrAddHandler<GUIFriendStateHandler>(gameObject), null);
        else if (menu.shopScreen != null && mode != null && mode == menu.shopScreen.GetPageName())
            menu.SetChild(menu.shopScreen, null);
    }

    public static int GridRows(int count)
    {
        return Math.Max(MinRows, (int)Math.Ceiling(count / (double)Columns));
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        Rect r = widget.rect;
        if (panel.name == MainPanel)
        {
            switch (widget.name)
            {
                case TitleWidget:
                    GameItemmallData.Data entry = packageEntry as GameItemmallData.Data;
                    ScreenDrawing.Label(r, entry != null ? entry.Title ?? "" : "", GUIManager.Style4);
                    return true;
                case DetailWidget:
                    DrawDetail(r, widget);
                    return true;
                case ThumbWidget:
                    ScreenDrawing.DrawTexture(ThumbRect(r, widget.Texture(0)), widget.Texture(0));
                    return true;
                default:
                    return false;
            }
        }
        if (panel.name == GridPanel && widget.name == GridWidget)
        {
            DrawGrid(panel, widget);
            return true;
        }
        return false;
    }

    void DrawDetail(Rect r, GUIWidget widget)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.DrawFramedBox(r, widget.Texture(1));
        if (selected == null)
            return;
        if (team != null)
            team.DrawInfoCard(r, selected, compact, true, false);
        if (manager != null && manager.DrawInvisibleButton(r))
            compact = !compact;
    }

    // The thumb at its own place while the grid fits, else moved down with the scroll position.
    public Rect ThumbRect(Rect r, Texture2D thumb)
    {
        if (maxScroll > 0.001f)
            r.y += (int)Math.Max(0f, scroll.y / maxScroll * ThumbTravel - (thumb != null ? thumb.height : 0));
        return r;
    }

    void DrawGrid(GUIPanel panel, GUIWidget widget)
    {
        Rect r = widget.rect;
        int count = contents != null ? contents.Count : 0;
        int rows = GridRows(count);
        float height = rows * Pitch;
        maxScroll = height - panel.rect.height;
        if (panel.scroll != null)
        {
            panel.scroll.offsetY = Math.Max(0f, Math.Min(panel.scroll.offsetY, maxScroll));
            scroll = new Vector2(0f, panel.scroll.offsetY);
        }
        scroll = GUI.BeginScrollView(r, scroll, new Rect(r.x, r.y, r.width, height), true, true);
        GUIManager manager = GUIManager.GetInstance();
        for (int i = 0; i < rows; i++)
        {
            for (int j = 0; j < Columns; j++)
            {
                Rect cell = new Rect(r.x + Pitch * j, r.y + Pitch * i, CellWidth, CellHeight);
                int n = i * Columns + j;
                ScreenDrawing.DrawTexture(cell, widget.Texture(1));
                if (n >= count)
                    continue;
                ItemCharSupporterInfo entry = contents[n];
                if (entry != null && !entry.IsEmpty())
                    ScreenDrawing.DrawTexture(PlayerRows.IconRect(cell), entry.GetTableEntry());
                ScreenDrawing.DrawTexture(cell, widget.Texture(2));
                if (entry == selected && entry != null)
                    ScreenDrawing.DrawTexture(cell, widget.Texture(3));
                if (manager != null && manager.DrawInvisibleButton(cell))
                    selected = entry;
            }
        }
        GUI.EndScrollView();
    }
}
