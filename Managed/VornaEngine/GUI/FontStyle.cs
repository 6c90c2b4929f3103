namespace VornaEngine
{
    /// <summary>The styles of a font.</summary>
    public enum FontStyle
    {
        /// <summary>Plain.</summary>
        Normal = 0,
        /// <summary>Bold.</summary>
        Bold = 1,
        /// <summary>Italic.</summary>
        Italic = 2,
        /// <summary>Bold and italic.</summary>
        BoldAndItalic = 3
    }
}
