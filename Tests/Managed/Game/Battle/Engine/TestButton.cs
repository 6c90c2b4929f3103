// A HUD button a test presses or holds.
public class TestButton : IHudButton
{
    public bool Pressed;
    public bool Held;

    public bool PressedThisFrame { get { return Pressed; } }
    public bool IsHeld { get { return Held; } }
}
