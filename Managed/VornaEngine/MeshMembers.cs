using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One mesh of a combine: the engine takes the array's stride from the runtime.
    [StructLayout(LayoutKind.Sequential)]
    public struct CombineInstance
    {
        Mesh m_Mesh;
        int m_SubMeshIndex;
        Matrix4x4 m_Transform;

        public Mesh mesh { get { return m_Mesh; } set { m_Mesh = value; } }
        public int subMeshIndex { get { return m_SubMeshIndex; } set { m_SubMeshIndex = value; } }
        public Matrix4x4 transform { get { return m_Transform; } set { m_Transform = value; } }
    }

    public sealed partial class Mesh
    {
        public void Clear()
        {
            Clear(true);
        }

        public Vector2[] uvSecondary
        {
            get { return uv2; }
            set { uv2 = value; }
        }

        public void CombineMeshes(CombineInstance[] combine)
        {
            CombineMeshes(combine, true, true);
        }

        public void CombineMeshes(CombineInstance[] combine, bool mergeSubMeshes)
        {
            CombineMeshes(combine, mergeSubMeshes, true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CombineMeshes(CombineInstance[] combine, bool mergeSubMeshes, bool useMatrices);
    }

    public partial class SkinnedMeshRenderer : Renderer
    {
        // Normals are always skinned on this platform.
        public bool skinsNormals
        {
            get { return true; }
            set { }
        }
    }
}
