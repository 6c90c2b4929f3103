namespace VornaEngine
{
    /// <summary>How much the network logs.</summary>
    public enum NetworkLogLevel
    {
        /// <summary>Errors only.</summary>
        Off = 0,
        /// <summary>Errors and informational messages.</summary>
        Informational = 1,
        /// <summary>Everything.</summary>
        Full = 3,
    }
}
