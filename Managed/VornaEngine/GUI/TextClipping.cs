namespace VornaEngine
{
    /// <summary>What happens to text beyond its rectangle.</summary>
    public enum TextClipping
    {
        /// <summary>It is drawn beyond it.</summary>
        Overflow = 0,
        /// <summary>It is cut off.</summary>
        Clip = 1
    }
}
