// A battle control as the flow manager drives it: shown or hidden, enabled or disabled, tapped or held.
public interface IBattleButton
{
    void SetShown(bool shown);
    void SetPressed(bool enabled);
    bool IsTap();
    bool IsHeld();
}
