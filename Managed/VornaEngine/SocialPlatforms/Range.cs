namespace VornaEngine.SocialPlatforms
{
    /// <summary>A run of ranks on a leaderboard.</summary>
    public struct Range
    {
        /// <summary>The first rank, from 1.</summary>
        public int from;
        /// <summary>How many ranks.</summary>
        public int count;

        /// <summary>The ranks from fromValue, valueCount of them.</summary>
        /// <param name="fromValue">the first rank</param>
        /// <param name="valueCount">how many</param>
        public Range(int fromValue, int valueCount)
        {
            from = fromValue;
            count = valueCount;
        }
    }
}
