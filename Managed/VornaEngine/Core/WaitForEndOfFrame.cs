namespace VornaEngine
{
    public sealed class WaitForEndOfFrame
    {
    }
}
