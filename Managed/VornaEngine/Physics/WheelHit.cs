using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>Where a wheel touches the ground.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct WheelHit
    {
        private Vector3 m_Point;
        private Vector3 m_Normal;
        private Vector3 m_ForwardDir;
        private Vector3 m_SidewaysDir;
        private float m_Force;
        private float m_ForwardSlip;
        private float m_SidewaysSlip;
        private Collider m_Collider;

        /// <summary>The collider touched.</summary>
        public Collider collider { get { return m_Collider; } set { m_Collider = value; } }
        /// <summary>The point of contact.</summary>
        public Vector3 point { get { return m_Point; } set { m_Point = value; } }
        /// <summary>The normal there.</summary>
        public Vector3 normal { get { return m_Normal; } set { m_Normal = value; } }
        /// <summary>The direction the wheel points.</summary>
        public Vector3 forwardDir { get { return m_ForwardDir; } set { m_ForwardDir = value; } }
        /// <summary>The direction sideways to the wheel.</summary>
        public Vector3 sidewaysDir { get { return m_SidewaysDir; } set { m_SidewaysDir = value; } }
        /// <summary>The force on the suspension.</summary>
        public float force { get { return m_Force; } set { m_Force = value; } }
        /// <summary>The slip along the wheel's direction.</summary>
        public float forwardSlip { get { return m_ForwardSlip; } set { m_ForwardSlip = value; } }
        /// <summary>The slip sideways.</summary>
        public float sidewaysSlip { get { return m_SidewaysSlip; } set { m_SidewaysSlip = value; } }
    }
}
