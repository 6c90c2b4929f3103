namespace VornaEngine
{
    /// <summary>How far a path reaches.</summary>
    public enum NavMeshPathStatus
    {
        /// <summary>The path reaches its target.</summary>
        PathComplete = 0,
        /// <summary>The path ends short of its target.</summary>
        PathPartial = 1,
        /// <summary>No path was found.</summary>
        PathInvalid = 2,
    }
}
