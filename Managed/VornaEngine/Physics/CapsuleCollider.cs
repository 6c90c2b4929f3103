using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A capsule-shaped collider: a cylinder with half spheres at its ends.</summary>
    public partial class CapsuleCollider : Collider
    {
        /// <summary>The capsule's centre in the object's local space.</summary>
        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }
    }
}
