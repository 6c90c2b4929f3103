namespace VornaEngine
{
    /// <summary>How a force given to a rigidbody is applied.</summary>
    public enum ForceMode
    {
        /// <summary>A force over the step, scaled by mass.</summary>
        Force = 0,
        /// <summary>An acceleration over the step, regardless of mass.</summary>
        Acceleration = 5,
        /// <summary>An instant push, scaled by mass.</summary>
        Impulse = 1,
        /// <summary>An instant change of velocity, regardless of mass.</summary>
        VelocityChange = 2,
    }
}
