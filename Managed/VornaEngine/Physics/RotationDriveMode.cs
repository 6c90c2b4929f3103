namespace VornaEngine
{
    /// <summary>How a configurable joint drives its rotation.</summary>
    public enum RotationDriveMode
    {
        /// <summary>By the drive about x and the drive about y and z.</summary>
        XYAndZ = 0,
        /// <summary>By one drive that turns the shortest way.</summary>
        Slerp = 1,
    }
}
