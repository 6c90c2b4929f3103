namespace VornaEngine
{
    /// <summary>How an animation state combines with those under it.</summary>
    public enum AnimationBlendMode
    {
        /// <summary>Blends with the other states by weight.</summary>
        Blend = 0,
        /// <summary>Adds onto the other states.</summary>
        Additive = 1
    }
}
