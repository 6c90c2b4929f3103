using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class SkinnedMeshRenderer : Renderer
    {
        // Normals are always skinned on this platform.
        public bool skinsNormals
        {
            get { return true; }
            set { }
        }

        public Bounds localBounds
        {
            get { Bounds value; INTERNAL_get_localBounds(out value); return value; }
            set { INTERNAL_set_localBounds(ref value); }
        }
    }
}
