using VornaEngine;

// A scene's touch button as a battle control.
public class GuiButtonControl : IBattleButton
{
    readonly GuiButton button;

    public GuiButtonControl(GuiButton button)
    {
        this.button = button;
    }

    public void SetShown(bool shown)
    {
        if (button != null)
            button.gameObject.SetActiveRecursively(shown);
    }

    public void SetPressed(bool enabled)
    {
        if (button != null)
            button.SetEnabled(enabled);
    }

    public bool IsTap()
    {
        return button != null && button.IsTap();
    }

    public bool IsHeld()
    {
        return button != null && button.IsDown();
    }
}
