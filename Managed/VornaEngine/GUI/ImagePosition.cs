namespace VornaEngine
{
    /// <summary>Where a control's image stands beside its text.</summary>
    public enum ImagePosition
    {
        /// <summary>Left of the text.</summary>
        ImageLeft = 0,
        /// <summary>Above the text.</summary>
        ImageAbove = 1,
        /// <summary>The image only.</summary>
        ImageOnly = 2,
        /// <summary>The text only.</summary>
        TextOnly = 3
    }
}
