using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A collider of a mesh's shape.</summary>
    public partial class MeshCollider : Collider
    {
        /// <summary>The same as sharedMesh.</summary>
        public Mesh mesh { get { return sharedMesh; } set { sharedMesh = value; } }
    }
}
