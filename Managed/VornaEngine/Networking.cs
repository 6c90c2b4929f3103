namespace VornaEngine
{
    public sealed class BitStream
    {
    }

    public struct NetworkPlayer
    {
    }

    public struct NetworkMessageInfo
    {
    }
}
