namespace VornaEngine
{
    /// <summary>The priority of background loading threads.</summary>
    public enum ThreadPriority
    {
        /// <summary>Low.</summary>
        Low = 0,
        /// <summary>Below normal.</summary>
        BelowNormal = 1,
        /// <summary>Normal.</summary>
        Normal = 2,
        /// <summary>High.</summary>
        High = 4,
    }
}
