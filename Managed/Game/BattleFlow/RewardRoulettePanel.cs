using System;

// One roulette of a result screen: its candidates, the rolling display while shown, the decided
// reward and the dialog entry it is shown in.
[Serializable]
public class RewardRoulettePanel
{
    public ResultDialog dialog;
    public Action onDone;
    public RewardSlot[] candidates;
    public LoadoutSlot decided;
    public bool enabled;
    public bool available;
    public int price1;
    public int price2;
    public bool shown;
    public float shownAt;
    public int seed;
    public bool isDecided;

    public bool IsDialogOpen
    {
        get { return dialog != null && !dialog.closed; }
    }

    public void OnDialogDone()
    {
        dialog = null;
        if (onDone != null)
            onDone();
    }

    public bool HasCandidates
    {
        get { return candidates != null && candidates.Length > 0; }
    }

    // The tenth of a second since the panel was shown; the display changes once per step.
    public int Step(float now)
    {
        return (int)Math.Floor((now - shownAt) * 10f);
    }

    // Where a rolling candidate is shown: each place picks its index from the step differently.
    public const int OnScreen = 0;
    public const int InDialog = 1;
    public const int ExtraPanel = 2;

    public RewardSlot Rolling(float now, bool inDialog, out int amount)
    {
        return Rolling(now, inDialog ? InDialog : OnScreen, out amount);
    }

    // The candidate and amount shown at a time: in the dialog the panel's seed shifts the index,
    // an extra panel of the army battle spreads it by t * t + t * seed.
    public RewardSlot Rolling(float now, int place, out int amount)
    {
        amount = 0;
        if (!HasCandidates)
            return null;
        int t = Step(now);
        int index = CandidateIndex(t, place, candidates.Length);
        RewardSlot candidate = candidates[index];
        if (candidate == null)
            return null;
        ResultRollRandom random = new ResultRollRandom(unchecked(t + seed));
        random.Range(0, 10);
        random.Range(0, 10);
        amount = RewardPicks.RandomRoundedAmount(candidate, random);
        return candidate;
    }

    public int CandidateIndex(int t, int place, int n)
    {
        uint k;
        if (place == InDialog)
            k = (uint)unchecked(t + seed);
        else if (place == ExtraPanel)
            k = (uint)unchecked(t * t + t * seed);
        else
            k = (uint)t;
        return (int)(k % (uint)n);
    }

    // The fade-in of the rolling display over its first three seconds.
    public float Alpha(float now)
    {
        float a = (now - shownAt) / 3f;
        return a < 0 ? 0 : a > 1 ? 1 : a;
    }
}
