using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A box-shaped collider.</summary>
    public partial class BoxCollider : Collider
    {
        /// <summary>The box's centre in the object's local space.</summary>
        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }

        /// <summary>The box's size in the object's local space.</summary>
        public Vector3 size
        {
            get { Vector3 value; INTERNAL_get_size(out value); return value; }
            set { INTERNAL_set_size(ref value); }
        }

        /// <summary>Half the box's size.</summary>
        public Vector3 extents
        {
            get { return size * 0.5f; }
            set { size = value * 2.0f; }
        }
    }
}
