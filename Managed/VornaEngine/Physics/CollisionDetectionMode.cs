namespace VornaEngine
{
    /// <summary>How a rigidbody finds its collisions.</summary>
    public enum CollisionDetectionMode
    {
        /// <summary>At each step only; fast objects may pass through thin ones.</summary>
        Discrete = 0,
        /// <summary>Sweeping against static colliders.</summary>
        Continuous = 1,
        /// <summary>Sweeping against static colliders and other continuous bodies.</summary>
        ContinuousDynamic = 2,
    }
}
