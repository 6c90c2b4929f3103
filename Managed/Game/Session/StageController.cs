using VornaEngine;

// The stage's scripted events for the battle HUD: the first at start, the stage end when the
// stage's wave spawner has cleared every wave, and the opening panel.
public class StageController : MonoBehaviour
{
    public delegate void StageEventHandler();

    public WaveSpawner spawner;
    public event StageEventHandler StageEvent;
    public event StageEventHandler StageEnd;
    public event StageEventHandler OpeningPanel;

    void Awake()
    {
        if (spawner == null)
            spawner = GetComponentInChildren<WaveSpawner>();
        if (spawner != null)
            spawner.AllCleared += RaiseStageEnd;
    }

    void Start()
    {
        Raise(StageEvent);
    }

    void OnDestroy()
    {
        if (spawner != null)
            spawner.AllCleared -= RaiseStageEnd;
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
