namespace VornaEngine
{
    /// <summary>How a terrain detail is drawn.</summary>
    public enum DetailRenderMode
    {
        /// <summary>As a camera-facing grass billboard.</summary>
        Billboard = 0,
        /// <summary>As a lit mesh.</summary>
        VertexLit = 1,
        /// <summary>As a mesh that waves in the wind.</summary>
        WavingMesh = 2,
    }
}
