using VornaEngine;

// The modal overlay with one list entry's card and detail side over a full-screen backdrop; a tap
// on the backdrop closes it. Reached through its one instance, never a current child.
public class GUIInfoDetailStateHandler : GUIStateHandler
{
    public const string PageName = "InfoDetail";
    public const string BackdropPanelName = "InfoDetailBackdrop";
    public const string CardPanelName = "InfoDetailCards";
    public const string ExtraPanelName = "InfoDetailExtra";
    public const string FrontWidgetName = "CardFront";
    public const string DetailWidgetName = "CardDetail";

    static GUIInfoDetailStateHandler instance;

    // Without a card screen on the object the entry is drawn straight through this renderer.
    public GUICardRenderer cardRenderer;
    public TextTables texts;

    IInfoCardDrawer cardHelper;
    ItemCharSupporterInfo info;

    public static GUIInfoDetailStateHandler GetInstance()
    {
        return instance;
    }

    public ItemCharSupporterInfo Info { get { return info; } }

    void Awake()
    {
        SceneSingleton.Claim(ref instance, this);
    }

    void OnDestroy()
    {
        SceneSingleton.Release(ref instance, this);
    }

    public override void OnInit()
    {
        cardHelper = InfoCardPainter.FindOn<IInfoCardDrawer>(gameObject);
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public void Show(ItemCharSupporterInfo entry)
    {
        Show(entry, false);
    }

    // With toFormation the formation screen on this object is told the entry first.
    public void Show(ItemCharSupporterInfo entry, bool toFormation)
    {
        if (!ItemCharSupporterInfo.IsSet(entry))
            return;
        if (toFormation)
        {
            IFormationWeaponView formation = InfoCardPainter.FindOn<IFormationWeaponView>(gameObject);
            if (formation != null)
                formation.ShowWeaponOf(entry);
        }
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            manager.ShowOverlay(PageName);
            manager.SetModal(true);
        }
        info = entry;
    }

    public void SetInfo(ItemCharSupporterInfo entry)
    {
        info = entry;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (GUIBackdrop.Is(panel, BackdropPanelName))
        {
            if (widget.name != GUIBackdrop.CloseWidgetName)
                return false;
            GUIBackdrop.Draw(widget);
            GUIManager manager = GUIManager.GetInstance();
            if (manager != null && manager.DrawInvisibleButton(new Rect(0, 0, widget.rect.width, widget.rect.height)))
                manager.SetModal(false);
            return true;
        }
        if (GUIBackdrop.Is(panel, CardPanelName))
        {
            bool front = widget.name == FrontWidgetName;
            if (!front && widget.name != DetailWidgetName)
                return false;
            InfoCardPainter.Draw(cardHelper, cardRenderer, texts, widget.rect, info, front);
            return true;
        }
        return GUIBackdrop.Is(panel, ExtraPanelName);
    }
}
