using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the joints: a constraint between this object's rigidbody and another.</summary>
    public partial class Joint : Component
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public Joint()
        {
        }

        /// <summary>The joint's axis in the object's local space.</summary>
        public Vector3 axis
        {
            get { Vector3 value; INTERNAL_get_axis(out value); return value; }
            set { INTERNAL_set_axis(ref value); }
        }

        /// <summary>The joint's anchor in the object's local space.</summary>
        public Vector3 anchor
        {
            get { Vector3 value; INTERNAL_get_anchor(out value); return value; }
            set { INTERNAL_set_anchor(ref value); }
        }
    }
}
