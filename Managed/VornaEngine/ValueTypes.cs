namespace VornaEngine
{
    public struct Resolution
    {
    }

    public struct Particle
    {
    }

    public struct Keyframe
    {
    }

    public struct BoneWeight
    {
    }
}
