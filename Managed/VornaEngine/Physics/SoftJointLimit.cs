using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A limit of a joint that can bounce and spring.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct SoftJointLimit
    {
        private float m_Limit;
        private float m_Bounciness;
        private float m_Spring;
        private float m_Damper;

        /// <summary>The limit, in degrees or units.</summary>
        public float limit { get { return m_Limit; } set { m_Limit = value; } }
        /// <summary>How much the joint bounces at the limit.</summary>
        public float bounciness { get { return m_Bounciness; } set { m_Bounciness = value; } }
        /// <summary>The same as bounciness.</summary>
        public float bouncyness { get { return m_Bounciness; } set { m_Bounciness = value; } }
        /// <summary>The spring's strength at the limit.</summary>
        public float spring { get { return m_Spring; } set { m_Spring = value; } }
        /// <summary>The damper's strength at the limit.</summary>
        public float damper { get { return m_Damper; } set { m_Damper = value; } }
    }
}
