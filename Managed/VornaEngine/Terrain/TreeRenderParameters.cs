using System.Runtime.InteropServices;

namespace VornaEngine
{
    [StructLayout(LayoutKind.Sequential)]
    struct TreeRenderParameters
    {
        public Camera camera;
        public Light[] lights;
        public float billboardStart;
        public float viewDistance;
        public float fadeLength;
        public int maxFullDetailTrees;
        public int layer;
    }
}
