using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class MeshCollider : Collider
    {
        public Mesh mesh { get { return sharedMesh; } set { sharedMesh = value; } }
    }
}
