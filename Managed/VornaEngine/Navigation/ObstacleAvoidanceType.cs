namespace VornaEngine
{
    /// <summary>How carefully an agent avoids obstacles.</summary>
    public enum ObstacleAvoidanceType
    {
        /// <summary>No avoidance.</summary>
        NoObstacleAvoidance = 0,
        /// <summary>Low quality avoidance.</summary>
        LowQualityObstacleAvoidance = 1,
        /// <summary>Medium quality avoidance.</summary>
        MedQualityObstacleAvoidance = 2,
        /// <summary>Good quality avoidance.</summary>
        GoodQualityObstacleAvoidance = 3,
        /// <summary>High quality avoidance.</summary>
        HighQualityObstacleAvoidance = 4,
    }
}
