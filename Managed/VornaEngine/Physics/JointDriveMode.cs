namespace VornaEngine
{
    /// <summary>What a joint drive pulls towards.</summary>
    public enum JointDriveMode
    {
        /// <summary>Nothing.</summary>
        None = 0,
        /// <summary>The target position.</summary>
        Position = 1,
        /// <summary>The target velocity.</summary>
        Velocity = 2,
        /// <summary>Both.</summary>
        PositionAndVelocity = 3,
    }
}
