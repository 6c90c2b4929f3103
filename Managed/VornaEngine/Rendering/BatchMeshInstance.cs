using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One source mesh of a static batch; arrays of it cross to the engine.
    [StructLayout(LayoutKind.Sequential)]
    internal struct BatchMeshInstance
    {
        public Mesh mesh;
        public Renderer renderer;
        public Matrix4x4 transform;
        public Vector4 lightmapTilingOffset;
    }
}
