namespace VornaEngine
{
    // A display mode; the engine fills a fourth word that no property shows.
    public struct Resolution
    {
        int m_Width;
        int m_Height;
        int m_RefreshRate;
        int m_Reserved;

        public int width { get { return m_Width; } set { m_Width = value; } }
        public int height { get { return m_Height; } set { m_Height = value; } }
        public int refreshRate { get { return m_RefreshRate; } set { m_RefreshRate = value; } }
    }
}
