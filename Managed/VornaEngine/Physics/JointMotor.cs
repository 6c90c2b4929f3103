using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The motor of a hinge joint.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct JointMotor
    {
        private float m_TargetVelocity;
        private float m_Force;
        private bool m_FreeSpin;

        /// <summary>The angular velocity it turns towards, in degrees per second.</summary>
        public float targetVelocity { get { return m_TargetVelocity; } set { m_TargetVelocity = value; } }
        /// <summary>The most torque it applies.</summary>
        public float force { get { return m_Force; } set { m_Force = value; } }
        /// <summary>Whether it lets the joint turn freely instead of braking.</summary>
        public bool freeSpin { get { return m_FreeSpin; } set { m_FreeSpin = value; } }
    }
}
