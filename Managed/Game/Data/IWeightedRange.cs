// A possible reward as the random picks see it: its amount range and its weight.
public interface IWeightedRange
{
    int MinimumCount { get; }
    int MaximumCount { get; }
    int PickWeight { get; }
}
