using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The platform's touch record, field for field.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Touch
    {
        private int m_FingerId;
        private Vector2 m_Position;
        private Vector2 m_PositionDelta;
        private float m_TimeDelta;
        private int m_TapCount;
        private int m_Phase;

        /// <summary>The finger's id, kept while it touches.</summary>
        public int fingerId { get { return m_FingerId; } }
        /// <summary>The position in pixels, from the bottom left.</summary>
        public Vector2 position { get { return m_Position; } }
        /// <summary>How far it moved since the last frame, in pixels.</summary>
        public Vector2 deltaPosition { get { return m_PositionDelta; } }
        /// <summary>The time since the last change, in seconds.</summary>
        public float deltaTime { get { return m_TimeDelta; } }
        /// <summary>How many taps in a row.</summary>
        public int tapCount { get { return m_TapCount; } }
        /// <summary>The touch's phase.</summary>
        public TouchPhase phase { get { return (TouchPhase)m_Phase; } }
    }
}
