using System.Runtime.InteropServices;

namespace VornaEngine
{
    // Exchanged with the engine's lightmap records field by field, in this order.
    /// <summary>The textures of one lightmap; exchanged with the engine's records field by field, in this order.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed class LightmapData
    {
        internal Texture2D m_Lightmap;
        internal Texture2D m_IndirectLightmap;

        /// <summary>The same as primaryLightmap.</summary>
        public Texture2D lightmap
        {
            get { return m_Lightmap; }
            set { m_Lightmap = value; }
        }

        /// <summary>The far lightmap, or the only one.</summary>
        public Texture2D primaryLightmap
        {
            get { return m_Lightmap; }
            set { m_Lightmap = value; }
        }

        /// <summary>The near lightmap of indirect light.</summary>
        public Texture2D indirectLightmap
        {
            get { return m_IndirectLightmap; }
            set { m_IndirectLightmap = value; }
        }
    }
}
