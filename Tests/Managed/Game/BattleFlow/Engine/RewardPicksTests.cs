using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class RewardPicksTests
{
    static WeightedEntry[] Weights(params int[] w)
    {
        return System.Array.ConvertAll(w, x => new WeightedEntry(x));
    }

    [Test]
    public void AWeightedPickWalksFromTheLastEntry()
    {
        WeightedEntry[] onlyThird = Weights(0, 0, 5);
        for (int seed = 0; seed < 20; seed++)
        {
            Random.seed = seed;
            Assert.IsTrue(ReferenceEquals(onlyThird[2], RewardPicks.PickWeighted(onlyThird)));
        }
        Assert.IsNull(RewardPicks.PickWeighted(Weights(0, 0, 0)));
        Assert.IsNull(RewardPicks.PickWeighted(new WeightedEntry[0]));
        Assert.IsNull(RewardPicks.PickWeighted<WeightedEntry>(null));
        WeightedEntry[] pair = Weights(3, 1);
        Random.seed = 3;
        Assert.IsTrue(ReferenceEquals(pair[1], RewardPicks.PickWeighted(pair)), "seed 3 draws 0");
        Random.seed = 1;
        Assert.IsTrue(ReferenceEquals(pair[0], RewardPicks.PickWeighted(pair)), "seed 1 draws above 0");
    }

    [Test]
    public void RoundedAmountsComeInStepsOfTheRange()
    {
        WeightedEntry wide = new WeightedEntry(1, 100, 1000);
        Random.seed = 1;
        Assert.AreEqual(850, RewardPicks.RandomRoundedAmount(wide));
        Random.seed = 6;
        Assert.AreEqual(750, RewardPicks.RandomRoundedAmount(wide));
        WeightedEntry even = new WeightedEntry(1, 10, 40);
        HashSet<int> seen = new HashSet<int>();
        for (int i = 0; i < 500; i++)
        {
            int a = RewardPicks.RandomRoundedAmount(even);
            Assert.IsTrue(a % 2 == 0 && a >= 10 && a <= 40, "even in range: " + a);
            seen.Add(a);
        }
        Assert.IsTrue(seen.Contains(10) && seen.Contains(40), "both ends are reached");
        WeightedEntry small = new WeightedEntry(1, 5, 20);
        seen.Clear();
        for (int i = 0; i < 500; i++)
            seen.Add(RewardPicks.RandomRoundedAmount(small));
        Assert.AreEqual(16, seen.Count, "every integer from 5 to 20");
        Assert.AreEqual(7, RewardPicks.RandomRoundedAmount(new WeightedEntry(1, 7, 7)));
        Assert.AreEqual(9, RewardPicks.RandomRoundedAmount(new WeightedEntry(1, 9, 3)));
    }

    [Test]
    public void TheStepIsOneTwoOrFiveTimesAPowerOfTen()
    {
        // (s, step): a fifteenth of the range against the rounded step.
        int[][] cases = { new[] { 2, 2 }, new[] { 60, 50 }, new[] { 14, 10 }, new[] { 16, 20 }, new[] { 34, 20 }, new[] { 36, 50 }, new[] { 1200, 1000 }, new[] { 3000, 2000 }, new[] { 4000, 5000 } };
        foreach (int[] c in cases)
            Assert.AreEqual(c[1], RewardPicks.AmountStep(c[0]), "s " + c[0]);
    }
}
