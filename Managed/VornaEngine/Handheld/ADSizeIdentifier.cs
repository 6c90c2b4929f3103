namespace VornaEngine
{
    public enum ADSizeIdentifier
    {
        Portrait = 1,
        Landscape = 2,
    }
}
