using System.Runtime.InteropServices;

namespace VornaEngine
{
    // The touch record under the platform's older name; the layout of Touch.
    [StructLayout(LayoutKind.Sequential)]
    public struct iPhoneTouch
    {
        private int m_FingerId;
        private Vector2 m_Position;
        private Vector2 m_PositionDelta;
        private float m_TimeDelta;
        private int m_TapCount;
        private int m_Phase;

        public int fingerId { get { return m_FingerId; } }
        public Vector2 position { get { return m_Position; } }
        public Vector2 deltaPosition { get { return m_PositionDelta; } }
        public Vector2 positionDelta { get { return m_PositionDelta; } }
        public float deltaTime { get { return m_TimeDelta; } }
        public float timeDelta { get { return m_TimeDelta; } }
        public int tapCount { get { return m_TapCount; } }
        public iPhoneTouchPhase phase { get { return (iPhoneTouchPhase)m_Phase; } }
    }
}
