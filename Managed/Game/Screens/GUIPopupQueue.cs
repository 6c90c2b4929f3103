using System.Collections.Generic;
using VornaEngine;

// Shows the front end's message pop-ups one at a time as a modal dialog: text, up to two image
// buttons, a picture sliding in from above and a backdrop.
public class GUIPopupQueue : GUIStateHandler, IPopupPrompt
{
    public const string OverlayName = "PopupQueue";
    public const string BackdropGroupName = "PopupQueueBackdrop";
    public const string DialogGroupName = "PopupQueueDialog";
    public const string PictureGroupName = "PopupQueuePicture";
    public const string FrameWidgetName = "Frame";
    public const string ButtonTexturesWidgetName = "ButtonTextures";
    public const string LeftButtonName = "Left";
    public const string SingleButtonName = "Single";
    public const string RightButtonName = "Right";
    public const string PictureWidgetName = "Picture";
    public const float PictureSeconds = 2.0f;

    public static GUIPopupQueue Instance;

    public Texture2D[] buttonTextures;
    public List<PopupRequest> queue;
    public AnimationCurve slideCurve;
    public float countdown = -1f;
    public float pictureStart;
    // Real time of the last countdown step: toasts close also while the game is paused.
    float lastStepTime = -1f;

    public static GUIPopupQueue GetInstance()
    {
        return Instance;
    }

    void Awake()
    {
        if (!SceneSingleton.Claim(ref Instance, this))
            return;
        QuitConfirmation.PopupQueue = this;
        OnInit();
    }

    void OnDestroy()
    {
        if (Instance != this)
            return;
        Instance = null;
        if (QuitConfirmation.PopupQueue == (IPopupPrompt)this)
            QuitConfirmation.PopupQueue = null;
    }

    public override string GetPageName()
    {
        return OverlayName;
    }

    // Also run at wake-up, so requests pushed before the root's set-up are kept.
    public override void OnInit()
    {
        if (queue != null)
            return;
        buttonTextures = new Texture2D[4];
        queue = new List<PopupRequest>();
        slideCurve = new AnimationCurve(new Keyframe(0f, -400f), new Keyframe(0.5f, 100f), new Keyframe(2.0f, 100f));
    }

    public void Push(object listener, string tag, string text, int flags, int firstButton, int secondButton, float timeout, int picture)
    {
        Push(GUIPopup.NewRequest(listener as IPopupListener, tag, text, flags, firstButton, secondButton, timeout, picture));
    }

    // Onto the scene's queue; without one the request is dropped.
    public static void Post(PopupRequest request)
    {
        GUIPopupQueue queue = GetInstance();
        if (queue != null)
            queue.Push(request);
    }

    public void Push(PopupRequest request)
    {
        if (request == null)
            return;
        if (queue.Count > 0 && (queue[0].flags & PopupRequest.PreemptibleFlag) != 0)
            queue.Insert(0, request);
        else
            queue.Add(request);
        ShowHead(true);
    }

    public PopupRequest GetHead()
    {
        return queue != null && queue.Count > 0 ? queue[0] : null;
    }

    public void ShowHead(bool show)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (!show)
        {
            if (manager != null)
                manager.SetModal(false);
            return;
        }
        PopupRequest head = GetHead();
        if (head == null)
            return;
        if (manager != null)
        {
            manager.ShowOverlay(GetPageName());
            manager.SetModal(true);
        }
        countdown = head.HasButtons() ? -1f : head.timeout;
        lastStepTime = Time.realtimeSinceStartup;
        if (head.picture >= 0)
            pictureStart = Time.realtimeSinceStartup;
    }

    // A null tag removes the head; otherwise the first request with the tag goes.
    public void RemoveByTag(string tag)
    {
        if (tag == null)
        {
            if (queue.Count > 0)
                queue.RemoveAt(0);
        }
        else
        {
            for (int i = 0; i < queue.Count; ++i)
            {
                if (queue[i].tag != tag)
                    continue;
                if (i == 0)
                    countdown = -1f;
                queue.RemoveAt(i);
                break;
            }
        }
        ShowHead(queue.Count > 0);
    }

    public void Dismiss(string tag)
    {
        RemoveByTag(tag);
    }

    public bool IsIdle()
    {
        PopupRequest head = GetHead();
        return head == null || (head.flags & PopupRequest.PreemptibleFlag) != 0;
    }

    public bool HasPending()
    {
        return queue != null && queue.Count > 0;
    }

    void Update()
    {
        float now = Time.realtimeSinceStartup;
        float step = lastStepTime >= 0 ? now - lastStepTime : 0f;
        lastStepTime = now;
        Tick(step);
    }

    // Counts the head's time down; it closes when nothing is left.
    public void Tick(float seconds)
    {
        if (countdown <= 0)
            return;
        countdown -= seconds;
        if (countdown <= 0)
            RemoveByTag(null);
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (!GUIBackdrop.Is(panel, DialogGroupName))
            return false;
        PopupRequest head = GetHead();
        if (head == null)
            return true;
        int value = 0;
        if (widget.name == LeftButtonName || widget.name == SingleButtonName)
            value = head.firstButton;
        else if (widget.name == RightButtonName)
            value = head.secondButton;
        if (value == 0)
            return true;
        if (head.listener != null && !head.listener.OnPopupButton(head.tag, value))
            return true;
        RemoveByTag(null);
        return true;
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (GUIBackdrop.Is(panel, BackdropGroupName))
        {
            if (widget.name != GUIBackdrop.WidgetName)
                return false;
            GUIBackdrop.Draw(widget);
            return true;
        }
        if (GUIBackdrop.Is(panel, DialogGroupName))
            return DrawDialog(panel, row, widget);
        if (GUIBackdrop.Is(panel, PictureGroupName))
        {
            PopupRequest head = GetHead();
            if (head == null)
            {
                ShowHead(false);
                return true;
            }
            if (head.picture < 0)
                return true;
            if (widget.name != PictureWidgetName)
                return false;
            float t = Time.realtimeSinceStartup - pictureStart;
            if (head.picture < widget.textures.Length && t < PictureSeconds)
            {
                Texture2D picture = widget.Texture(head.picture);
                if (picture != null)
                    GUI.DrawTexture(new Rect(widget.rect.x, slideCurve.Evaluate(t), widget.rect.width, widget.rect.height), picture);
            }
            return true;
        }
        return false;
    }

    bool DrawDialog(GUIPanel panel, int row, GUIWidget widget)
    {
        PopupRequest head = GetHead();
        if (head == null)
        {
            ShowHead(false);
            return true;
        }
        GUIManager manager = GUIManager.GetInstance();
        int a = head.firstButton, b = head.secondButton;
        switch (widget.name)
        {
            case FrameWidgetName:
                if (manager != null)
                    manager.DrawFramedBox(widget.rect, widget.Texture(1));
                return true;
            case GUIBackdrop.TextWidgetName:
                if (head.text != null)
                    GUI.Label(widget.rect, head.text);
                return true;
            case ButtonTexturesWidgetName:
                buttonTextures[0] = a != 0 ? widget.Texture(2 * (a - 1)) : null;
                buttonTextures[1] = a != 0 ? widget.Texture(2 * (a - 1) + 1) : null;
                buttonTextures[2] = a != 0 && b != 0 ? widget.Texture(2 * (b - 1)) : null;
                buttonTextures[3] = a != 0 && b != 0 ? widget.Texture(2 * (b - 1) + 1) : null;
                return true;
            case LeftButtonName:
                if (a != 0 && b != 0)
                    DrawButton(manager, panel, row, widget, 0);
                return true;
            case SingleButtonName:
                if (a != 0 && b == 0)
                    DrawButton(manager, panel, row, widget, 0);
                return true;
            case RightButtonName:
                if (a != 0 && b != 0)
                    DrawButton(manager, panel, row, widget, 2);
                return true;
            default:
                return false;
        }
    }

    void DrawButton(GUIManager manager, GUIPanel panel, int row, GUIWidget widget, int slot)
    {
        if (manager == null)
            return;
        GUIStyle style = manager.GetButtonStyle();
        style.normal.background = buttonTextures[slot];
        style.active.background = buttonTextures[slot + 1];
        if (!GUI.Button(widget.rect, "", style))
            return;
        manager.PlayClickSound();
        OnWidgetClicked(panel, row, widget);
    }
}
