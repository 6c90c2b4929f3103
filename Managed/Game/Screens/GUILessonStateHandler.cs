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

    // A message step: the box with the lesson widget's portrait, the step timing on. The box
    // stays clear of the widget the next step asks for, given in design units.
    public void DrawMessageStep(GUIWidget lesson, int text, Rect? target = null)
    {
        DrawMessageBox(lesson, lesson.Texture(PortraitTexture), text, target);
        TickStepB();
    }

    public const float MessageWidth = 420;
    public const float MessageInset = 40;
    public const float MessageGap = 16;
    // The box and the portrait last drawn, in design units.
    public Rect messageRect, portraitRect;

    public void DrawMessageBox(GUIWidget lesson, Texture2D portrait, int text, Rect? target = null)
    {
        string words = GameRoot.GetText(MessageSection, text);
        GUIStyle style = GUIManager.labelStyle != null ? new GUIStyle(GUIManager.labelStyle) { wordWrap = true } : null;
        float inner = MessageWidth - 2 * MessageInset;
        float textHeight = style != null ? style.CalcHeight(new GUIContent(words), inner) : 0;
        Rect r = messageRect = PlaceMessage(textHeight + 2 * MessageInset, target, portrait != null ? portrait.height : 0);
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null && lesson != null)
            manager.DrawNinePieceFrame(r, lesson.textures);
        GUI.Label(new Rect(r.x + MessageInset, r.y + MessageInset, inner, r.height - 2 * MessageInset), words, style);
        portraitRect = portrait != null ? PortraitRect(r, portrait.width, portrait.height) : new Rect(r.x, r.y, 0, 0);
        if (portrait != null)
            GUI.DrawTexture(portraitRect, portrait);
    }

    // At (200, 80) when nothing is asked for; else next to the asked-for widget: below it when
    // the box and its portrait fit above the menu bar, else above it, centred on it.
    public Rect PlaceMessage(float height, Rect? target, float portraitHeight)
    {
        if (target == null)
            return new Rect(200, 80, MessageWidth, height);
        Rect t = target.Value;
        float x = Mathf.Clamp(t.x + t.width / 2 - MessageWidth / 2, MessageGap, screenRect.width - MessageWidth - MessageGap);
        float below = t.yMax + MessageGap + portraitHeight;
        float y = below + height <= screenRect.height - 80 ? below : t.y - MessageGap - height;
        return new Rect(x, y, MessageWidth, height);
    }

    // The portrait stands on the box's top edge at its right end.
    public Rect PortraitRect(Rect box, float w, float h)
    {
        return new Rect(box.xMax - MessageInset - w, box.y - h, w, h);
    }

    // A target widget's rectangle in design units.
    public static Rect? DesignRect(GUIPanel group, GUIWidget target)
    {
        if (group == null || target == null)
            return null;
        return new Rect(group.rect.x + target.rect.x, group.rect.y + target.rect.y, target.rect.width, target.rect.height);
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
