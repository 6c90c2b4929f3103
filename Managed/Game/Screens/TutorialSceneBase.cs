using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// What every tutorial scene script needs: numbered steps, a hint of an image and a text, a modal
// dialog of screen text and two touch buttons that may pause the game, the quit question on
// Escape, and dialogs for the server errors and connection states the mediator relays.
public class TutorialSceneBase : MonoBehaviour
{
    public const int TextSection = 16;
    public const int EscapeKey = 27;

    public static TextTables Root;
    static Action finished;

    // Input and clocks the script reads; tests replace them.
    public static Func<float> RealTime = () => Time.realtimeSinceStartup;
    public static Func<bool> TapWentDown = () => Input.GetMouseButtonDown(0) || TouchBegan();
    public static Func<bool> EscapeWentDown = () => Input.GetKeyDown((KeyCode)EscapeKey);
    public static Func<GuiButton, bool> ButtonTapped = b => b != null && b.IsTap();
    public static Action QuitGame = GameExit.Quit;

    public GameObject rootPrefab;
    public Component hintImageHolder;
    public GUITexture hintImage;
    public Component hintTextHolder;
    public GUIText hintText;
    public Component dialogRoot;
    public GuiButton yesButton;
    public GuiButton noButton;
    public GUIText dialogText;
    public string hintTextTemplate;
    public string dialogTextTemplate;
    public IEnumerator routine;
    public Action yesCallback;
    public Action noCallback;
    public int step;
    public float stepStartTime;
    public bool dialogShown;
    public float savedTimeScale = -1f;

    GameMediator subscribed;

    public static event Action Finished
    {
        add { finished += value; }
        remove { finished -= value; }
    }

    static bool TouchBegan()
    {
        for (int i = 0; i < Input.touchCount; ++i)
        {
            if (Input.GetTouch(i).phase == TouchPhase.Began)
                return true;
        }
        return false;
    }

    public virtual IEnumerable<Animation> GetAnimations()
    {
        yield break;
    }

    public virtual void LeaveStep()
    {
    }

    public virtual void SetStep(int s, bool silent)
    {
        if (!silent)
            LeaveStep();
        step = s;
        stepStartTime = RealTime();
    }

    public virtual void Init()
    {
        hintTextTemplate = hintText != null ? hintText.text : "";
        HideHint();
        dialogTextTemplate = dialogText != null ? dialogText.text : "";
        Root = GameRoot.GetInstance(rootPrefab);
    }

    public virtual void Update()
    {
        if (dialogShown)
        {
            Action taken = null;
            bool answered = false;
            if (ButtonTapped(yesButton))
            {
                taken = yesCallback;
                answered = true;
            }
            else if (ButtonTapped(noButton) || EscapeWentDown())
            {
                taken = noCallback;
                answered = true;
            }
            if (answered)
            {
                HideDialog();
                if (taken != null)
                    taken();
            }
        }
        else if (EscapeWentDown())
            ShowDialog(Text(50), true, true, () => QuitGame(), null);
        if (routine != null && !routine.MoveNext())
            routine = null;
    }

    public virtual void OnDisable()
    {
        Subscribe(false);
    }

    public virtual void OnEnable()
    {
        Subscribe(true);
        Init();
        SetStep(step, true);
    }

    public static string Text(int line)
    {
        return Text(TextSection, line);
    }

    public static string Text(int section, int line)
    {
        return GameRoot.GetText(section, line);
    }

    public void NextStep()
    {
        SetStep(step + 1, false);
    }

    public bool AdvanceOnTap()
    {
        if (dialogShown || !TapWentDown())
            return false;
        NextStep();
        return true;
    }

    public void FastForwardOnTap()
    {
        if (!dialogShown && TapWentDown())
            Time.timeScale = 5.0f;
    }

    public void ResetTimeScale()
    {
        Time.timeScale = 1.0f;
    }

    public void ShowHint(Texture2D image, string text)
    {
        if (image != null && hintImage != null)
            hintImage.texture = image;
        SetActive(hintImageHolder, image != null);
        if (hintText != null)
            GUILabelPlacer.PlaceLabel(hintText, hintTextTemplate, text);
        SetActive(hintTextHolder, true);
    }

    public void HideHint()
    {
        SetActive(hintImageHolder, false);
        SetActive(hintTextHolder, false);
    }

    static void SetActive(Component holder, bool on)
    {
        if (holder != null)
            holder.gameObject.SetActiveRecursively(on);
    }

    public void ShowDialog(string text, bool twoButtons, bool pause, Action yes, Action no)
    {
        HideDialog();
        dialogShown = true;
        if (dialogText != null)
            GUILabelPlacer.PlaceLabel(dialogText, dialogTextTemplate, text);
        if (noButton != null)
            noButton.SetEnabled(twoButtons);
        if (pause)
        {
            savedTimeScale = Time.timeScale;
            Time.timeScale = 0f;
        }
        else
            savedTimeScale = -1f;
        yesCallback = yes;
        noCallback = no;
        SetActive(dialogRoot, true);
    }

    public void HideDialog()
    {
        if (!dialogShown)
            return;
        dialogShown = false;
        SetActive(dialogRoot, false);
        if (savedTimeScale >= 0f)
            Time.timeScale = savedTimeScale;
    }

    public void PlayAnimation(string clip)
    {
        foreach (Animation a in GetAnimations())
        {
            if (a != null && a.GetClip(clip) != null)
                a.Play(clip);
        }
    }

    // The closing message stays without buttons; the handlers are told once and then dropped.
    public void FinishTutorial()
    {
        ShowDialog(Text(11), false, false, null, null);
        if (yesButton != null)
            yesButton.gameObject.SetActiveRecursively(false);
        if (noButton != null)
            noButton.gameObject.SetActiveRecursively(false);
        Action handlers = finished;
        finished = null;
        if (handlers != null)
            handlers();
        // The mediator waits on its own event to go on with a new player's first stage.
        GameMediator.RaiseFirstTimeFlowFinished();
    }

    public void ReturnToMenu()
    {
        Time.timeScale = 1.0f;
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.ClearBusy();
        SceneRoute.LoadLevel(GameMediator.HomeScene);
    }

    public void ResumeQueue()
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.ResumeRequests();
    }

    public void Subscribe(bool on)
    {
        if (!on)
        {
            if (subscribed != null)
            {
                subscribed.Relay26 -= OnServerError;
                subscribed.ConnectionStateChanged -= OnConnectionState;
            }
            subscribed = null;
            return;
        }
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null || subscribed == mediator)
            return;
        Subscribe(false);
        mediator.Relay26 += OnServerError;
        mediator.ConnectionStateChanged += OnConnectionState;
        subscribed = mediator;
    }

    public void OnServerError(bool ok, string code)
    {
        if (routine != null)
            return;
        routine = ServerErrorRoutine(code);
        if (!routine.MoveNext())
            routine = null;
    }

    public void OnConnectionState(GameConnection.ResultState state)
    {
        int s = (int)state;
        if (s == 1 || s == 3 || routine != null)
            return;
        routine = ConnectionRoutine(s);
        if (!routine.MoveNext())
            routine = null;
    }

    IEnumerator ServerErrorRoutine(string code)
    {
        string message = Text(ServerErrorCodes.MessageLine(code));
        while (dialogShown)
            yield return null;
        ShowDialog(message, false, true, ReturnToMenu, null);
    }

    // A closed queue leaves nothing to resume: its one button returns to the menu.
    IEnumerator ConnectionRoutine(int state)
    {
        if (state == 1 || state == 3)
            yield break;
        string message = Text(state == 0 ? 5 : state == 2 ? 6 : 3);
        while (dialogShown)
            yield return null;
        ShowDialog(message, state == 2, true, state == 0 ? (Action)ReturnToMenu : ResumeQueue, ReturnToMenu);
    }
}
