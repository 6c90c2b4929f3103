namespace VornaEngine
{
    /// <summary>How a network view sends its state.</summary>
    public enum NetworkStateSynchronization
    {
        /// <summary>Not at all.</summary>
        Off = 0,
        /// <summary>Reliably, only what changed.</summary>
        ReliableDeltaCompressed = 1,
        /// <summary>Unreliably, all of it each time.</summary>
        Unreliable = 2,
    }
}
