using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A joint that turns about one axis, as a door's hinge.</summary>
    public partial class HingeJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public HingeJoint()
        {
        }

        /// <summary>The motor that turns the joint.</summary>
        public JointMotor motor
        {
            get { JointMotor value; INTERNAL_get_motor(out value); return value; }
            set { INTERNAL_set_motor(ref value); }
        }

        /// <summary>The limits of the joint's angle.</summary>
        public JointLimits limits
        {
            get { JointLimits value; INTERNAL_get_limits(out value); return value; }
            set { INTERNAL_set_limits(ref value); }
        }

        /// <summary>The spring that pulls the joint to its target angle.</summary>
        public JointSpring spring
        {
            get { JointSpring value; INTERNAL_get_spring(out value); return value; }
            set { INTERNAL_set_spring(ref value); }
        }
    }
}
