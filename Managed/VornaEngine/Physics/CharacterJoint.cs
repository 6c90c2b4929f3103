using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A joint for ragdolls: a twist about one axis and swings about two others, each limited.</summary>
    public partial class CharacterJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public CharacterJoint()
        {
        }

        /// <summary>The axis the two swings turn about, with axis the twist's.</summary>
        public Vector3 swingAxis
        {
            get { Vector3 value; INTERNAL_get_swingAxis(out value); return value; }
            set { INTERNAL_set_swingAxis(ref value); }
        }

        /// <summary>The lower limit of the twist.</summary>
        public SoftJointLimit lowTwistLimit
        {
            get { SoftJointLimit value; INTERNAL_get_lowTwistLimit(out value); return value; }
            set { INTERNAL_set_lowTwistLimit(ref value); }
        }

        /// <summary>The upper limit of the twist.</summary>
        public SoftJointLimit highTwistLimit
        {
            get { SoftJointLimit value; INTERNAL_get_highTwistLimit(out value); return value; }
            set { INTERNAL_set_highTwistLimit(ref value); }
        }

        /// <summary>The limit of the swing about swingAxis.</summary>
        public SoftJointLimit swing1Limit
        {
            get { SoftJointLimit value; INTERNAL_get_swing1Limit(out value); return value; }
            set { INTERNAL_set_swing1Limit(ref value); }
        }

        /// <summary>The limit of the swing about the third axis.</summary>
        public SoftJointLimit swing2Limit
        {
            get { SoftJointLimit value; INTERNAL_get_swing2Limit(out value); return value; }
            set { INTERNAL_set_swing2Limit(ref value); }
        }

        /// <summary>The rotation the drive pulls towards.</summary>
        public Quaternion targetRotation
        {
            get { Quaternion value; INTERNAL_get_targetRotation(out value); return value; }
            set { INTERNAL_set_targetRotation(ref value); }
        }

        /// <summary>The angular velocity the drive pulls towards.</summary>
        public Vector3 targetAngularVelocity
        {
            get { Vector3 value; INTERNAL_get_targetAngularVelocity(out value); return value; }
            set { INTERNAL_set_targetAngularVelocity(ref value); }
        }

        /// <summary>The drive that pulls towards targetRotation.</summary>
        public JointDrive rotationDrive
        {
            get { JointDrive value; INTERNAL_get_rotationDrive(out value); return value; }
            set { INTERNAL_set_rotationDrive(ref value); }
        }
    }
}
