using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class RewardRoulettePanelTests
{
    static void Near(float expected, float actual, float tolerance, string message = null)
    {
        Assert.IsTrue(System.Math.Abs(expected - actual) <= tolerance, (message ?? "") + ": " + expected + " against " + actual);
    }

    static RewardSlot Prize(int min, int max)
    {
        RewardSlot s = new RewardSlot();
        s.kind = 1;
        s.value = min;
        s.baseValue = max;
        s.extra = 1;
        return s;
    }

    static RewardRoulettePanel Panel(int seed, params RewardSlot[] candidates)
    {
        RewardRoulettePanel p = new RewardRoulettePanel();
        p.candidates = candidates;
        p.shown = true;
        p.shownAt = 2f;
        p.seed = seed;
        return p;
    }

    [Test]
    public void ThePrivateGeneratorDrawsAsTheEngineOne()
    {
        int[] seeds = { 0, 1, 77, -5, int.MaxValue, int.MinValue };
        foreach (int seed in seeds)
        {
            ResultRollRandom own = new ResultRollRandom(seed);
            Random.seed = seed;
            int[][] ranges = { new[] { 0, 10 }, new[] { -3, 4 }, new[] { 9, 2 }, new[] { 5, 5 }, new[] { int.MinValue, int.MaxValue } };
            for (int i = 0; i < 40; i++)
            {
                int[] r = ranges[i % ranges.Length];
                Assert.AreEqual(Random.Range(r[0], r[1]), own.Range(r[0], r[1]), "seed " + seed + " draw " + i);
            }
        }
        WeightedEntry wide = new WeightedEntry(1, 100, 1000);
        for (int seed = 0; seed < 30; seed++)
        {
            Random.seed = seed;
            int shared = RewardPicks.RandomRoundedAmount(wide);
            Assert.AreEqual(shared, RewardPicks.RandomRoundedAmount(wide, new ResultRollRandom(seed)), "seed " + seed);
        }
    }

    [Test]
    public void TheRollingDisplayHoldsForATenthAndLeavesTheSharedGeneratorAlone()
    {
        RewardRoulettePanel p = Panel(12345, Prize(100, 1000), Prize(10, 40),
            Prize(7, 7));
        Random.seed = 99;
        float expected1 = Random.value;
        float expected2 = Random.value;
        Random.seed = 99;
        int amount, again;
        for (int k = 0; k < 10; k++)
        {
            RewardSlot middle = p.Rolling(2.05f + k * 0.1f, true, out again);
            for (int j = 0; j < 8; j++)
            {
                RewardSlot c = p.Rolling(2.01f + k * 0.1f + j * 0.01f, true, out amount);
                Assert.IsTrue(ReferenceEquals(middle, c), "same candidate within tenth " + k);
                Assert.AreEqual(again, amount, "same amount within tenth " + k);
                Assert.IsTrue(amount >= c.MinimumCount && amount <= c.MaximumCount);
            }
        }
        Assert.AreEqual(expected1, Random.value, "the shared sequence is untouched");
        Assert.AreEqual(expected2, Random.value);

        RewardRoulettePanel fixedAmount = Panel(3, Prize(7, 7));
        fixedAmount.Rolling(2.55f, false, out amount);
        Assert.AreEqual(7, amount, "min = max shows that amount");
    }

    [Test]
    public void TheDialogShiftsTheCandidateByTheSeedUnsigned()
    {
        RewardSlot[] three = { Prize(1, 1), Prize(2, 2), Prize(3, 3) };
        int amount;
        RewardRoulettePanel p = Panel(-1, three);
        // t = 4: main screen 4 mod 3 = 1; dialog (4 - 1) as unsigned mod 3 = 0.
        Assert.IsTrue(ReferenceEquals(three[1], p.Rolling(2.45f, false, out amount)));
        Assert.IsTrue(ReferenceEquals(three[0], p.Rolling(2.45f, true, out amount)));
        RewardRoulettePanel wrap = Panel(int.MaxValue, three);
        // t = 1: int.MaxValue + 1 wraps to 2^31, which is 2 mod 3 unsigned.
        Assert.IsTrue(ReferenceEquals(three[2], wrap.Rolling(2.15f, true, out amount)));
        Assert.IsNull(Panel(0).Rolling(2.5f, true, out amount), "no candidates");
        // The army battle's extra panels: (t * t + t * seed) in 32 bits, taken unsigned.
        Assert.AreEqual(3, Panel(5, three).CandidateIndex(3, RewardRoulettePanel.ExtraPanel, 7));
        Assert.AreEqual(1, Panel(0, three).CandidateIndex(50000, RewardRoulettePanel.ExtraPanel, 7), "2500000000 mod 7");
        Assert.IsTrue(ReferenceEquals(three[1], Panel(0, three).Rolling(2f + 5000.05f, RewardRoulettePanel.ExtraPanel, out amount)),
            "t = 50000 wraps past 2^31 and still picks a candidate");
        Assert.AreEqual(0f, p.Alpha(1f));
        Near(0.5f, p.Alpha(3.5f), 1e-5f);
        Assert.AreEqual(1f, p.Alpha(9f));
    }

    [Test]
    public void TheCompletionForgetsTheDialogAndRunsTheCallback()
    {
        RewardRoulettePanel p = Panel(0);
        int done = 0;
        p.onDone = () => done++;
        p.dialog = new ResultDialog();
        Assert.IsTrue(p.IsDialogOpen);
        p.dialog.closed = true;
        Assert.IsFalse(p.IsDialogOpen);
        p.OnDialogDone();
        Assert.IsNull(p.dialog);
        Assert.AreEqual(1, done);
        p.onDone = null;
        p.OnDialogDone();
        Assert.AreEqual(1, done);
    }
}
