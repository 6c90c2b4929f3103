using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A collider that is one ray cast down from its centre.</summary>
    public partial class RaycastCollider : Collider
    {
        /// <summary>A collider; add one with AddComponent.</summary>
        public RaycastCollider()
        {
        }

        /// <summary>The ray's start in the object's local space.</summary>
        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }
    }
}
