using System;
using VornaEngine;

// The HUD's controls: every use of a button, the stick, a gauge or a text goes through these,
// each doing nothing for a control the scene left out.
public static class HudControls
{
    public static bool Tapped(GuiButton b)
    {
        return b != null && b.IsTap();
    }

    public static bool Held(GuiButton b)
    {
        return b != null && b.IsDown();
    }

    public static bool IsLive(GuiButton b)
    {
        return b != null && b.enabled;
    }

    public static void Enable(GuiButton b, bool on)
    {
        if (b != null && b.enabled != on)
            b.SetEnabled(on);
    }

    public static void Enable(VirtualStick stick, bool on)
    {
        if (stick != null && stick.enabled != on)
            stick.SetEnabled(on);
    }

    public static void Lock(GuiButton b, bool locked)
    {
        if (b != null)
            b.SetInputEnabled(!locked);
    }

    public static void Lock(VirtualStick stick, bool locked)
    {
        // The stick's own call unlocks on true.
        if (stick != null)
            stick.SetInputLocked(!locked);
    }

    public static void Wire(GuiButton b, Action<GuiButton> handler, object tag)
    {
        if (b == null)
            return;
        b.StateChanged += handler;
        if (tag != null)
            b.tag = tag;
    }

    public static void ApplyToggleLook(GuiButton b)
    {
        if (b != null)
            b.SetSelected(b.IsToggled());
    }

    public static void Show(Component c, bool on)
    {
        if (c != null)
            Show(c.gameObject, on);
    }

    public static void Show(GameObject o, bool on)
    {
        if (o != null)
            o.SetActiveRecursively(on);
    }

    // The stick's base and knob are widgets of their own.
    public static void Show(VirtualStick stick, bool on)
    {
        if (stick == null)
            return;
        Show(stick.gameObject, on);
        Show(stick.background, on);
        Show(stick.knob, on);
    }

    public static void ShowOwn(Component c, bool on)
    {
        if (c != null)
            ShowOwn(c.gameObject, on);
    }

    public static void ShowOwn(GameObject o, bool on)
    {
        if (o != null && o.active != on)
            o.active = on;
    }

    public static void SetText(GUIText t, string text)
    {
        if (t != null && t.text != text)
            t.text = text;
    }

    public static void SetGauge(GUIGauge gauge, float value)
    {
        if (gauge != null && gauge.GetValue() != value)
            gauge.SetValue(value);
    }

    // A text of the battle's table; empty, with one error line, when the tables lack it.
    public static string GetText(int index)
    {
        try
        {
            return GameRoot.GetText(HudTexts.TextTable, index) ?? "";
        }
        catch (Exception e)
        {
            Debug.LogError(HudTexts.MissingText + index + ": " + e.Message);
            return "";
        }
    }
}
