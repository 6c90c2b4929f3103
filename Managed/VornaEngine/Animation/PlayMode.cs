namespace VornaEngine
{
    public enum PlayMode
    {
        StopSameLayer = 0,
        StopAll = 4
    }
}
