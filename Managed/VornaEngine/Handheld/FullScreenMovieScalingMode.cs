namespace VornaEngine
{
    /// <summary>How a full-screen movie fills the screen.</summary>
    public enum FullScreenMovieScalingMode
    {
        /// <summary>Not scaled.</summary>
        None = 0,
        /// <summary>Scaled to fit, keeping its aspect.</summary>
        AspectFit = 1,
        /// <summary>Scaled to fill, keeping its aspect and cropping.</summary>
        AspectFill = 2,
        /// <summary>Stretched to the screen.</summary>
        Fill = 3,
    }
}
