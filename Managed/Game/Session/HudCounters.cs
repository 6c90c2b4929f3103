using System.Globalization;
using VornaEngine;

// The battle's counters: the clock, the combo's idle time, the gold shown, the members' health
// gauges and the two counter pairs the stage and its wave spawner set.
public class HudCounters
{
    readonly GameHUD hud;

    public HudCounters(GameHUD hud)
    {
        this.hud = hud;
    }

    // A combo ends after a long pause, and its display goes after as long.
    public void StepCombo()
    {
        if (hud.selectedUnit != null && hud.combo >= 1)
        {
            hud.comboIdleTime += Time.deltaTime;
            if (hud.comboIdleTime >= 99999)
                hud.combo = 0;
        }
        if (hud.comboDisplay != null && hud.comboDisplay.active && Time.time - hud.comboShownAt > 99999)
            hud.comboDisplay.active = false;
    }

    public void StepGold()
    {
        IBattleHudData data = GameHUD.data;
        if (data != null && data.Gold != hud.shownGold)
        {
            hud.shownGold = data.Gold;
            HudControls.SetText(hud.goldText, hud.shownGold.ToString(CultureInfo.InvariantCulture));
        }
    }

    // Adds the frame's scaled time to the clock, at most one whole second per frame.
    public void StepClock(float deltaTime)
    {
        if (hud.clockStopped)
            return;
        hud.secondAccumulator += deltaTime;
        if (hud.endPhase == 0 && hud.secondAccumulator >= 1)
        {
            hud.secondAccumulator -= 1;
            hud.elapsedSeconds += 1;
            HudControls.SetText(hud.clockText, FormatClock(hud.elapsedSeconds));
        }
    }

    public static string FormatClock(int seconds)
    {
        return string.Format(CultureInfo.InvariantCulture, HudTexts.ClockFormat, seconds % 60, (seconds / 60) % 60, seconds / 3600);
    }

    public void StepMemberGauges()
    {
        if (hud.partyUnits != null && hud.partyUnits.Count >= 2)
            for (int i = 0; i < hud.partyUnits.Count && i < hud.memberGauges.Length; i++)
                HudControls.SetGauge(hud.memberGauges[i], HealthRatio(hud.partyUnits[i]));
        if (hud.allyUnits != null)
            for (int i = 0; i < hud.allyUnits.Count && hud.allyButtonOffset + i < hud.memberGauges.Length; i++)
                HudControls.SetGauge(hud.memberGauges[hud.allyButtonOffset + i], HealthRatio(hud.allyUnits[i]));
    }

    static float HealthRatio(Unit u)
    {
        if (u == null || u.character == null || u.character.Attrib == null || u.character.Attrib.MaxHp <= 0)
            return 0;
        return Mathf.Clamp01(u.character.Hp / (u.character.Attrib.MaxHp * 100f));
    }

    public void SetCounterA(int first, int second)
    {
        SetCounter(hud.counterA, hud.counterTextsA, first, second, HudTexts.CounterFormat);
    }

    public void SetCounterB(int first, int second)
    {
        SetCounter(hud.counterB, hud.counterTextsB, first, second, HudTexts.WaveCounterFormat);
    }

    static void SetCounter(int[] values, GUIText[] texts, int first, int second, string format)
    {
        if (first >= 0)
            values[0] = first;
        if (second >= 0)
            values[1] = second;
        string text = string.Format(CultureInfo.InvariantCulture, format, values[0], values[1]);
        foreach (GUIText t in texts)
            HudControls.SetText(t, text);
    }
}
