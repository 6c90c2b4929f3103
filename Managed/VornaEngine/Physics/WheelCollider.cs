using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A collider for a vehicle's wheel: suspension, tyre friction and motor.</summary>
    public partial class WheelCollider : Collider
    {
        /// <summary>The wheel's centre in the object's local space.</summary>
        public Vector3 center
        {
            get { Vector3 value; INTERNAL_get_center(out value); return value; }
            set { INTERNAL_set_center(ref value); }
        }

        /// <summary>The suspension's spring.</summary>
        public JointSpring suspensionSpring
        {
            get { JointSpring value; INTERNAL_get_suspensionSpring(out value); return value; }
            set { INTERNAL_set_suspensionSpring(ref value); }
        }

        /// <summary>The tyre's friction along the wheel's direction.</summary>
        public WheelFrictionCurve forwardFriction
        {
            get { WheelFrictionCurve value; INTERNAL_get_forwardFriction(out value); return value; }
            set { INTERNAL_set_forwardFriction(ref value); }
        }

        /// <summary>The tyre's friction sideways.</summary>
        public WheelFrictionCurve sidewaysFriction
        {
            get { WheelFrictionCurve value; INTERNAL_get_sidewaysFriction(out value); return value; }
            set { INTERNAL_set_sidewaysFriction(ref value); }
        }
    }
}
