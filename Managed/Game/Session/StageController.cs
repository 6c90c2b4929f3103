using VornaEngine;

// The stage's scripted events for the battle HUD: the first at start, the stage end when the
// stage's enemies are cleared, and the opening panel.
public class StageController : MonoBehaviour
{
    public delegate void StageEventHandler();

    public event StageEventHandler StageEvent;
    public event StageEventHandler StageEnd;
    public event StageEventHandler OpeningPanel;

    void Start()
    {
        Raise(StageEvent);
    }

    public void RaiseStageEnd()
    {
        Raise(StageEnd);
    }

    public void RaiseOpeningPanel()
    {
        Raise(OpeningPanel);
    }

    static void Raise(StageEventHandler handler)
    {
        if (handler != null)
            handler();
    }
}
