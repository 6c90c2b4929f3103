using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Switches its renderers by how large the object is on the screen.</summary>
    public sealed partial class LODGroup : Component
    {
        /// <summary>The point, in local space, distances are measured from.</summary>
        public Vector3 localReferencePoint
        {
            get { Vector3 value; INTERNAL_get_localReferencePoint(out value); return value; }
            set { INTERNAL_set_localReferencePoint(ref value); }
        }
    }
}
