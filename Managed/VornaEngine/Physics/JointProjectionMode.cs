namespace VornaEngine
{
    public enum JointProjectionMode
    {
        None = 0,
        PositionOnly = 1,
        PositionAndRotation = 2,
    }
}
