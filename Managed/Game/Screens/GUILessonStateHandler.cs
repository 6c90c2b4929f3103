using System;
using VornaEngine;

// The base of the tutorial lessons: an outer and an inner step with their start times, step
// changes applied once per drawing pass, tap-to-continue over the whole screen, messages that
// advance by themselves, and a highlight shown for a second and hidden for a moment.
public class GUILessonStateHandler : GUIStateHandler
{
    public const string LessonPanelName = "Lesson";
    public const int HighlightTexture = 9;
    public const int PortraitTexture = 10;
    public const int MessageSection = 18;
    public const float HighlightSeconds = 1.0f;

    // Real seconds since start-up, running while the time scale is 0; tests set the clock.
    public static Func<float> RealTime = () => Time.realtimeSinceStartup;

    public int stepA;
    public float stepATime;
    public int stepB;
    public float stepBTime;
    public int pendingStepA = -1;
    public int pendingStepB = -1;
    public float tapDelay;
    public float autoAdvanceDelay = 10.0f;
    public float blinkTime;
    public float blinkOffTime = 0.4f;
    public bool highlightShown;
    public Rect screenRect = new Rect(0, 0, 960, 640);
    public bool tapContinuesA;
    public bool tapContinuesB;

    public override string GetPageName()
    {
        return LessonPanelName;
    }

    // A lesson lives for one lesson only.
    public override void OnLeave()
    {
        Destroy(this);
    }

    public void SetStepA(int step)
    {
        pendingStepA = -1;
        stepA = step;
        stepATime = RealTime();
        tapContinuesA = tapContinuesB = false;
        SetStepB(0);
    }

    public void SetStepB(int step)
    {
        pendingStepB = -1;
        stepB = step;
        stepBTime = RealTime();
        tapContinuesA = tapContinuesB = false;
    }

    public void AdvanceStepA()
    {
        pendingStepA = stepA + 1;
    }

    public void AdvanceStepB()
    {
        pendingStepB = stepB + 1;
    }

    public void ApplyPendingSteps()
    {
        if (pendingStepA != -1)
        {
            int step = pendingStepA;
            pendingStepA = -1;
            SetStepA(step);
        }
        if (pendingStepB != -1)
        {
            int step = pendingStepB;
            pendingStepB = -1;
            SetStepB(step);
        }
    }

    public void TickStepB()
    {
        float now = RealTime();
        if (now > stepBTime + tapDelay)
            tapContinuesB = true;
        if (now > stepBTime + autoAdvanceDelay)
            pendingStepB = stepB + 1;
    }

    public void TickStepA()
    {
        float now = RealTime();
        if (now > stepBTime + tapDelay)
            tapContinuesA = true;
        if (now > stepBTime + autoAdvanceDelay)
            pendingStepA = stepA + 1;
    }

    // What a press of the continue button does.
    public void Continue()
    {
        if (tapContinuesA)
            pendingStepA = stepA + 1;
        else if (tapContinuesB)
            pendingStepB = stepB + 1;
    }

    public void DrawContinueButton(Rect r)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager == null)
            return;
        manager.buttonStyle.normal.background = null;
        manager.buttonStyle.active.background = null;
        if (GUI.Button(r, "", manager.buttonStyle))
            Continue();
    }

    // True when the highlight is drawn at this time.
    public bool DrawBlinkingHighlight(Rect r, Texture2D texture)
    {
        if (RealTime() < blinkTime)
            return false;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.DrawFramedBox(r, texture);
        highlightShown = true;
        return true;
    }

    public void UpdateBlink()
    {
        float now = RealTime();
        if (highlightShown && now >= blinkTime + HighlightSeconds)
        {
            highlightShown = false;
            blinkTime = now + blinkOffTime;
        }
    }

    protected virtual void Update()
    {
        UpdateBlink();
    }

    // A message step: the box with the lesson widget's portrait, the step timing on.
    public void DrawMessageStep(GUIWidget lesson, int text)
    {
        DrawMessageBox(lesson, lesson.Texture(PortraitTexture), text);
        TickStepB();
    }

    public void DrawMessageBox(GUIWidget lesson, Texture2D portrait, int text)
    {
        Rect r = new Rect(200, 80, 420, 300);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && lesson != null)
            manager.DrawNinePieceFrame(r, lesson.textures);
        r.x += 40;
        r.y += 40;
        GUI.Label(r, GameRoot.GetText(MessageSection, text), GUIManager.labelStyle);
        if (portrait != null)
            GUI.DrawTexture(new Rect(600, 30, portrait.width, portrait.height), portrait);
    }

    public static GUIPanel FindGroup(string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && name != null ? manager.FindPanel(name) : null;
    }

    public static GUIWidget FindTarget(GUIPanel group, string name)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && group != null ? manager.FindWidget(group, name) : null;
    }

    // True when a reported widget is this target of that group, compared by name.
    public static bool IsTarget(GUIPanel panel, GUIWidget widget, GUIPanel group, GUIWidget target)
    {
        return panel != null && widget != null && group != null && target != null
            && panel.name == group.name && widget.name == target.name;
    }

    public static Rect Grown(Rect r, float dx, float dy, float dw, float dh)
    {
        return new Rect(r.x + dx, r.y + dy, r.width + dw, r.height + dh);
    }

    // Draws the group's widgets above the backdrop and blinks each frame (in the group's units).
    public void DrawHighlightStep(GUIPanel group, GUIWidget lesson, params Rect[] frames)
    {
        if (group == null)
            return;
        GUIManager manager = GUIManager.GetInstance();
        GUI.BeginGroup(group.rect);
        if (manager != null)
            manager.DrawPanelWidgets(group);
        if (lesson != null)
            foreach (Rect frame in frames)
                DrawBlinkingHighlight(frame, lesson.Texture(HighlightTexture));
        GUI.EndGroup();
    }

    // The common end of a lesson's drawing pass.
    public bool FinishPass()
    {
        if (tapContinuesA || tapContinuesB)
            DrawContinueButton(screenRect);
        ApplyPendingSteps();
        return true;
    }

    public static void FinishTutorLesson(int lesson)
    {
        GUITutorStateHandler tutor = GUITutorStateHandler.GetInstance();
        if (tutor != null)
            tutor.FinishLesson(lesson, true);
    }

    public void DrawHighlightedLabel(Rect r, Texture2D frame, string text)
    {
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
            manager.DrawFramedBox(r, frame);
        GUIStyle style = GUIManager.labelStyle;
        if (style == null)
            return;
        ScreenDrawing.Label(r, text, style, Color.white);
    }
}
