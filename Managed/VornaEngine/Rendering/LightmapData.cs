using System.Runtime.InteropServices;

namespace VornaEngine
{
    // Exchanged with the engine's lightmap records field by field, in this order.
    [StructLayout(LayoutKind.Sequential)]
    public sealed class LightmapData
    {
        internal Texture2D m_Lightmap;
        internal Texture2D m_IndirectLightmap;

        public Texture2D lightmap
        {
            get { return m_Lightmap; }
            set { m_Lightmap = value; }
        }

        public Texture2D primaryLightmap
        {
            get { return m_Lightmap; }
            set { m_Lightmap = value; }
        }

        public Texture2D indirectLightmap
        {
            get { return m_IndirectLightmap; }
            set { m_IndirectLightmap = value; }
        }
    }
}
