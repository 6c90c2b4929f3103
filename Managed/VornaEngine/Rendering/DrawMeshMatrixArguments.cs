using System.Runtime.InteropServices;

namespace VornaEngine
{
    [StructLayout(LayoutKind.Sequential)]
    internal struct DrawMeshMatrixArguments
    {
        public MaterialPropertyBlock properties;
        public Material material;
        public Mesh mesh;
        public Camera camera;
        public int layer;
        public int submeshIndex;
        public Matrix4x4 matrix;
    }
}
