using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One kind of detail (grass or small mesh) a terrain scatters.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed class DetailPrototype
    {
        internal GameObject m_Prototype = null;
        internal Texture2D m_PrototypeTexture = null;
        internal Color m_HealthyColor = new Color(67 / 255f, 249 / 255f, 42 / 255f, 1);
        internal Color m_DryColor = new Color(205 / 255f, 188 / 255f, 26 / 255f, 1);
        internal float m_MinWidth = 1.0f;
        internal float m_MaxWidth = 2.0f;
        internal float m_MinHeight = 1.0f;
        internal float m_MaxHeight = 2.0f;
        internal float m_NoiseSpread = 0.1f;
        internal float m_BendFactor = 0.1f;
        internal int m_RenderMode = 2;
        internal int m_UsePrototypeMesh = 0;

        /// <summary>The mesh object drawn, when usePrototypeMesh is set.</summary>
        public GameObject prototype { get { return m_Prototype; } set { m_Prototype = value; } }
        /// <summary>The texture drawn as grass, when usePrototypeMesh is not set.</summary>
        public Texture2D prototypeTexture { get { return m_PrototypeTexture; } set { m_PrototypeTexture = value; } }
        /// <summary>The smallest width of an instance.</summary>
        public float minWidth { get { return m_MinWidth; } set { m_MinWidth = value; } }
        /// <summary>The largest width of an instance.</summary>
        public float maxWidth { get { return m_MaxWidth; } set { m_MaxWidth = value; } }
        /// <summary>The smallest height of an instance.</summary>
        public float minHeight { get { return m_MinHeight; } set { m_MinHeight = value; } }
        /// <summary>The largest height of an instance.</summary>
        public float maxHeight { get { return m_MaxHeight; } set { m_MaxHeight = value; } }
        /// <summary>The spread of the noise that varies size and colour.</summary>
        public float noiseSpread { get { return m_NoiseSpread; } set { m_NoiseSpread = value; } }
        /// <summary>How far the wind bends the detail.</summary>
        public float bendFactor { get { return m_BendFactor; } set { m_BendFactor = value; } }
        /// <summary>The colour of healthy instances.</summary>
        public Color healthyColor { get { return m_HealthyColor; } set { m_HealthyColor = value; } }
        /// <summary>The colour of dry instances.</summary>
        public Color dryColor { get { return m_DryColor; } set { m_DryColor = value; } }
        /// <summary>How the detail is drawn.</summary>
        public DetailRenderMode renderMode { get { return (DetailRenderMode)m_RenderMode; } set { m_RenderMode = (int)value; } }
        /// <summary>Whether the prototype object's mesh is drawn instead of the texture.</summary>
        public bool usePrototypeMesh { get { return m_UsePrototypeMesh != 0; } set { m_UsePrototypeMesh = value ? 1 : 0; } }
    }
}
