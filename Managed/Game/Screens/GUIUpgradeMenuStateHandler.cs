using VornaEngine;

// The upgrade menu: one button lists the characters to upgrade, one the items, and a third opens
// another screen of the menu. It draws nothing itself and keeps no state.
public class GUIUpgradeMenuStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "UpgradeMenu";
    public const string MenuPanelName = "UpgradeMenu";
    public const string CharacterWidgetName = "UpgradeCharacter";
    public const string ItemWidgetName = "UpgradeItem";
    public const string OtherWidgetName = "UpgradeOther";

    // The screen of the third button, set in the scene; a blank screen when missing.
    public GUIStateHandler otherScreen;

    public override string GetPageName()
    {
        return PageName;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        return false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, MenuPanelName))
            return false;
        switch (widget.name)
        {
            case CharacterWidgetName:
                CollectionListRoute.Open(gameObject, PickForUpgrade(GUIUpgradeStateHandler.CharacterListKey));
                return true;
            case ItemWidgetName:
                CollectionListRoute.Open(gameObject, PickForUpgrade(GUIUpgradeStateHandler.ItemListKey));
                return true;
            case OtherWidgetName:
                if (otherScreen == null)
                    otherScreen = GetOrAddHandler<GUIBlankStateHandler>(gameObject);
                CollectionListRoute.OpenFromRoot(otherScreen, null);
                return true;
            default:
                return false;
        }
    }

    public static ListEntryParam PickForUpgrade(string key)
    {
        ListEntryParam p = new ListEntryParam();
        p.key = key;
        p.pickForUpgrade = true;
        return p;
    }

    public bool OnPopupButton(string tag, int button)
    {
        return true;
    }
}
