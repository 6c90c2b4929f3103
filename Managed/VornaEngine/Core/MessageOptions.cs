namespace VornaEngine
{
    /// <summary>Whether a message needs a script that receives it.</summary>
    public enum MessageOptions
    {
        // The engine ignores the value: a message no script receives is dropped either way.
        /// <summary>Logs an error when no script receives the message.</summary>
        RequireReceiver = 0,
        /// <summary>Says nothing when no script receives the message; the engine drops such a message either way.</summary>
        DontRequireReceiver = 1,
    }
}
