// A HUD touch button as the player's unit controller reads it: pressed in this frame, or held.
public class HudButtonInput : IHudButton
{
    readonly GuiButton button;

    public HudButtonInput(GuiButton b)
    {
        button = b;
    }

    public bool PressedThisFrame
    {
        get { return button != null && button.WasPressed(); }
    }

    public bool IsHeld
    {
        get { return button != null && button.IsDown(); }
    }
}
