using System;
using System.Collections.Generic;
using VornaEngine;

// The event tickets the player owns: with one the main button opens the event page, without
// any it offers to play the latest stage; a reward the platform reports, once granted, uses a ticket.
public class GUIEventTicketStateHandler : GUIPlatformMessageStateHandler, IPopupListener
{
    public const string PageName = "EventTicketPage";
    public const string PanelName = "EventTicketPanel";
    public const string BackWidgetName = "AllyBackButton";
    public const string LinkWidgetName = "EventLinkButton";
    public const string MainWidgetName = "EventMainButton";
    public const string CounterWidgetName = "EventTicketCount";
    public const string TicketWidgetName = "EventTicketButton";
    public const string TagPlayStage = "TagEventPlayStage";

    // The browser's open-address call; tests replace it.
    internal static Action<string> OpenAddress = Application.OpenURL;

    public GUIWidget mainButton;
    public int ticketCount;
    // Follows the number of tickets in the counter label.
    public string countSuffix = " x";

    public override void OnInit()
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            mainButton = manager.FindWidget(manager.FindPanel(PanelName), MainWidgetName);
    }

    public override string GetPageName()
    {
        return PageName;
    }

    public override void OnEnter(object arg)
    {
        CountTickets();
        Subscribe(true);
    }

    void CountTickets()
    {
        GameDataManager data = GameDataManager.Instance;
        ticketCount = data != null ? data.CountItems(GameAssets.EventTicketItemId) : 0;
    }

    void QueuePlayStage()
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(this, TagPlayStage, ScreenTexts.Text(16, 174), 1, 1, 2, 1.0f, -1));
    }

    public bool OnPopupButton(string tag, int button)
    {
        if (tag != TagPlayStage)
            return false;
        if (button == 1)
            GUIHomeStateHandler.StartLast();
        return true;
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsFor(panel, widget, PanelName))
            return false;
        switch (widget.name)
        {
            case BackWidgetName:
                ShowHome();
                return true;
            case LinkWidgetName:
                OpenAddress(GameAssets.EventNotesUrl);
                return true;
            case MainWidgetName:
                if (ticketCount >= 1)
                    OpenAddress(GameAssets.EventPageUrl);
                else
                    QueuePlayStage();
                return true;
        }
        return false;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!IsFor(panel, widget, PanelName))
            return false;
        switch (widget.name)
        {
            case CounterWidgetName:
                ScreenDrawing.Label(widget.rect, ticketCount + countSuffix, GUIManager.Style6);
                return true;
            case TicketWidgetName:
                GUIManager manager = GUIManager.GetInstance();
                if (manager == null || manager.buttonStyle == null)
                    return true;
                manager.buttonStyle.normal.background = widget.Texture(0);
                manager.buttonStyle.active.background = widget.Texture(0);
                if (GUI.Button(widget.rect, GUIContent.none, manager.buttonStyle))
                {
                    manager.PlayClickSound();
                    QueuePlayStage();
                }
                return true;
        }
        return false;
    }

    // Only a granted reward uses a ticket.
    public override void OnPlatformMessage(Dictionary<string, string> message)
    {
        if (message == null)
            return;
        GrantReward(message);
        CountTickets();
    }

    public override void OnMessageRewardGranted(bool ok)
    {
        GameDataManager data = GameDataManager.Instance;
        if (!ok || data == null)
            return;
        InvItemData ticket = null;
        foreach (InvItemData owned in data.ItemsWithTemplateId(GameAssets.EventTicketItemId))
        {
            ticket = owned;
            break;
        }
        if (ticket != null)
        {
            data.ConsumeItem(ticket, 1, true);
            data.Save();
        }
        CountTickets();
    }
}
