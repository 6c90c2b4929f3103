namespace VornaEngine
{
    /// <summary>How a configurable joint lets one freedom move.</summary>
    public enum ConfigurableJointMotion
    {
        /// <summary>Not at all.</summary>
        Locked = 0,
        /// <summary>Within its limit.</summary>
        Limited = 1,
        /// <summary>Freely.</summary>
        Free = 2,
    }
}
