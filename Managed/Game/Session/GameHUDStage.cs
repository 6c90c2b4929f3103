using System.Globalization;
using VornaEngine;

// The stage's side of the HUD: its events, the opening panel, the hints and the counters.
public partial class GameHUD
{
    public void OnStageEventSound()
    {
        PlaySound(stageEventSound);
    }

    public void OnStageEnd()
    {
        PlaySound(endEventSound);
        if (endPhase != 0)
            return;
        endPhase = 1;
        battleFinished = true;
        secondAccumulator = 0;
        if (stageObject != null)
            foreach (MonoBehaviour b in stageObject.GetComponentsInChildren<MonoBehaviour>())
                if (b is IObjectSpawner)
                    b.enabled = false;
        foreach (Unit u in Unit.AllUnits)
            if (u != null && u.tracker != null)
                u.tracker.enabled = false;
    }

    public void ScheduleOpeningPanel()
    {
        Invoke(HudTexts.OpeningPanelStep, 1.0f);
    }

    public void ShowOpeningPanel()
    {
        if (openingPanel == null)
            return;
        if (openingPlayer == null)
            openingPlayer = new RealTimeAnimationPlayer();
        openingPanel.gameObject.active = true;
        openingPanel.Play();
        openingPlayer.Play(openingPanel, false, OnOpeningPanelDone);
        modalDialogOpen = true;
        Time.timeScale = 0;
        SetState(3);
    }

    void OnOpeningPanelDone()
    {
        modalDialogOpen = false;
        SetState(2);
        Time.timeScale = 1;
    }

    public void ShowHintA()
    {
        ShowHint(hintA, HudTexts.HideHintA);
    }

    public void ShowHintB()
    {
        ShowHint(hintB, HudTexts.HideHintB);
    }

    void ShowHint(GameObject hint, string hide)
    {
        if (hint == null || hint.active)
            return;
        hint.active = true;
        Animation a = hint.GetComponent<Animation>();
        if (a != null)
            a.Play();
        Invoke(hide, 1.0f);
    }

    public void HideHintA()
    {
        if (hintA != null)
            hintA.active = false;
    }

    public void HideHintB()
    {
        if (hintB != null)
            hintB.active = false;
    }

    public void SetCounterA(int first, int second)
    {
        SetCounter(counterA, counterTextsA, first, second, HudTexts.CounterFormat);
    }

    public void SetCounterB(int first, int second)
    {
        SetCounter(counterB, counterTextsB, first, second, HudTexts.WaveCounterFormat);
    }

    static void SetCounter(int[] values, GUIText[] texts, int first, int second, string format)
    {
        if (first >= 0)
            values[0] = first;
        if (second >= 0)
            values[1] = second;
        string text = string.Format(CultureInfo.InvariantCulture, format, values[0], values[1]);
        foreach (GUIText t in texts)
            SetText(t, text);
    }

    // The wave spawner's counters: units on counter A, waves on counter B.
    public void SetUnitCounter(int spawned, int total)
    {
        SetCounterA(spawned, total);
    }

    public void SetWaveCounter(int wave, int lastWave)
    {
        SetCounterB(wave, lastWave);
    }

    public Transform GetTrackedPlayer()
    {
        return selectedUnit != null ? selectedUnit.transform : null;
    }
}
