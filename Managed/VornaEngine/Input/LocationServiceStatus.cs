namespace VornaEngine
{
    /// <summary>The state of the location service.</summary>
    public enum LocationServiceStatus
    {
        /// <summary>Stopped.</summary>
        Stopped = 0,
        /// <summary>Starting.</summary>
        Initializing = 1,
        /// <summary>Running.</summary>
        Running = 2,
        /// <summary>Failed to start.</summary>
        Failed = 3,
    }
}
