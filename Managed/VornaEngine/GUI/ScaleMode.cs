namespace VornaEngine
{
    /// <summary>How an image fills a rectangle.</summary>
    public enum ScaleMode
    {
        /// <summary>Stretched to the rectangle.</summary>
        StretchToFill = 0,
        /// <summary>Scaled, keeping its aspect, to cover the rectangle, cropped.</summary>
        ScaleAndCrop = 1,
        /// <summary>Scaled, keeping its aspect, to fit inside the rectangle.</summary>
        ScaleToFit = 2
    }
}
