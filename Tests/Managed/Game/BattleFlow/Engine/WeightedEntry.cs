// A reward range and weight for the random picks.
public class WeightedEntry : IWeightedRange
{
    public int Min, Max, Weight;

    public WeightedEntry(int weight, int min = 0, int max = 0)
    {
        Weight = weight;
        Min = min;
        Max = max;
    }

    public int MinimumCount { get { return Min; } }
    public int MaximumCount { get { return Max; } }
    public int PickWeight { get { return Weight; } }
}
