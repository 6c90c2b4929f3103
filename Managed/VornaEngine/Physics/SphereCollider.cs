using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A sphere-shaped collider.</summary>
    public partial class SphereCollider : Collider
    {
        /// <summary>The sphere's centre in the object's local space.</summary>
        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }
    }
}
