using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a mesh bent by bones.</summary>
    public partial class SkinnedMeshRenderer : Renderer
    {
        // Normals are always skinned on this platform.
        /// <summary>Whether normals are skinned; always true here and writes are ignored.</summary>
        public bool skinsNormals
        {
            get { return true; }
            set { }
        }
    }
}
