namespace VornaEngine
{
    /// <summary>A display mode; the engine fills a fourth word that no property shows.</summary>
    public struct Resolution
    {
        int m_Width;
        int m_Height;
        int m_RefreshRate;
        int m_Reserved;

        /// <summary>The width in pixels.</summary>
        public int width { get { return m_Width; } set { m_Width = value; } }
        /// <summary>The height in pixels.</summary>
        public int height { get { return m_Height; } set { m_Height = value; } }
        /// <summary>The refresh rate in hertz.</summary>
        public int refreshRate { get { return m_RefreshRate; } set { m_RefreshRate = value; } }
    }
}
