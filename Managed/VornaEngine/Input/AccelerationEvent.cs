using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One accelerometer reading.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct AccelerationEvent
    {
        private Vector3 m_Acceleration;
        private float m_TimeDelta;

        /// <summary>The acceleration, in multiples of gravity.</summary>
        public Vector3 acceleration { get { return m_Acceleration; } }
        /// <summary>The time the reading covers, in seconds.</summary>
        public float deltaTime { get { return m_TimeDelta; } }
    }
}
