namespace VornaEngine
{
    public struct Resolution
    {
    }

    public struct Keyframe
    {
    }
}
