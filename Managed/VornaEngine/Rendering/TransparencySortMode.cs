namespace VornaEngine
{
    public enum TransparencySortMode
    {
        // 0: by view depth for orthographic cameras, else by distance.
        Default = 0,
        Perspective = 1,
        Orthographic = 2,
    }
}
