namespace VornaEngine
{
    /// <summary>
    /// The name scripts know the message options by; the send calls take MessageOptions, whose
    /// members have the same values.
    /// </summary>
    public enum SendMessageOptions
    {
        /// <summary>Logs an error when no script receives the message.</summary>
        RequireReceiver = 0,
        /// <summary>Says nothing when no script receives the message.</summary>
        DontRequireReceiver = 1,
    }
}
