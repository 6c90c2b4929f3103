using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One sub-mesh of a static batch's combined mesh; arrays of it cross to the engine.
    [StructLayout(LayoutKind.Sequential)]
    internal struct BatchSubMeshInstance
    {
        public Mesh mesh;
        public int vertexOffset;
        public GameObject gameObject;
        public int subMeshIndex;
        public bool mirrored;
    }
}
