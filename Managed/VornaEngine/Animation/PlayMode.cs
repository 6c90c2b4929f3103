namespace VornaEngine
{
    /// <summary>Which animations Play stops.</summary>
    public enum PlayMode
    {
        /// <summary>Stops the animations of the same layer.</summary>
        StopSameLayer = 0,
        /// <summary>Stops every animation.</summary>
        StopAll = 4
    }
}
