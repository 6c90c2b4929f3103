using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The curve of a tyre's force against its slip.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct WheelFrictionCurve
    {
        private float m_ExtremumSlip;
        private float m_ExtremumValue;
        private float m_AsymptoteSlip;
        private float m_AsymptoteValue;
        private float m_StiffnessFactor;

        /// <summary>The slip where the force is greatest.</summary>
        public float extremumSlip { get { return m_ExtremumSlip; } set { m_ExtremumSlip = value; } }
        /// <summary>The greatest force.</summary>
        public float extremumValue { get { return m_ExtremumValue; } set { m_ExtremumValue = value; } }
        /// <summary>The slip from which the force stays level.</summary>
        public float asymptoteSlip { get { return m_AsymptoteSlip; } set { m_AsymptoteSlip = value; } }
        /// <summary>The force from the asymptote's slip on.</summary>
        public float asymptoteValue { get { return m_AsymptoteValue; } set { m_AsymptoteValue = value; } }
        /// <summary>A factor on the whole curve.</summary>
        public float stiffnessFactor { get { return m_StiffnessFactor; } set { m_StiffnessFactor = value; } }
    }
}
