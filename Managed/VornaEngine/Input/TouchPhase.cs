namespace VornaEngine
{
    /// <summary>The phases of a touch.</summary>
    public enum TouchPhase
    {
        /// <summary>The finger touched the screen.</summary>
        Began = 0,
        /// <summary>The finger moved.</summary>
        Moved = 1,
        /// <summary>The finger is still.</summary>
        Stationary = 2,
        /// <summary>The finger left the screen.</summary>
        Ended = 3,
        /// <summary>The system cancelled the touch.</summary>
        Canceled = 4,
    }
}
