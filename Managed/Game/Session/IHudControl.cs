using VornaEngine;

// What the battle HUD uses of a texture button: the tap and held tests, the enabled look, the
// input lock, the toggle look, the blink colours, the tag and the click event.
public interface IHudControl
{
    bool IsTapped { get; }
    bool IsHeld { get; }
    bool IsEnabled { get; }
    void SetPressed(bool enabled);
    bool InputLocked { get; set; }
    bool ToggleFlag { get; set; }
    void ApplyToggleLook();
    Color NormalColor { get; }
    Color DisabledColor { get; }
    Color CurrentColor { get; set; }
    object Tag { get; set; }
    event System.Action<IHudControl> Clicked;
}
