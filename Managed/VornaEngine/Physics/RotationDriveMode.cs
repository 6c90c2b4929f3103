namespace VornaEngine
{
    public enum RotationDriveMode
    {
        XYAndZ = 0,
        Slerp = 1,
    }
}
