namespace VornaEngine
{
    /// <summary>How lines of text line up.</summary>
    public enum TextAlignment
    {
        /// <summary>On the left.</summary>
        Left = 0,
        /// <summary>In the centre.</summary>
        Center = 1,
        /// <summary>On the right.</summary>
        Right = 2
    }
}
