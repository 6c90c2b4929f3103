using System;
using System.Globalization;
using VornaEngine;

// The team at a glance: four member slots, the selected member's cards, 3D view and weapon, the
// three battle items and the team totals; it opens the inventory to fill a slot or equip.
public class GUIFormationStateHandler : GUIStateHandler, IFormationWeaponView
{
    public const string PageName = "Formation";
    public const string MemberPanelName = "FormationMember";
    public const string SlotPanelName = "FormationSlots";
    public const string ActionPanelName = "FormationActions";
    public const string DetailPanelAName = "FormationDetailA";
    public const string DetailPanelBName = "FormationDetailB";
    public const string CompactCardWidgetName = "CompactCard";
    public const string DetailCardWidgetName = "DetailCard";
    public const string TotalAWidgetName = "TotalA";
    public const string TotalBWidgetName = "TotalB";
    public const string PowerWidgetName = "TeamPower";
    public const string ViewerWidgetName = "Viewer";
    public const string ViewerOnWidgetName = "ViewerOn";
    public const string ViewerOffWidgetName = "ViewerOff";
    public const string ViewerToggleWidgetName = "ViewerToggle";
    public const string SlotWidgetPrefix = "Slot";
    public const string DigitFontName = "Digits";
    public const int SupporterSlot = 3;
    public const int WeaponSubkind = 1;
    public const int BestPowerRecord = 1;

    // The member screen the detail panels open; none until a scene names it.
    public static Func<GameObject, GUIStateHandler> FindMemberScreen = owner => null;

    public GUITeamStateHandler team;
    public CharacterPreview viewer;
    public GUIDrawUtil digitFont;
    public Texture2D weaponIcon;
    public GUIWidget viewerToggle;
    public int currentSlot;
    public int totalA;
    public int totalB;
    public int teamPower;
    public bool showViewer;

    public override void OnInit()
    {
        team = GetOrAddHandler<GUITeamStateHandler>(gameObject);
        GUIMenuRootStateHandler root = GetComponent<GUIMenuRootStateHandler>();
        if (root == null)
            root = GUIMenuRootStateHandler.GetInstance();
        if (root != null)
        {
            viewer = root.GetComponent<CharacterPreview>();
            digitFont = root.FindFont(DigitFontName);
        }
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            GUIPanel member = manager.FindPanel(MemberPanelName);
            viewerToggle = manager.FindWidget(member, ViewerOnWidgetName);
            manager.SelectWidget(member, ViewerOnWidgetName);
        }
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object param)
    {
        if (viewer != null)
            viewer.enabled = true;
        if (team != null)
            team.OnEnter(param);
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            data.BuildTeamTotals(out totalA, out totalB);
            data.BuildTeam(out teamPower);
            data.UpdateStatistic(BestPowerRecord, teamPower);
        }
        showViewer = true;
        Refresh();
    }

    public override void OnLeave()
    {
        if (viewer != null)
            viewer.enabled = false;
    }

    ItemCharSupporterInfo Selected
    {
        get { return team != null ? team.GetSlot(currentSlot) : null; }
    }

    public void Refresh()
    {
        ShowWeaponOf(Selected);
        UpdateViewer();
    }

    public void ShowWeaponOf(ItemCharSupporterInfo info)
    {
        weaponIcon = null;
        if (info == null)
            return;
        InvItemData[] items = info.hasCharacter && info.character != null ? info.character.equipment
            : info.hasSupporter && info.supporter != null ? info.supporter.items : null;
        if (items == null)
            return;
        foreach (InvItemData item in items)
        {
            if (item != null && DataTableBase.IsPresent(item.record) && item.record.slotKind == WeaponSubkind)
            {
                weaponIcon = item.record.GetEntry();
                return;
            }
        }
    }

    // The compact card leaves its frame to the 3D viewer only where there is a viewer to fill it.
    public bool CardShowsBodyArt
    {
        get { return !showViewer || viewer == null; }
    }

    public void UpdateViewer()
    {
        // Without a viewer to fill the card's frame the switch would change nothing.
        if (viewerToggle != null)
            viewerToggle.visible = viewer != null && currentSlot < SupporterSlot;
        if (!showViewer || viewer == null)
            return;
        ItemCharSupporterInfo slot = Selected;
        if (slot != null && slot.hasCharacter && slot.character != null)
        {
            viewer.enabled = true;
            viewer.Show(slot.character, null);
        }
        else
            viewer.enabled = false;
    }

    static void DrawEmpty(GUIWidget widget)
    {
        ScreenDrawing.DrawTexture(widget.rect, widget.Texture(0));
        Rect lower = widget.rect;
        lower.y += 20;
        ScreenDrawing.DrawTexture(lower, widget.Texture(1));
    }

    static int SlotNumber(string name, string prefix, int count)
    {
        if (name == null || !name.StartsWith(prefix, StringComparison.Ordinal))
            return -1;
        int n;
        if (!int.TryParse(name.Substring(prefix.Length), NumberStyles.None, CultureInfo.InvariantCulture, out n))
            return -1;
        return n >= 0 && n < count ? n : -1;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        ItemCharSupporterInfo slot = Selected;
        switch (panel.name)
        {
            case MemberPanelName:
                switch (widget.name)
                {
                    case CompactCardWidgetName:
                        if (team == null || !team.DrawTeamSlotCard(panel, widget, currentSlot, true, CardShowsBodyArt))
                            ScreenDrawing.DrawTexture(widget.rect, widget.Texture(0));
                        return true;
                    case DetailCardWidgetName:
                        if (team != null)
                            team.DrawTeamSlotCard(panel, widget, currentSlot, false, true);
                        return true;
                    case TotalAWidgetName:
                        GUI.Label(widget.rect, totalA.ToString(CultureInfo.InvariantCulture), GUIManager.Style5);
                        return true;
                    case TotalBWidgetName:
                        GUI.Label(widget.rect, totalB.ToString(CultureInfo.InvariantCulture), GUIManager.Style5);
                        return true;
                    case PowerWidgetName:
                        GameDataManager data = GameDataManager.Instance;
                        GUI.Label(widget.rect, (data != null ? data.teamPower : 0).ToString(CultureInfo.InvariantCulture), GUIManager.Style5);
                        return true;
                    case ViewerWidgetName:
                        if (showViewer && viewer != null && slot != null && slot.hasCharacter)
                            viewer.Draw(widget.rect);
                        return true;
                }
                return false;
            case SlotPanelName:
                int n = SlotNumber(widget.name, SlotWidgetPrefix, SupporterSlot + 1);
                if (n < 0)
                    return false;
                ScreenDrawing.DrawTexture(widget.rect, widget.Texture(n == currentSlot ? 1 : 0));
                if (team != null)
                    team.DrawSlotIcon(widget, n);
                return true;
            case ActionPanelName:
                if (widget.name == GUIInventoryStateHandler.GearButtonName)
                {
                    if (slot != null && weaponIcon != null)
                        ScreenDrawing.DrawTexture(widget.rect, weaponIcon);
                    else
                        DrawEmpty(widget);
                    return true;
                }
                int b = Array.IndexOf(GUIInventoryStateHandler.BattleItemSlotNames, widget.name);
                if (b < 0)
                    return false;
                if (team != null && team.DrawBattleItemIcon(widget.rect, b))
                {
                    if (digitFont != null)
                    {
                        Rect count = widget.rect;
                        count.x += 60;
                        digitFont.DrawText(count, team.GetBattleItemCount(b).ToString(CultureInfo.InvariantCulture), 1.0f, 1.0f, 6);
                    }
                }
                else
                    DrawEmpty(widget);
                return true;
        }
        return false;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        switch (panel.name)
        {
            case MemberPanelName:
                if (widget.name == ViewerOffWidgetName || widget.name == ViewerOnWidgetName)
                {
                    showViewer = widget.name == ViewerOnWidgetName;
                    UpdateViewer();
                    return true;
                }
                return false;
            case SlotPanelName:
                int n = SlotNumber(widget.name, SlotWidgetPrefix, SupporterSlot + 1);
                if (n < 0)
                    return false;
                currentSlot = n;
                Refresh();
                return true;
            case ActionPanelName:
                return ActionClicked(widget);
            case DetailPanelAName:
            case DetailPanelBName:
                GUIStateHandler member = FindMemberScreen != null ? FindMemberScreen(gameObject) : null;
                if (member != null)
                    CollectionListRoute.OpenFromRoot(member, new EntryActionParam { entry = Selected, action = widget.name });
                return true;
        }
        return false;
    }

    bool ActionClicked(GUIWidget widget)
    {
        ItemCharSupporterInfo slot = Selected;
        if (widget.name == ViewerToggleWidgetName)
        {
            showViewer = !showViewer;
            UpdateViewer();
            return true;
        }
        if (widget.name == GUIInventoryStateHandler.GearButtonName)
        {
            if (ItemCharSupporterInfo.IsSet(slot))
                OpenInventory(GUIInventoryStateHandler.Gear1Mode, slot, widget.name);
            return true;
        }
        if (widget.name == GUIInventoryStateHandler.MemberSlotName)
        {
            OpenInventory(currentSlot == SupporterSlot ? GUIInventoryStateHandler.SupporterSlotMode : GUIInventoryStateHandler.CharacterSlotMode,
                          slot, widget.name + currentSlot.ToString(CultureInfo.InvariantCulture));
            return true;
        }
        if (Array.IndexOf(GUIInventoryStateHandler.BattleItemSlotNames, widget.name) >= 0)
        {
            OpenInventory(GUIInventoryStateHandler.BattleItemSlotMode, slot, widget.name);
            return true;
        }
        return false;
    }

    void OpenInventory(string mode, ItemCharSupporterInfo target, string slotName)
    {
        GUIInventoryStateHandler inventory = GetOrAddHandler<GUIInventoryStateHandler>(gameObject);
        CollectionListRoute.OpenFromRoot(inventory, new ListEntryParam { key = mode, entry = target, origin = slotName, browse = true });
    }
}
