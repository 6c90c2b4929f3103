namespace VornaEngine
{
    /// <summary>How a rigidbody is drawn between physics steps.</summary>
    public enum RigidbodyInterpolation
    {
        /// <summary>At its last step.</summary>
        None = 0,
        /// <summary>Between its last two steps.</summary>
        Interpolate = 1,
        /// <summary>Ahead of its last step, by its velocity.</summary>
        Extrapolate = 2,
    }
}
