namespace VornaEngine
{
    public struct Resolution
    {
    }

    public struct Particle
    {
    }

    public partial struct LayerMask
    {
    }

    public struct Keyframe
    {
    }

    public struct BoneWeight
    {
    }
}
