// Where a loader's asset comes from.
public enum ResourceLoadMode
{
    Resource = 0,
    PackedBundle = 1,
}
