namespace VornaEngine
{
    /// <summary>How a joint pulls its bodies back when they stray too far.</summary>
    public enum JointProjectionMode
    {
        /// <summary>Not at all.</summary>
        None = 0,
        /// <summary>By position only.</summary>
        PositionOnly = 1,
        /// <summary>By position and rotation.</summary>
        PositionAndRotation = 2,
    }
}
