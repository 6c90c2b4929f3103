// A component of the battle HUD's loading panel: the HUD tells it who it is at the start step.
public interface IHudLoadingPanel
{
    void SetHud(GameHUD hud);
}
