using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One mesh of a combine: the engine takes the array's stride from the runtime.
    /// <summary>One mesh of a combine, with its placement.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct CombineInstance
    {
        Mesh m_Mesh;
        int m_SubMeshIndex;
        Matrix4x4 m_Transform;

        /// <summary>The mesh.</summary>
        public Mesh mesh { get { return m_Mesh; } set { m_Mesh = value; } }
        /// <summary>The sub-mesh taken.</summary>
        public int subMeshIndex { get { return m_SubMeshIndex; } set { m_SubMeshIndex = value; } }
        /// <summary>The matrix that places it.</summary>
        public Matrix4x4 transform { get { return m_Transform; } set { m_Transform = value; } }
    }
}
