using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One key of a curve; the layout is the engine's key.
    /// <summary>One key of an animation curve: a time, a value and the tangents in and out.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Keyframe
    {
        float m_Time;
        float m_Value;
        float m_InTangent;
        float m_OutTangent;

        /// <summary>A key of the given time and value with flat tangents.</summary>
        /// <param name="time">the key's time</param>
        /// <param name="value">the curve's value there</param>
        public Keyframe(float time, float value)
        {
            m_Time = time;
            m_Value = value;
            m_InTangent = 0;
            m_OutTangent = 0;
        }

        /// <summary>A key of the given time, value and tangents.</summary>
        /// <param name="time">the key's time</param>
        /// <param name="value">the curve's value there</param>
        /// <param name="inTangent">the slope coming in</param>
        /// <param name="outTangent">the slope going out</param>
        public Keyframe(float time, float value, float inTangent, float outTangent)
        {
            m_Time = time;
            m_Value = value;
            m_InTangent = inTangent;
            m_OutTangent = outTangent;
        }

        /// <summary>The key's time.</summary>
        public float time { get { return m_Time; } set { m_Time = value; } }
        /// <summary>The curve's value at the key.</summary>
        public float value { get { return m_Value; } set { m_Value = value; } }
        /// <summary>The slope coming into the key.</summary>
        public float inTangent { get { return m_InTangent; } set { m_InTangent = value; } }
        /// <summary>The slope going out of the key.</summary>
        public float outTangent { get { return m_OutTangent; } set { m_OutTangent = value; } }
        /// <summary>The tangent mode; always 0 and not stored.</summary>
        public int tangentMode { get { return 0; } set { } }
    }
}
