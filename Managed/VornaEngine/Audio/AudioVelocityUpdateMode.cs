namespace VornaEngine
{
    /// <summary>When a source's or listener's velocity is updated for the Doppler effect.</summary>
    public enum AudioVelocityUpdateMode
    {
        /// <summary>By its rigidbody's step if it has one, else each frame.</summary>
        Auto = 0,
        /// <summary>At each physics step.</summary>
        Fixed = 1,
        /// <summary>At each frame.</summary>
        Dynamic = 2,
    }
}
