using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One texture layer painted over a terrain.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed class SplatPrototype
    {
        internal Texture2D m_Texture;
        internal Vector2 m_TileSize = new Vector2(15, 15);
        internal Vector2 m_TileOffset = new Vector2(0, 0);

        /// <summary>The layer's texture.</summary>
        public Texture2D texture { get { return m_Texture; } set { m_Texture = value; } }
        /// <summary>The size in world units one repetition of the texture covers.</summary>
        public Vector2 tileSize { get { return m_TileSize; } set { m_TileSize = value; } }
        /// <summary>The offset of the texture's tiling.</summary>
        public Vector2 tileOffset { get { return m_TileOffset; } set { m_TileOffset = value; } }
    }
}
