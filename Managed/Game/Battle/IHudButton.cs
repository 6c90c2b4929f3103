// A HUD button: pressed in this frame, or held down.
public interface IHudButton
{
    bool PressedThisFrame { get; }
    bool IsHeld { get; }
}
