namespace VornaEngine
{
    /// <summary>When a queued animation starts.</summary>
    public enum QueueMode
    {
        /// <summary>After every other animation has finished.</summary>
        CompleteOthers = 0,
        /// <summary>At once.</summary>
        PlayNow = 2
    }
}
