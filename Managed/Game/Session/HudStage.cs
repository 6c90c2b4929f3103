using VornaEngine;

// The stage's side of the battle: the stage object found and held until the battle starts, its
// end event that starts the end phase, the opening panel it schedules and the one-second hints.
public class HudStage
{
    readonly GameHUD hud;

    public HudStage(GameHUD hud)
    {
        this.hud = hud;
    }

    public void FindStageObject()
    {
        if (hud.stageObject != null)
            return;
        GameObject o = GameObject.Find(HudTexts.StageObjectName);
        if (o != null)
            hud.stageObject = o.GetComponent<StageController>();
    }

    public void Attach(bool on)
    {
        if (hud.stageObject == null)
            return;
        if (on)
        {
            hud.stageObject.StageEvent += hud.OnStageEventSound;
            hud.stageObject.StageEnd += hud.OnStageEnd;
            hud.stageObject.OpeningPanel += hud.ScheduleOpeningPanel;
        }
        else
        {
            hud.stageObject.StageEvent -= hud.OnStageEventSound;
            hud.stageObject.StageEnd -= hud.OnStageEnd;
            hud.stageObject.OpeningPanel -= hud.ScheduleOpeningPanel;
        }
    }

    // The stage's scripts wait for the battle: the intro gives the object its enabled flag back.
    public void HoldUntilBattle()
    {
        if (hud.stageObject == null)
            return;
        hud.stageObjectWasEnabled = hud.stageObject.enabled;
        hud.stageObject.enabled = false;
    }

    public void OnStageEnd()
    {
        hud.PlaySound(hud.endEventSound);
        if (hud.endPhase != 0)
            return;
        hud.endPhase = 1;
        hud.battleFinished = true;
        hud.secondAccumulator = 0;
        if (hud.stageObject != null)
            foreach (MonoBehaviour b in hud.stageObject.GetComponentsInChildren<MonoBehaviour>())
                if (b is IObjectSpawner)
                    b.enabled = false;
        foreach (Unit u in Unit.AllUnits)
            if (u != null && u.tracker != null)
                u.tracker.enabled = false;
    }

    public void ScheduleOpeningPanel()
    {
        hud.Invoke(HudTexts.OpeningPanelStep, 1.0f);
    }

    public void ShowOpeningPanel()
    {
        if (hud.openingPanel == null)
            return;
        if (hud.openingPlayer == null)
            hud.openingPlayer = new RealTimeAnimationPlayer();
        hud.openingPanel.gameObject.active = true;
        hud.openingPanel.Play();
        hud.openingPlayer.Play(hud.openingPanel, false, hud.OnOpeningPanelDone);
        hud.modalDialogOpen = true;
        Time.timeScale = 0;
        hud.SetState(3);
    }

    public void OnOpeningPanelDone()
    {
        hud.modalDialogOpen = false;
        hud.SetState(2);
        Time.timeScale = 1;
    }

    public void ShowHint(GameObject hint, string hide)
    {
        if (hint == null || hint.active)
            return;
        hint.active = true;
        Animation a = hint.GetComponent<Animation>();
        if (a != null)
            a.Play();
        hud.Invoke(hide, 1.0f);
    }

    public void HideHintA()
    {
        if (hud.hintA != null)
            hud.hintA.active = false;
    }

    public void HideHintB()
    {
        if (hud.hintB != null)
            hud.hintB.active = false;
    }
}
