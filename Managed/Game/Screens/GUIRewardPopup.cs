using System;
using System.Collections.Generic;
using VornaEngine;

// The modal reward pop-up: a package's possible contents while it is bought (its confirm button
// calls the buyer back), then the object received with its number. Reached through its one
// instance; the menu root offers it every widget event.
public class GUIRewardPopup : GUIStateHandler, IRewardDisplay
{
    public const string PageName = "RewardPopup";
    public const string BackdropPanelName = "RewardBackdrop";
    public const string ListPanelName = "RewardList";
    public const string EntryPanelName = "RewardEntry";
    public const string ButtonsPanelName = "RewardButtons";
    public const string IconWidgetName = "RewardIcon";
    public const string CountWidgetName = "RewardCount";
    public const string ConfirmWidgetName = "RewardConfirm";
    public const string CloseWidgetName = "RewardClose";

    const string NoPageLine = "GUIRewardPopup: no overlay page " + PageName;

    static GUIRewardPopup instance;

    public AudioClip openSound;

    object package;
    List<ItemCharSupporterInfo> contents = new List<ItemCharSupporterInfo>();
    Action<object, bool> onConfirm;
    ItemCharSupporterInfo entry;
    int count;
    bool open;

    public static GUIRewardPopup GetInstance()
    {
        return instance;
    }

    public bool IsOpen { get { return open; } }
    public ItemCharSupporterInfo Entry { get { return entry; } }
    public int Count { get { return count; } }
    public List<ItemCharSupporterInfo> Contents { get { return contents; } }

    void Awake()
    {
        if (instance != null && instance != this)
        {
            VornaEngine.Object.Destroy(this);
            return;
        }
        instance = this;
    }

    void OnDestroy()
    {
        if (instance == this)
            instance = null;
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public void ShowList(object cell, List<ItemCharSupporterInfo> list, Action<object, bool> callback)
    {
        package = cell;
        contents = list != null ? new List<ItemCharSupporterInfo>(list) : new List<ItemCharSupporterInfo>();
        onConfirm = callback;
        entry = null;
        count = 0;
        Open();
        GUIManager manager = GUIManager.GetInstance();
        if (openSound != null && manager != null && GameAssets.SoundEnabled)
        {
            AudioSource source = manager.GetComponent<AudioSource>();
            if (source != null)
                source.PlayOneShot(openSound);
        }
    }

    // No entry closes the presentation.
    public void ShowEntry(ItemCharSupporterInfo received, int number)
    {
        if (!ItemCharSupporterInfo.IsSet(received))
        {
            Close();
            return;
        }
        entry = received;
        count = number;
        Open();
    }

    // Without its page the pop-up stays closed: a modal flag with no overlay would lock the menu.
    void Open()
    {
        GUIManager manager = GUIManager.GetInstance();
        GUIOverlay overlay = manager != null ? manager.FindOverlay(PageName) : null;
        if (overlay == null || overlay.content == null)
        {
            Debug.LogWarning(NoPageLine);
            return;
        }
        open = true;
        manager.ShowOverlay(PageName);
        manager.SetModal(true);
        GUIPanel list = Panel(overlay, ListPanelName);
        if (list != null && list.scroll != null)
            list.scroll.itemCount = contents.Count;
        GUIPanel shown = Panel(overlay, EntryPanelName);
        if (shown != null)
            shown.visible = entry != null;
    }

    public void Close()
    {
        bool wasOpen = open;
        open = false;
        package = null;
        onConfirm = null;
        entry = null;
        contents = new List<ItemCharSupporterInfo>();
        GUIManager manager = GUIManager.GetInstance();
        if (wasOpen && manager != null)
        {
            GUIOverlay overlay = manager.FindOverlay(PageName);
            if (overlay != null)
                overlay.active = false;
            manager.SetModal(false);
        }
    }

    static GUIPanel Panel(GUIOverlay overlay, string name)
    {
        if (overlay.content.panels == null)
            return null;
        foreach (GUIPanel p in overlay.content.panels)
        {
            if (GUIBackdrop.Is(p, name))
                return p;
        }
        return null;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!open || widget == null || !GUIBackdrop.Is(panel, ButtonsPanelName))
            return false;
        if (widget.name == CloseWidgetName)
        {
            Close();
            return true;
        }
        if (widget.name == ConfirmWidgetName)
        {
            object cell = package;
            Action<object, bool> callback = onConfirm;
            Close();
            if (callback != null && cell != null)
                callback(cell, true);
            return true;
        }
        return false;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!open || panel == null || widget == null)
            return false;
        if (GUIBackdrop.Is(panel, BackdropPanelName))
        {
            if (widget.name != GUIBackdrop.WidgetName)
                return false;
            GUIBackdrop.Draw(widget);
            return true;
        }
        if (GUIBackdrop.Is(panel, ListPanelName))
        {
            if (widget.name != IconWidgetName)
                return false;
            if (row >= 0 && row < contents.Count)
                DrawIcon(widget, contents[row]);
            return true;
        }
        if (GUIBackdrop.Is(panel, EntryPanelName))
        {
            switch (widget.name)
            {
                case IconWidgetName:
                    DrawIcon(widget, entry);
                    return true;
                case CountWidgetName:
                    ScreenDrawing.Label(widget.rect, entry != null ? "x" + count.ToString(System.Globalization.CultureInfo.InvariantCulture) : "",
                                        GUIManager.Style4);
                    return true;
            }
        }
        return false;
    }

    static void DrawIcon(GUIWidget widget, ItemCharSupporterInfo info)
    {
        ScreenDrawing.DrawTexture(widget.rect, widget.Texture(0));
        if (ItemCharSupporterInfo.IsSet(info))
            ScreenDrawing.DrawTexture(PlayerRows.IconRect(widget.rect), info.GetTableEntry());
    }
}
