using System.Runtime.InteropServices;

namespace VornaEngine
{
    // The third and sixth floats travel with the value and have no accessor.
    /// <summary>The limits of a hinge joint's angle; the third and sixth floats travel with the value and have no accessor.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct JointLimits
    {
        private float m_Min;
        private float m_MinBounce;
        private float m_MinHardness;
        private float m_Max;
        private float m_MaxBounce;
        private float m_MaxHardness;

        /// <summary>The lowest angle, in degrees.</summary>
        public float min { get { return m_Min; } set { m_Min = value; } }
        /// <summary>How much the joint bounces at the lowest angle.</summary>
        public float minBounce { get { return m_MinBounce; } set { m_MinBounce = value; } }
        /// <summary>The highest angle, in degrees.</summary>
        public float max { get { return m_Max; } set { m_Max = value; } }
        /// <summary>How much the joint bounces at the highest angle.</summary>
        public float maxBounce { get { return m_MaxBounce; } set { m_MaxBounce = value; } }
    }
}
