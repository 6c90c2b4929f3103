using System;
using System.Runtime.CompilerServices;

// What a test script may do as the person at the device, on a player started with --test-hooks:
// step the real clock per frame, touch the screen, press keys, move the mouse, type text; and read
// the texts the GUI draws. Without
// the option every call fails with an InvalidOperationException saying so.
public static class VornaTestHooks
{
    public const string MissingOptionMessage = "VornaTestHooks: the player was not started with --test-hooks";

    public const int Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4;

    // Time.realtimeSinceStartup advances by exactly this many seconds per frame from now on; with
    // Time.captureFramerate = 1 / seconds the game time does the same.
    public static void SetRealClockStep(double seconds)
    {
        bool accepted;
        try
        {
            accepted = INTERNAL_SetRealClockStep(seconds);
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
        if (!accepted)
            throw new ArgumentOutOfRangeException("seconds", seconds, "a step of at least 0 seconds");
    }

    // One finger's change (phase Began ... Cancelled) at a point of the key window, y down.
    public static void PostTouch(int finger, int phase, float x, float y)
    {
        bool accepted;
        try
        {
            accepted = INTERNAL_PostTouch(finger, phase, x, y);
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
        if (!accepted)
            throw new ArgumentOutOfRangeException("phase", phase, "a phase from 0 to 4 at a finite point");
    }

    // A key pressed (down) or released in the window; Input sees it from the next frame on.
    public static void PostKey(VornaEngine.KeyCode key, bool down)
    {
        bool accepted;
        try
        {
            accepted = INTERNAL_PostKey((int)key, down);
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
        if (!accepted)
            throw new ArgumentOutOfRangeException("key", key, "a key the input knows");
    }

    // The mouse pointer moved to a point of the key window, y down, without touching; Input sees it
    // from the next frame on. Its buttons are keys (KeyCode.Mouse0 ...).
    public static void PostMouse(float x, float y)
    {
        bool accepted;
        try
        {
            accepted = INTERNAL_PostMouse(x, y);
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
        if (!accepted)
            throw new ArgumentOutOfRangeException("x", x, "a finite point");
    }

    // Text typed on the on-screen keyboard into the field that has it.
    public static void PostText(string text)
    {
        if (text == null)
            throw new ArgumentNullException("text");
        try
        {
            INTERNAL_PostText(text);
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
    }

    // The pixels the GUI and overlay quads have covered since the player started (each quad clipped
    // to the screen); a frame's share over the screen's pixels is its overdraw.
    public static double GUIPixelsDrawn()
    {
        try
        {
            return INTERNAL_GUIPixelsDrawn();
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
    }

    // From now on (on) every text a GUI style draws is recorded, until RecordTexts(false); the
    // record starts empty.
    public static void RecordTexts(bool on)
    {
        try
        {
            INTERNAL_RecordTexts(on);
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
    }

    // The texts drawn since the last take, a line each: the style's box, the laid-out text's box
    // and the part of it the clip keeps (x, y, width, height each, in the GUI matrix's space), the
    // colour (r, g, b, a), the font's size on the screen (its em in pixels, the GUI matrix's scale
    // taken), then the text (its line breaks as spaces), all separated by spaces.
    public static string TakeDrawnTexts()
    {
        try
        {
            return INTERNAL_TakeDrawnTexts();
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
    }

    // How many addresses Application.OpenURL was asked to open since the player started.
    public static int OpenedURLCount()
    {
        try
        {
            return INTERNAL_OpenedURLCount();
        }
        catch (MissingMethodException)
        {
            throw new InvalidOperationException(MissingOptionMessage);
        }
    }

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern int INTERNAL_OpenedURLCount();

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void INTERNAL_RecordTexts(bool on);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern string INTERNAL_TakeDrawnTexts();

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern double INTERNAL_GUIPixelsDrawn();

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern bool INTERNAL_SetRealClockStep(double seconds);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern bool INTERNAL_PostTouch(int finger, int phase, float x, float y);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern bool INTERNAL_PostKey(int key, bool down);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern bool INTERNAL_PostMouse(float x, float y);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void INTERNAL_PostText(string text);
}
