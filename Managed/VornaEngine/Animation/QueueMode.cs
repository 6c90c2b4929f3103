namespace VornaEngine
{
    public enum QueueMode
    {
        CompleteOthers = 0,
        PlayNow = 2
    }
}
