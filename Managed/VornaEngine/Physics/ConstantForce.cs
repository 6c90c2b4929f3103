using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Applies a constant force and torque to its object's rigidbody each step.</summary>
    public partial class ConstantForce : Behaviour
    {
        /// <summary>The force in world space.</summary>
        public Vector3 force
        {
            get { Vector3 value; INTERNAL_get_force(out value); return value; }
            set { INTERNAL_set_force(ref value); }
        }

        /// <summary>The force in the object's local space.</summary>
        public Vector3 relativeForce
        {
            get { Vector3 value; INTERNAL_get_relativeForce(out value); return value; }
            set { INTERNAL_set_relativeForce(ref value); }
        }

        /// <summary>The torque in world space.</summary>
        public Vector3 torque
        {
            get { Vector3 value; INTERNAL_get_torque(out value); return value; }
            set { INTERNAL_set_torque(ref value); }
        }

        /// <summary>The torque in the object's local space.</summary>
        public Vector3 relativeTorque
        {
            get { Vector3 value; INTERNAL_get_relativeTorque(out value); return value; }
            set { INTERNAL_set_relativeTorque(ref value); }
        }
    }
}
