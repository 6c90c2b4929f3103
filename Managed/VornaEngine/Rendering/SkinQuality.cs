namespace VornaEngine
{
    public enum SkinQuality
    {
        // Auto takes the quality setting's bones per vertex.
        Auto = 0,
        Bone1 = 1,
        Bone2 = 2,
        Bone4 = 4,
    }
}
