namespace VornaEngine
{
    /// <summary>The window a spectrum applies to its samples.</summary>
    public enum FFTWindow
    {
        /// <summary>No window: w[n] = 1.</summary>
        Rectangular = 0,
        /// <summary>A triangle window.</summary>
        Triangle = 1,
        /// <summary>A Hamming window.</summary>
        Hamming = 2,
        /// <summary>A Hanning window.</summary>
        Hanning = 3,
        /// <summary>A Blackman window.</summary>
        Blackman = 4,
        /// <summary>A Blackman-Harris window.</summary>
        BlackmanHarris = 5,
    }
}
