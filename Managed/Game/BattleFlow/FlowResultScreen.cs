using System;
using VornaEngine;

// The result screen of the army battle: the base screen with three extra roulettes, counts scaled
// by the battle's percentages, and a time from which it tells the flow to move on.
public class FlowResultScreen : BattleResultScreen
{
    public const int FirstExtraPanelId = 120;
    public const float NoAdvance = -100000f;

    public RewardRoulettePanel[] extraPanels = { new RewardRoulettePanel(), new RewardRoulettePanel(), new RewardRoulettePanel() };
    public float advanceAt = NoAdvance;

    // Counts of kinds 1, 3 and 6 are percentages of the battle's figures, in 32-bit arithmetic.
    public int ScaleRewardCount(int kind, int count)
    {
        switch (kind)
        {
            case 1: return count * Magnitude(amount2) / 100;
            case 3: return count * Magnitude(amount0) / 100;
            case 6: return count * Magnitude(amount1) / 100;
            default: return count;
        }
    }

    static int Magnitude(int v)
    {
        return v < 0 ? unchecked(-v) : v;
    }

    public void ShowRoulette(int i, Action onDone)
    {
        RewardRoulettePanel panel = extraPanels[i];
        panel.shown = true;
        panel.dialog = PushDialog(panel.dialog, FirstExtraPanelId + i, null, panel.OnDialogDone, null);
        panel.onDone = onDone;
        panel.shownAt = GameClock.RealTime;
        panel.seed = VornaEngine.Random.seed;
        PlayRouletteLoop();
    }

    public void HideRoulette(int i)
    {
        extraPanels[i].shown = false;
        StopRouletteLoop();
    }

    public RewardRoulettePanel SetRouletteResult(int i, LoadoutSlot entry)
    {
        RewardRoulettePanel panel = extraPanels[i];
        panel.decided = entry;
        panel.isDecided = true;
        return panel;
    }

    public void SetAdvanceAt(float time)
    {
        advanceAt = time;
    }
}
