using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A drive of a configurable joint: a spring towards a target position and velocity.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct JointDrive
    {
        private int m_Mode;
        private float m_PositionSpring;
        private float m_PositionDamper;
        private float m_MaximumForce;

        /// <summary>Whether it drives position, velocity, both or nothing.</summary>
        public JointDriveMode mode { get { return (JointDriveMode)m_Mode; } set { m_Mode = (int)value; } }
        /// <summary>The spring's strength towards the target position.</summary>
        public float positionSpring { get { return m_PositionSpring; } set { m_PositionSpring = value; } }
        /// <summary>The damper's strength against the difference of velocity.</summary>
        public float positionDamper { get { return m_PositionDamper; } set { m_PositionDamper = value; } }
        /// <summary>The most force the drive applies.</summary>
        public float maximumForce { get { return m_MaximumForce; } set { m_MaximumForce = value; } }
    }
}
