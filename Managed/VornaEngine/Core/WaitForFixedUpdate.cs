namespace VornaEngine
{
    public sealed class WaitForFixedUpdate
    {
    }
}
