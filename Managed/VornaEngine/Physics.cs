namespace VornaEngine
{
    public sealed class Collision
    {
    }
}
