using System;
using System.Globalization;
using VornaEngine;

// Watches the session mediator for the scene's screens: the wait indicator while a request is in
// flight, and pop-ups for connection states and server error notices. Draws nothing itself.
public class GUIConnectionStateHandler : GUIStateHandler, IPopupListener
{
    public const string TagRestart = "ConnectionRestart";
    public const string TagRetry = "ConnectionRetry";
    public const string TagServerError = "ConnectionServerError";
    public const string TagUpdate = "ConnectionUpdate";
    public const string UnknownStateLog = "GUIConnectionStateHandler: no pop-up for connection state ";
    public const string UnansweredLine = "GUIConnectionStateHandler: the game server at {0} did not answer ({1}); asking the player to try again";

    // The step the tutorial guide shows; 0 while it shows none or does not exist.
    public static Func<int> TutorialGuideStep = () => 0;

    public bool waitShown;

    GameMediator subscribed;

    public override void OnInit()
    {
        Subscribe(true);
    }

    void OnDestroy()
    {
        Subscribe(false);
    }

    public void Subscribe(bool on)
    {
        if (!on)
        {
            if (subscribed != null)
            {
                subscribed.ConnectionStateChanged -= OnConnectionState;
                subscribed.Relay26 -= OnServerError;
            }
            subscribed = null;
            return;
        }
        GameMediator mediator = GameMediator.Instance;
        if (!GameAssets.UseServer || mediator == null || subscribed == mediator)
            return;
        Subscribe(false);
        mediator.ConnectionStateChanged += OnConnectionState;
        mediator.Relay26 += OnServerError;
        subscribed = mediator;
    }

    void Update()
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue != null && queue.HasPending())
            return;
        if (TutorialGuideStep != null && TutorialGuideStep() != 0)
            return;
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null)
            return;
        GUIWaitStateHandler indicator = GUIWaitStateHandler.GetInstance();
        GUIManager manager = GUIManager.GetInstance();
        if (mediator.requestInFlight)
        {
            if (manager != null && manager.modal)
                return;
            if (indicator != null)
                indicator.Show();
            else if (manager != null)
            {
                manager.ShowOverlay(GUIWaitStateHandler.OverlayName);
                manager.SetModal(true);
            }
            waitShown = true;
        }
        else if (waitShown)
        {
            if (indicator != null)
                indicator.Hide();
            else if (manager != null)
                manager.ShowOverlay("");
            waitShown = false;
        }
    }

    public void OnConnectionState(GameConnection.ResultState state)
    {
        switch ((int)state)
        {
            case 0:
                GUIPopupQueue.Post(NewRequest(TagRestart, 5, this, 0));
                break;
            case 1:
                // The mediator retries a busy refusal by itself.
                break;
            case 2:
                GameConnection connection = GameConnection.Instance;
                Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, UnansweredLine,
                                               connection != null && connection.urls != null ? connection.urls.BaseUrl : "(no address)",
                                               connection != null && connection.lastTransferFailure != null ? connection.lastTransferFailure : "no reason given"));
                GUIPopupQueue.Post(RetryDialog(this, TagRetry));
                break;
            case 3:
                break;
            default:
                Debug.Log(UnknownStateLog + ((int)state).ToString(CultureInfo.InvariantCulture));
                break;
        }
    }

    public void OnServerError(bool ok, string code)
    {
        if (ok)
            return;
        string tag = TagServerError;
        if (code == ServerErrorCodes.CodeUpdate && UpdatePageUrl() != null)
            tag = TagUpdate;
        PopupRequest request = NewRequest(tag, ServerErrorCodes.MessageLine(code), this, 0);
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (queue == null)
            return;
        queue.RemoveByTag(ServerErrorCodes.TagMessage);
        queue.Push(request);
    }

    // The update page of the configured channel; a channel outside the table has none.
    public static string UpdatePageUrl()
    {
        string[] urls = GameAssets.UpdatePageUrls;
        int channel = GameAssets.ChannelIndex;
        if (urls == null || channel < 0 || channel >= urls.Length)
            return null;
        return urls[channel];
    }

    public bool OnPopupButton(string tag, int button)
    {
        return OnPopupResult(tag, button);
    }

    public bool OnPopupResult(string tag, int button)
    {
        switch (tag)
        {
            case TagRestart:
            case TagServerError:
                if (button == 1)
                    BackToMenu();
                return true;
            case TagRetry:
                if (button == 1)
                {
                    GameMediator mediator = GameMediator.Instance;
                    if (mediator != null)
                        mediator.ResumeRequests();
                }
                else
                    BackToMenu();
                return true;
            case TagUpdate:
                if (button == 1)
                {
                    string url = UpdatePageUrl();
                    if (url != null)
                        Application.OpenURL(url);
                    BackToMenu();
                }
                return false;
            default:
                return false;
        }
    }

    static void BackToMenu()
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.ClearBusy();
        SceneRoute.LoadLevel(GameMediator.HomeScene);
    }

    // The retry-or-give-up dialog, for another screen whose own request found no server: its
    // listener hears button 1 (try again) or 2 (give up) under its tag.
    public static PopupRequest RetryDialog(IPopupListener listener, string tag)
    {
        return NewRequest(tag, 6, listener, 2);
    }

    static PopupRequest NewRequest(string tag, int line, IPopupListener listener, int secondButton)
    {
        return GUIPopup.NewRequest(listener, tag, GameRoot.GetText(ServerErrorCodes.MessageSection, line), 1, 1, secondButton, 1.0f, -1);
    }
}
