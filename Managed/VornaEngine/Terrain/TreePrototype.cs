using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One kind of tree a terrain places.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public sealed class TreePrototype
    {
        internal GameObject m_Prefab;
        internal float m_BendFactor;

        /// <summary>The tree's object.</summary>
        public GameObject prefab { get { return m_Prefab; } set { m_Prefab = value; } }
        /// <summary>How far the wind bends the tree.</summary>
        public float bendFactor { get { return m_BendFactor; } set { m_BendFactor = value; } }
    }
}
