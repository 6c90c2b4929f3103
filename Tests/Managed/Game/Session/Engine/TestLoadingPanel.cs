using VornaEngine;

// A loading panel's component that keeps the HUD it was told about.
public class TestLoadingPanel : MonoBehaviour, IHudLoadingPanel
{
    public GameHUD hud;
    public int told;

    public void SetHud(GameHUD h)
    {
        hud = h;
        told++;
    }
}
