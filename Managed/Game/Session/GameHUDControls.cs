using System;
using VornaEngine;

// The HUD's controls: every use of a button, the stick or a gauge goes through these.
public partial class GameHUD
{
    static bool Tapped(GuiButton b)
    {
        return b != null && b.IsTap();
    }

    static bool Held(GuiButton b)
    {
        return b != null && b.IsDown();
    }

    static bool IsLive(GuiButton b)
    {
        return b != null && b.enabled;
    }

    static void Enable(GuiButton b, bool on)
    {
        if (b != null && b.enabled != on)
            b.SetEnabled(on);
    }

    static void Enable(VirtualStick stick, bool on)
    {
        if (stick != null && stick.enabled != on)
            stick.SetEnabled(on);
    }

    static void Lock(GuiButton b, bool locked)
    {
        if (b != null)
            b.SetInputEnabled(!locked);
    }

    static void Lock(VirtualStick stick, bool locked)
    {
        // The stick's own call unlocks on true.
        if (stick != null)
            stick.SetInputLocked(!locked);
    }

    static void Wire(GuiButton b, Action<GuiButton> handler, object tag)
    {
        if (b == null)
            return;
        b.StateChanged += handler;
        if (tag != null)
            b.tag = tag;
    }

    static void ApplyToggleLook(GuiButton b)
    {
        if (b != null)
            b.SetSelected(b.IsToggled());
    }

    static void Show(Component c, bool on)
    {
        if (c != null)
            Show(c.gameObject, on);
    }

    static void Show(GameObject o, bool on)
    {
        if (o != null)
            o.SetActiveRecursively(on);
    }

    // The stick's base and knob are widgets of their own.
    static void Show(VirtualStick stick, bool on)
    {
        if (stick == null)
            return;
        Show(stick.gameObject, on);
        Show(stick.background, on);
        Show(stick.knob, on);
    }

    static void ShowOwn(Component c, bool on)
    {
        if (c != null)
            ShowOwn(c.gameObject, on);
    }

    static void ShowOwn(GameObject o, bool on)
    {
        if (o != null && o.active != on)
            o.active = on;
    }

    static void SetText(GUIText t, string text)
    {
        if (t != null && t.text != text)
            t.text = text;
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
