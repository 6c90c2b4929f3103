namespace VornaEngine
{
    /// <summary>How many bones move a vertex.</summary>
    public enum SkinQuality
    {
        // Auto takes the quality setting's bones per vertex.
        /// <summary>As many as the quality setting says.</summary>
        Auto = 0,
        /// <summary>One bone.</summary>
        Bone1 = 1,
        /// <summary>Two bones.</summary>
        Bone2 = 2,
        /// <summary>Four bones.</summary>
        Bone4 = 4,
    }
}
