namespace VornaEngine
{
    public enum TextClipping
    {
        Overflow = 0,
        Clip = 1
    }
}
