using System.Runtime.InteropServices;

namespace VornaEngine
{
    [StructLayout(LayoutKind.Sequential)]
    internal struct DrawMeshPoseArguments
    {
        public MaterialPropertyBlock properties;
        public Material material;
        public Mesh mesh;
        public Camera camera;
        public int layer;
        public int submeshIndex;
        public Quaternion rotation;
        public Vector3 position;
    }
}
